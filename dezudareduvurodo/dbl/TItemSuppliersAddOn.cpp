/*
 * Binds one extra column at the index passed in and returns the next free index.
 */
#include "dezudareduvurodo/dbl/TItemSuppliersAddOn.h"

namespace tradetables {

IMPLEMENT_DYNCREATE(TItemSuppliersAddOn, SqlAddOnFieldsColumn)

int TItemSuppliersAddOn::BindAddOnFields(int index) {
    BindDataObj(index++, "LastCostNet", LastCostNet);
    return index;
}

}  // namespace tradetables
