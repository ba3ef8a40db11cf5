/*
 * Gives the inherited item discount layout its commercial table; columns are bound before Init()
 * runs.
 */
#include "dezudareduvurodo/dbl/TItemSuppCommDiscounts.h"

namespace tradetables {

IMPLEMENT_DYNCREATE(TItemSuppCommDiscounts, TItemDiscountLines)

TItemSuppCommDiscounts::TItemSuppCommDiscounts(bool init) : TItemDiscountLines(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

}  // namespace tradetables
