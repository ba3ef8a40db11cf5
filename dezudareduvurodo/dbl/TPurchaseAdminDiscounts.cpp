/*
 * Gives the inherited totals layout its purchase document table; columns are bound before Init()
 * runs.
 */
#include "dezudareduvurodo/dbl/TPurchaseAdminDiscounts.h"

namespace tradetables {

IMPLEMENT_DYNCREATE(TPurchaseAdminDiscounts, TAdminDiscountTotals)

TPurchaseAdminDiscounts::TPurchaseAdminDiscounts(bool init)
    : TAdminDiscountTotals(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

}  // namespace tradetables
