/*
 * Binds the storage's vehicle at the given index and returns the next.
 */
#include "roviradavorov/dbl/TStoragesAddOn.h"

namespace haultables {

IMPLEMENT_DYNCREATE(TStoragesAddOn, SqlAddOnFieldsColumn)

int TStoragesAddOn::BindAddOnFields(int index) {
    BindDataObj(index++, "Vehicle", Vehicle);
    return index;
}

}  // namespace haultables
