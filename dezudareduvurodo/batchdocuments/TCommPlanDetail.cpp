/*
 * Binds the fields this row adds to those of erp::TItem.
 */
#include "dezudareduvurodo/batchdocuments/TCommPlanDetail.h"

namespace tradebatches {

IMPLEMENT_DYNCREATE(TCommPlanDetail, erp::TItem)

TCommPlanDetail::TCommPlanDetail(bool init) : TItem(false) {
    // Numbering continues after the base's fields: from 20, Sel would get 20, Progressivo 24, and
    // EndBindData 25.
    int i = GetBindPosition();
    BindLocalDataObj(i++, "Sel", Sel);
    BindLocalDataObj(i++, "CommercialPlan", CommercialPlan, 64);
    BindLocalDataObj(i++, "OldCommercialPlan", OldCommercialPlan, 64);
    BindLocalDataObj(i++, "OtherDescription", OtherDescription, 1024);
    BindLocalDataObj(i++, "Progressivo", Progressivo);
    EndBindData(i);
    // Init waits until every field is bound, hence TItem(false) above.
    if (init) Init();
}

}  // namespace tradebatches
