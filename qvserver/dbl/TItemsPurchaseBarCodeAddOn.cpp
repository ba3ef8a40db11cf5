/*
 * Binds the supplier column added to purchase bar codes and returns the next position.
 */
#include "qvserver/dbl/TItemsPurchaseBarCodeAddOn.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TItemsPurchaseBarCodeAddOn, SqlAddOnFieldsColumn)

int TItemsPurchaseBarCodeAddOn::BindAddOnFields(int index) {
    BindDataObj(index++, "Supplier", Supplier);
    return index;
}

}  // namespace hubtables
