/*
 * Sets up the lot record: item and lot codes become upper case, the members are bound to their
 * columns, and Init runs if asked for.
 */
#include "erp/inventory/TLots.h"

namespace erp {

IMPLEMENT_DYNCREATE(TLots, SqlRecord)

TLots::TLots(bool init) : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Item.SetUpperCase();
    Lot.SetUpperCase();
    BindRecord();
    if (init) Init();
}

// Positions follow the order of the members in the header, so a new member and its binding belong
// at the end of both.
void TLots::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "Item", Item);
    BindDataObj(index++, "Lot", Lot);
    BindDataObj(index++, "Description", Description);
    BindDataObj(index++, "LotDate", LotDate);
    BindDataObj(index++, "ExpiryDate", ExpiryDate);
    BindDataObj(index++, "InitialQty", InitialQty);
    BindDataObj(index++, "ReceivedQty", ReceivedQty);
    BindDataObj(index++, "OnHandQty", OnHandQty);
    BindDataObj(index++, "Value", Value);
    BindDataObj(index++, "InUse", InUse);
    BindDataObj(index++, "LastMovementDate", LastMovementDate);
    EndBindData(index);
}

}  // namespace erp
