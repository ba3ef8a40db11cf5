/*
 * Sets up the inventory entry line as a database record: item and unit become upper case, the
 * members are bound to their columns, and Init runs if asked for. The columns cover the goods and
 * their price, the quantities already posted per phase, and references to the sales and purchase
 * lines behind them.
 */
#include "erp/inventory/TInventoryEntriesDetail.h"

namespace erp {

IMPLEMENT_DYNCREATE(TInventoryEntriesDetail, SqlRecord)

TInventoryEntriesDetail::TInventoryEntriesDetail(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Item.SetUpperCase();
    UoM.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TInventoryEntriesDetail::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "EntryId", EntryId);
    BindDataObj(index++, "Line", Line);
    BindDataObj(index++, "PostingDate", PostingDate);
    BindDataObj(index++, "Item", Item);
    BindDataObj(index++, "UoM", UoM);
    BindDataObj(index++, "Qty", Qty);
    BindDataObj(index++, "UnitValue", UnitValue);
    BindDataObj(index++, "LineAmount", LineAmount);
    BindDataObj(index++, "SaleDocId", SaleDocId);
    BindDataObj(index++, "SaleDocLine", SaleDocLine);
    BindDataObj(index++, "Discount1", Discount1);
    BindDataObj(index++, "Discount2", Discount2);
    BindDataObj(index++, "DiscountFormula", DiscountFormula);
    BindDataObj(index++, "DiscountAmount", DiscountAmount);
    // Each phase has its own pair because the two phases can move different storage rows, and
    // undoing a line needs the amount for each.
    BindDataObj(index++, "PostedDeliveredPhase1", PostedDeliveredPhase1);
    BindDataObj(index++, "PostedReturnedPhase1", PostedReturnedPhase1);
    BindDataObj(index++, "PostedDeliveredPhase2", PostedDeliveredPhase2);
    BindDataObj(index++, "PostedReturnedPhase2", PostedReturnedPhase2);
    BindDataObj(index++, "SaleDocType", SaleDocType);
    BindDataObj(index++, "SaleOrdId", SaleOrdId);
    BindDataObj(index++, "SaleOrdLine", SaleOrdLine);
    BindDataObj(index++, "NetPrice", NetPrice);
    BindDataObj(index++, "IdNumber", IdNumber);
    BindDataObj(index++, "Notes", Notes);
    BindDataObj(index++, "PurchaseOrdId", PurchaseOrdId);
    BindDataObj(index++, "PurchaseOrdLine", PurchaseOrdLine);
    BindDataObj(index++, "PurchaseDocId", PurchaseDocId);
    BindDataObj(index++, "PurchaseDocLine", PurchaseDocLine);
    BindDataObj(index++, "PurchaseDocType", PurchaseDocType);
    // The two order line identities sit at the end, away from the order numbers they belong to, so
    // that the positions of the columns before them stay as they are.
    BindDataObj(index++, "SaleOrdSubId", SaleOrdSubId);
    BindDataObj(index++, "PurchaseOrdSubId", PurchaseOrdSubId);
    EndBindData(index);
}

}  // namespace erp
