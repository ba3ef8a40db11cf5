/*
 * Maps the default transport charges to their table columns while the record is being constructed.
 */
#include "qvserver/dbl/TSpeseTrasporto.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TSpeseTrasporto, SqlRecord)

TSpeseTrasporto::TSpeseTrasporto(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    // Comes after the binding; with init false this step is skipped and the fields stay as
    // constructed.
    if (init) Init();
}

void TSpeseTrasporto::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Default_Id", Default_Id);
    BindDataObj(i++, "TransportCost", TransportCost);
    BindDataObj(i++, "IsTruckOwner", IsTruckOwner);
    BindDataObj(i++, "IsTruck", IsTruck);
    BindDataObj(i++, "IsEngine", IsEngine);
    BindDataObj(i++, "IsSide", IsSide);
    BindDataObj(i++, "IsCrossTruckOwner", IsCrossTruckOwner);
    BindDataObj(i++, "IsCrossTruck", IsCrossTruck);
    BindDataObj(i++, "IsCrossEngine", IsCrossEngine);
    // Passes on the position after the last column: nine columns from 5 give 14.
    EndBindData(i);
}

}  // namespace hubtables
