/*
 * Gives the inherited item discount layout its invoice table; columns are bound before Init()
 * runs.
 */
#include "dezudareduvurodo/dbl/TItemSuppDiscounts.h"

namespace tradetables {

IMPLEMENT_DYNCREATE(TItemSuppDiscounts, TItemDiscountLines)

TItemSuppDiscounts::TItemSuppDiscounts(bool init) : TItemDiscountLines(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

}  // namespace tradetables
