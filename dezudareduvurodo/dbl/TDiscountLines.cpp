/*
 * Holds the part of the binding that supplier-wide and item-specific discount lines have in
 * common. A derived BindRecord() opens the binding, calls BindDiscountColumns() and closes it with
 * EndBindData().
 */
#include "dezudareduvurodo/dbl/TDiscountLines.h"

namespace tradetables {

IMPLEMENT_DYNAMIC(TDiscountLines, SqlRecord)

TDiscountLines::TDiscountLines(const char* table) : SqlRecord(table) {
    Supplier.SetUpperCase();
}

// `i` is taken by reference, so the caller gets back the first free position: from 1 the nine
// columns fill 1 to 9 and `i` returns as 10.
void TDiscountLines::BindDiscountColumns(int& i) {
    BindDataObj(i++, "Supplier", Supplier);
    BindDataObj(i++, "FiscalYear", FiscalYear);
    BindDataObj(i++, "Line", Line);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "DiscountType", DiscountType);
    BindDataObj(i++, "DiscountValue", DiscountValue);
    BindDataObj(i++, "Startingdate", Startingdate);
    BindDataObj(i++, "Endingdate", Endingdate);
    BindDataObj(i++, "IsDisabled", IsDisabled);
}

}  // namespace tradetables
