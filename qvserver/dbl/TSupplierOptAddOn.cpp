/*
 * Binds the one extra column of the supplier options and returns the next free index.
 */
#include "qvserver/dbl/TSupplierOptAddOn.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TSupplierOptAddOn, SqlAddOnFieldsColumn)

int TSupplierOptAddOn::BindAddOnFields(int index) {
    BindDataObj(index++, "IndicodCode", IndicodCode);
    return index;
}

}  // namespace hubtables
