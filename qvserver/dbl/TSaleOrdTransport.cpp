/*
 * Maps the transport data of a sale order to its table columns, as part of the record's
 * construction.
 */
#include "qvserver/dbl/TSaleOrdTransport.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TSaleOrdTransport, SqlRecord)

TSaleOrdTransport::TSaleOrdTransport(bool init) : SqlRecord(GetStaticName()) {
    // Inside a constructor this runs the BindRecord of this class, not an override in a derived
    // one.
    BindRecord();
    if (init) Init();
}

void TSaleOrdTransport::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "SaleOrdId", SaleOrdId);
    BindDataObj(i++, "TransportCost", TransportCost);
    BindDataObj(i++, "IsTruckOwner", IsTruckOwner);
    BindDataObj(i++, "IsTruck", IsTruck);
    BindDataObj(i++, "IsEngine", IsEngine);
    BindDataObj(i++, "IsSide", IsSide);
    BindDataObj(i++, "IsCrossTruckOwner", IsCrossTruckOwner);
    BindDataObj(i++, "IsCrossTruck", IsCrossTruck);
    BindDataObj(i++, "IsCrossEngine", IsCrossEngine);
    // Takes the position after the last column: nine columns from 5 end at 13, so 14.
    EndBindData(i);
}

}  // namespace hubtables
