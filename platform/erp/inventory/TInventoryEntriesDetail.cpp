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
    EndBindData(index);
}

}  // namespace erp
