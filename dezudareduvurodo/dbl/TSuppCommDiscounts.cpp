/*
 * Binds the shared discount columns alone, with no item ahead of them, so its lines are
 * supplier-wide. The constructor binds before Init().
 */
#include "dezudareduvurodo/dbl/TSuppCommDiscounts.h"

namespace tradetables {

IMPLEMENT_DYNCREATE(TSuppCommDiscounts, TDiscountLines)

TSuppCommDiscounts::TSuppCommDiscounts(bool init) : TDiscountLines(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

void TSuppCommDiscounts::BindRecord() {
    int i = GetBindPosition();
    BindDiscountColumns(i);
    EndBindData(i);
}

}  // namespace tradetables
