/*
 * Carries the plan columns from one purchase order line to another.
 */
#include "dezudareduvurodo/dbl/TPianoPurchaseOrdDetailsAddOn.h"

#include "erp/purchases/TPurchaseOrdDetails.h"
#include "tboledb/SqlRecord.h"

namespace tradetables {

IMPLEMENT_DYNCREATE(TPianoPurchaseOrdDetailsAddOn, TPianoLineAddOn)

void TPianoPurchaseOrdDetailsAddOn::ModifyAddOnFieldsValue(const SqlRecord& source) {
    // A source of another kind is ignored, and the line keeps the values it has.
    if (source.IsKindOf(RUNTIME_CLASS(erp::TPurchaseOrdDetails)))
        CopyPlanValuesOf(source, RUNTIME_CLASS(TPianoPurchaseOrdDetailsAddOn));
}

}  // namespace tradetables
