/*
 * Binds the one extra column of the payment schedule and returns the next free index.
 */
#include "qvserver/dbl/TSaleDocPymtSchedAddOn.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TSaleDocPymtSchedAddOn, SqlAddOnFieldsColumn)

int TSaleDocPymtSchedAddOn::BindAddOnFields(int index) {
    BindDataObj(index++, "QV_Manuale", QV_Manuale);
    return index;
}

}  // namespace hubtables
