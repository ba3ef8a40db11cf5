/*
 * Binds a read view of stock quantities per item and storage, taking most column names from the
 * host records instead of spelling them out.
 */
#include "qvserver/dbl/VItemsStorageQty.h"

#include "erp/inventory/TItemsStorageQty.h"
#include "erp/items/TItem.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(VItemsStorageQty, SqlRecordView)

VItemsStorageQty::VItemsStorageQty() : SqlRecordView(GetStaticName()) {
    Item.SetUpperCase();
    Storage.SetUpperCase();
    Specificator.SetUpperCase();
    BindRecord();
}

void VItemsStorageQty::BindRecord() {
    // These two records serve only to be asked for column names; no row is read into them. They
    // must be bound themselves for the lookup by field address to work.
    const erp::TItemsStorageQty stock(true);
    const erp::TItem item(true);
    int i = GetBindPosition();
    BindDataObj(i++, stock.GetColumnName(&stock.FiscalYear), FiscalYear);
    BindDataObj(i++, stock.GetColumnName(&stock.FiscalPeriod), FiscalPeriod);
    BindDataObj(i++, stock.GetColumnName(&stock.Item), Item);
    BindDataObj(i++, item.GetColumnName(&item.Description), Description);
    BindDataObj(i++, stock.GetColumnName(&stock.Storage), Storage);
    BindDataObj(i++, stock.GetColumnName(&stock.Specificator), Specificator);
    BindDataObj(i++, stock.GetColumnName(&stock.InventoryQty), InventoryQty);
    BindDataObj(i++, stock.GetColumnName(&stock.DeliveredQty), DeliveredQty);
    BindDataObj(i++, stock.GetColumnName(&stock.ReturnedQty), ReturnedQty);
    BindDataObj(i++, stock.GetColumnName(&stock.AdjustmentQty), AdjustmentQty);
    // The balance is the one column named by a literal, as it is not taken from either host
    // record.
    BindDataObj(i++, "BalanceQty", BalanceQty);
    EndBindData(i);
}

}  // namespace hubtables
