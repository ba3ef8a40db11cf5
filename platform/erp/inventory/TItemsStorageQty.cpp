/*
 * Sets up the item-storage quantity row as a database record, with its code fields in upper case.
 * The first six columns say which balance and period the row is for, the last five hold its
 * quantities.
 */
#include "erp/inventory/TItemsStorageQty.h"

namespace erp {

IMPLEMENT_DYNCREATE(TItemsStorageQty, SqlRecord)

TItemsStorageQty::TItemsStorageQty(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Item.SetUpperCase();
    Storage.SetUpperCase();
    Specificator.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TItemsStorageQty::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "FiscalYear", FiscalYear);
    BindDataObj(index++, "FiscalPeriod", FiscalPeriod);
    BindDataObj(index++, "Item", Item);
    BindDataObj(index++, "Storage", Storage);
    // Bound before its type, although StockYears filters on the type first; filters go by member,
    // so the two orders need not agree.
    BindDataObj(index++, "Specificator", Specificator);
    BindDataObj(index++, "SpecificatorType", SpecificatorType);
    BindDataObj(index++, "InventoryQty", InventoryQty);
    BindDataObj(index++, "DeliveredQty", DeliveredQty);
    BindDataObj(index++, "ReturnedQty", ReturnedQty);
    BindDataObj(index++, "AdjustmentQty", AdjustmentQty);
    BindDataObj(index++, "OpeningQty", OpeningQty);
    EndBindData(index);
}

}  // namespace erp
