/*
 * Gives the inherited totals layout its purchase order table; columns are bound before Init()
 * runs.
 */
#include "dezudareduvurodo/dbl/TPurchaseOrdAdminDiscounts.h"

namespace tradetables {

IMPLEMENT_DYNCREATE(TPurchaseOrdAdminDiscounts, TAdminDiscountTotals)

TPurchaseOrdAdminDiscounts::TPurchaseOrdAdminDiscounts(bool init)
    : TAdminDiscountTotals(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

}  // namespace tradetables
