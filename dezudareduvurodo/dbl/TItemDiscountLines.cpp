/*
 * Puts the item column ahead of the shared discount columns; the concrete tables inherit this
 * BindRecord() and call it while being constructed.
 */
#include "dezudareduvurodo/dbl/TItemDiscountLines.h"

namespace tradetables {

IMPLEMENT_DYNAMIC(TItemDiscountLines, TDiscountLines)

TItemDiscountLines::TItemDiscountLines(const char* table) : TDiscountLines(table) {
    Item.SetUpperCase();
}

void TItemDiscountLines::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Item", Item);
    // Advances `i` past the nine shared columns, so EndBindData() receives the full count.
    BindDiscountColumns(i);
    EndBindData(i);
}

}  // namespace tradetables
