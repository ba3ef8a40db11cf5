/*
 * Adds one upper-case document type column to the host's inventory entries.
 */
#include "qvteleaccise/dbl/TInventoryEntriesAddOn.h"

namespace excisetables {

IMPLEMENT_DYNCREATE(TInventoryEntriesAddOn, SqlAddOnFieldsColumn)

TInventoryEntriesAddOn::TInventoryEntriesAddOn() {
    QV_DocumentType.SetUpperCase();
}

int TInventoryEntriesAddOn::BindAddOnFields(int index) {
    BindDataObj(index++, "QV_DocumentType", QV_DocumentType);
    // Hands back the next free index, one past this column.
    return index;
}

}  // namespace excisetables
