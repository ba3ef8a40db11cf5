/*
 * Gives the inherited item discount layout its administrative table; columns are bound before
 * Init() runs.
 */
#include "dezudareduvurodo/dbl/TItemSuppAdminDiscounts.h"

namespace tradetables {

IMPLEMENT_DYNCREATE(TItemSuppAdminDiscounts, TItemDiscountLines)

TItemSuppAdminDiscounts::TItemSuppAdminDiscounts(bool init) : TItemDiscountLines(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

}  // namespace tradetables
