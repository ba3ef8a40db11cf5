#include "dezudareduvurodo/dbl/TItemDiscountLines.h"

namespace tradetables {

IMPLEMENT_DYNAMIC(TItemDiscountLines, SqlRecord)

TItemDiscountLines::TItemDiscountLines(const char* table) : SqlRecord(table) {
    Item.SetUpperCase();
    Supplier.SetUpperCase();
}

void TItemDiscountLines::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Item", Item);
    BindDataObj(i++, "Supplier", Supplier);
    BindDataObj(i++, "FiscalYear", FiscalYear);
    BindDataObj(i++, "Line", Line);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "DiscountType", DiscountType);
    BindDataObj(i++, "DiscountValue", DiscountValue);
    BindDataObj(i++, "Startingdate", Startingdate);
    BindDataObj(i++, "Endingdate", Endingdate);
    BindDataObj(i++, "IsDisabled", IsDisabled);
    EndBindData(i);
}

}  // namespace tradetables
