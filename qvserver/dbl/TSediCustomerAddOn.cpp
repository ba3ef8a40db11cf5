/*
 * Binds the weekday settings and the storage of a branch.
 */
#include "qvserver/dbl/TSediCustomerAddOn.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TSediCustomerAddOn, SqlAddOnFieldsColumn)

int TSediCustomerAddOn::BindAddOnFields(int index) {
    // Sunday comes first, then the week in order. Eight columns from index 10 take 10 to 17, and
    // 18 is returned.
    BindDataObj(index++, "Sunday", Sunday);
    BindDataObj(index++, "Monday", Monday);
    BindDataObj(index++, "Tuesday", Tuesday);
    BindDataObj(index++, "Wednesday", Wednesday);
    BindDataObj(index++, "Thursday", Thursday);
    BindDataObj(index++, "Friday", Friday);
    BindDataObj(index++, "Saturday", Saturday);
    BindDataObj(index++, "BranchStorage", BranchStorage);
    return index;
}

}  // namespace hubtables
