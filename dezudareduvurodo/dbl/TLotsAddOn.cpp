/*
 * Binds two lot cost columns from the index passed in and returns the next free one.
 */
#include "dezudareduvurodo/dbl/TLotsAddOn.h"

namespace tradetables {

IMPLEMENT_DYNCREATE(TLotsAddOn, SqlAddOnFieldsColumn)

int TLotsAddOn::BindAddOnFields(int index) {
    BindDataObj(index++, "CostNet", CostNet);
    BindDataObj(index++, "CostNetNet", CostNetNet);
    return index;
}

}  // namespace tradetables
