/*
 * Binds the one extra price-list column and returns the position after it.
 */
#include "qvserver/dbl/TItemsPriceListAddOn.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TItemsPriceListAddOn, SqlAddOnFieldsColumn)

int TItemsPriceListAddOn::BindAddOnFields(int index) {
    BindDataObj(index++, "IsInlandDuty", IsInlandDuty);
    return index;
}

}  // namespace hubtables
