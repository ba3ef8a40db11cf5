/*
 * Fills a purchase document line's plan columns from the line it is made from, through the copy
 * helpers of the base class.
 */
#include "dezudareduvurodo/dbl/TPianoPurchaseDocDetailAddOn.h"

#include "dezudareduvurodo/dbl/TPianoPurchaseOrdDetailsAddOn.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "tboledb/SqlRecord.h"

namespace tradetables {

IMPLEMENT_DYNCREATE(TPianoPurchaseDocDetailAddOn, TPianoLineAddOn)

void TPianoPurchaseDocDetailAddOn::ModifyAddOnFieldsValue(const SqlRecord& source) {
    // The set's class depends on the kind of source line, so each branch asks for its own. Any
    // other source leaves the values untouched.
    if (source.IsKindOf(RUNTIME_CLASS(erp::TPurchaseDocDetail)))
        CopyPlanValuesOf(source, RUNTIME_CLASS(TPianoPurchaseDocDetailAddOn));
    else if (source.IsKindOf(RUNTIME_CLASS(erp::TPurchaseOrdDetails)))
        CopyPlanValuesOf(source, RUNTIME_CLASS(TPianoPurchaseOrdDetailsAddOn));
}

}  // namespace tradetables
