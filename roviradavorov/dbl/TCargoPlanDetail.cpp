/*
 * Ties the cargo-plan line's members to the columns of its table. The constructor binds first and
 * runs Init after, so that Init finds the columns bound.
 */
#include "roviradavorov/dbl/TCargoPlanDetail.h"

namespace haultables {

IMPLEMENT_DYNCREATE(TCargoPlanDetail, SqlRecord)

TCargoPlanDetail::TCargoPlanDetail(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

void TCargoPlanDetail::BindRecord() {
    // Each column takes the next position, so EndBindData gets the start plus 19, one past the
    // last. A column added here must advance the counter too.
    int i = GetBindPosition();
    BindDataObj(i++, "CargoPlan_Id", CargoPlan_Id);
    BindDataObj(i++, "Line", Line);
    BindDataObj(i++, "SaleOrd_Id", SaleOrd_Id);
    BindDataObj(i++, "SaleOrdNo", SaleOrdNo);
    BindDataObj(i++, "Position", Position);
    BindDataObj(i++, "Item", Item);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "Qty", Qty);
    BindDataObj(i++, "GrossWeight", GrossWeight);
    BindDataObj(i++, "GrossVolume", GrossVolume);
    BindDataObj(i++, "UoM", UoM);
    BindDataObj(i++, "PacksUoM", PacksUoM);
    BindDataObj(i++, "NoOfPacks", NoOfPacks);
    BindDataObj(i++, "Location", Location);
    BindDataObj(i++, "RowNo", RowNo);
    BindDataObj(i++, "Bench", Bench);
    BindDataObj(i++, "PlanNo", PlanNo);
    BindDataObj(i++, "Distance", Distance);
    BindDataObj(i++, "SaleOrdSubId", SaleOrdSubId);
    EndBindData(i);
}

}  // namespace haultables
