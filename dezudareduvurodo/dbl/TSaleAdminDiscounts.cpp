/*
 * Gives the inherited totals layout its sales document table; columns are bound before Init()
 * runs.
 */
#include "dezudareduvurodo/dbl/TSaleAdminDiscounts.h"

namespace tradetables {

IMPLEMENT_DYNCREATE(TSaleAdminDiscounts, TAdminDiscountTotals)

TSaleAdminDiscounts::TSaleAdminDiscounts(bool init) : TAdminDiscountTotals(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

}  // namespace tradetables
