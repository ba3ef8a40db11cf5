/*
 * Adds the single by-hand flag to each instalment, returning the next free bind index.
 */
#include "vodezazeduvaz/dbl/TPurchaseDocPymtSchedAddOn.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(TPurchaseDocPymtSchedAddOn, SqlAddOnFieldsColumn)

int TPurchaseDocPymtSchedAddOn::BindAddOnFields(int index) {
    BindDataObj(index++, "QV_Manuale", QV_Manuale);
    return index;
}

}  // namespace cratestables
