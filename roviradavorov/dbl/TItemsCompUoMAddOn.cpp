/*
 * Binds the net weight at the given index and returns the next one.
 */
#include "roviradavorov/dbl/TItemsCompUoMAddOn.h"

namespace haultables {

IMPLEMENT_DYNCREATE(TItemsCompUoMAddOn, SqlAddOnFieldsColumn)

int TItemsCompUoMAddOn::BindAddOnFields(int index) {
    BindDataObj(index++, "NetWeight", NetWeight);
    return index;
}

}  // namespace haultables
