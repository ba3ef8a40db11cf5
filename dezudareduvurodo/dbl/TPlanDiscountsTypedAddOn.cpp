/*
 * Binds the three typed flags and copies them along with a line. Source and target use the same
 * set class, so the kind of host record is not checked.
 */
#include "dezudareduvurodo/dbl/TPlanDiscountsTypedAddOn.h"

#include "tboledb/SqlRecord.h"

namespace tradetables {

IMPLEMENT_DYNCREATE(TPlanDiscountsTypedAddOn, SqlAddOnFieldsColumn)

int TPlanDiscountsTypedAddOn::BindAddOnFields(int index) {
    BindDataObj(index++, "InvoiceDiscountTyped", InvoiceDiscountTyped);
    BindDataObj(index++, "AdminDiscountTyped", AdminDiscountTyped);
    BindDataObj(index++, "CommDiscountTyped", CommDiscountTyped);
    return index;
}

void TPlanDiscountsTypedAddOn::ModifyAddOnFieldsValue(const SqlRecord& source) {
    const auto* from = dynamic_cast<const TPlanDiscountsTypedAddOn*>(
        source.GetAddOnFields(RUNTIME_CLASS(TPlanDiscountsTypedAddOn)));
    // A source without this set leaves the flags as they are; they are not reset to false.
    if (!from) return;
    InvoiceDiscountTyped = from->InvoiceDiscountTyped;
    AdminDiscountTyped = from->AdminDiscountTyped;
    CommDiscountTyped = from->CommDiscountTyped;
}

}  // namespace tradetables
