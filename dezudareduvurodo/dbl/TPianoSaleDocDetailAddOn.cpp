/*
 * Extends the plan columns with two local lot costs, and fills the plan part alone from a purchase
 * document line.
 */
#include "dezudareduvurodo/dbl/TPianoSaleDocDetailAddOn.h"

#include "dezudareduvurodo/dbl/TPianoPurchaseDocDetailAddOn.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "tboledb/SqlRecord.h"

namespace tradetables {

IMPLEMENT_DYNCREATE(TPianoSaleDocDetailAddOn, TPianoLineAddOn)

int TPianoSaleDocDetailAddOn::BindAddOnFields(int index) {
    // The base returns the next free index, so starting at 10 the plan columns take 10 to 15 and
    // the lot costs 16 and 17.
    index = TPianoLineAddOn::BindAddOnFields(index);
    BindLocalDataObj(index++, "l_LotCostNet", l_LotCostNet);
    BindLocalDataObj(index++, "l_LotCostNetNet", l_LotCostNetNet);
    return index;
}

void TPianoSaleDocDetailAddOn::ModifyAddOnFieldsValue(const SqlRecord& source) {
    if (source.IsKindOf(RUNTIME_CLASS(erp::TPurchaseDocDetail)))
        CopyPlanValuesOf(source, RUNTIME_CLASS(TPianoPurchaseDocDetailAddOn));
}

}  // namespace tradetables
