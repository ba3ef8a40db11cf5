/*
 * Binds four net cost columns one after another from the index passed in, and returns the index
 * after the last: 10 gives 14.
 */
#include "dezudareduvurodo/dbl/TItemsFiscalDataAddOn.h"

namespace tradetables {

IMPLEMENT_DYNCREATE(TItemsFiscalDataAddOn, SqlAddOnFieldsColumn)

int TItemsFiscalDataAddOn::BindAddOnFields(int index) {
    BindDataObj(index++, "LastCostNet", LastCostNet);
    BindDataObj(index++, "NextLastCostNet", NextLastCostNet);
    BindDataObj(index++, "AverageCostNet", AverageCostNet);
    BindDataObj(index++, "InBookInvValueNet", InBookInvValueNet);
    return index;
}

}  // namespace tradetables
