/*
 * Sets up the record of a lot's quantities and values in a storage, marking its codes as upper
 * case before binding the columns.
 */
#include "erp/inventory/TLotsStoragesQty.h"

namespace erp {

IMPLEMENT_DYNCREATE(TLotsStoragesQty, SqlRecord)

TLotsStoragesQty::TLotsStoragesQty(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Item.SetUpperCase();
    Lot.SetUpperCase();
    // Specificator is not marked here, unlike in TItemsStorageQty, so codes compared between the
    // two tables may differ in case.
    Storage.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TLotsStoragesQty::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "FiscalYear", FiscalYear);
    BindDataObj(index++, "FiscalPeriod", FiscalPeriod);
    BindDataObj(index++, "Item", Item);
    BindDataObj(index++, "Lot", Lot);
    BindDataObj(index++, "Storage", Storage);
    BindDataObj(index++, "Kind", Kind);
    BindDataObj(index++, "Specificator", Specificator);
    BindDataObj(index++, "InitialQty", InitialQty);
    BindDataObj(index++, "OnHandQty", OnHandQty);
    BindDataObj(index++, "InitialValue", InitialValue);
    BindDataObj(index++, "OnHandValue", OnHandValue);
    EndBindData(index);
}

}  // namespace erp
