/*
 * Binds a price row to its columns, starting with the item, list, start date and quantity by which
 * TUItemsPriceLists finds it. The constructor sets how the code and time fields behave, binds
 * them, and calls Init only if asked.
 */
#include "erp/items/TItemsPriceLists.h"

namespace erp {

IMPLEMENT_DYNCREATE(TItemsPriceLists, SqlRecord)

TItemsPriceLists::TItemsPriceLists(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Item.SetUpperCase();
    PriceList.SetUpperCase();
    UoM.SetUpperCase();
    // The moment of the change: its time of day counts.
    ChangedAt.SetFullDate();
    BindRecord();
    if (init) Init();
}

void TItemsPriceLists::BindRecord() {
    // Each column takes the next position, so one added in the middle moves those after it; the
    // closing call needs the position past the last.
    int index = GetBindPosition();
    BindDataObj(index++, "Item", Item);
    BindDataObj(index++, "PriceList", PriceList);
    BindDataObj(index++, "ValidFrom", ValidFrom);
    BindDataObj(index++, "Qty", Qty);
    BindDataObj(index++, "UoM", UoM);
    BindDataObj(index++, "Price", Price);
    BindDataObj(index++, "DiscountFormula", DiscountFormula);
    BindDataObj(index++, "Discount1", Discount1);
    BindDataObj(index++, "Discount2", Discount2);
    BindDataObj(index++, "ApplyDiscounts", ApplyDiscounts);
    BindDataObj(index++, "AddTax", AddTax);
    BindDataObj(index++, "ChangedAt", ChangedAt);
    EndBindData(index);
}

}  // namespace erp
