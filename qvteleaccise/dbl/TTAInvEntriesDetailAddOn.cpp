/*
 * Binds the six register columns of an inventory-entry line one after another from the index it is
 * given and returns the next free index, so a start of 10 gives 16.
 */
#include "qvteleaccise/dbl/TTAInvEntriesDetailAddOn.h"

namespace excisetables {

IMPLEMENT_DYNCREATE(TTAInvEntriesDetailAddOn, SqlAddOnFieldsColumn)

int TTAInvEntriesDetailAddOn::BindAddOnFields(int index) {
    BindDataObj(index++, "QV_Rectification", QV_Rectification);
    BindDataObj(index++, "QV_RegisterLine", QV_RegisterLine);
    BindDataObj(index++, "QV_StripSeries", QV_StripSeries);
    BindDataObj(index++, "QV_FromStrip", QV_FromStrip);
    BindDataObj(index++, "QV_ToStrip", QV_ToStrip);
    BindDataObj(index++, "QV_SentRecord", QV_SentRecord);
    return index;
}

}  // namespace excisetables
