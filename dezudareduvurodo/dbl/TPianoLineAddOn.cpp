/*
 * Binds the six plan columns and copies their values between lines. Derived classes decide in
 * ModifyAddOnFieldsValue() which source records count and which column set to look for on them,
 * then call CopyPlanValuesOf().
 */
#include "dezudareduvurodo/dbl/TPianoLineAddOn.h"

#include "tboledb/SqlRecord.h"

namespace tradetables {

IMPLEMENT_DYNAMIC(TPianoLineAddOn, SqlAddOnFieldsColumn)

int TPianoLineAddOn::BindAddOnFields(int index) {
    BindDataObj(index++, "InvoiceDiscount", InvoiceDiscount);
    BindDataObj(index++, "AdminDiscount", AdminDiscount);
    BindDataObj(index++, "CommercialDiscount", CommercialDiscount);
    BindDataObj(index++, "InvoiceDiscountAmount", InvoiceDiscountAmount);
    BindDataObj(index++, "AdminDiscountAmount", AdminDiscountAmount);
    BindDataObj(index++, "CommDiscountAmount", CommDiscountAmount);
    return index;
}

// `setClass` is the set attached to the source, which may differ from this object's class. If the
// source has no such set the cast gives null and the present values stay.
void TPianoLineAddOn::CopyPlanValuesOf(const SqlRecord& source, const CRuntimeClass* setClass) {
    if (const auto* from = dynamic_cast<const TPianoLineAddOn*>(source.GetAddOnFields(setClass)))
        CopyPlanValues(*from);
}

void TPianoLineAddOn::CopyPlanValues(const TPianoLineAddOn& from) {
    InvoiceDiscount = from.InvoiceDiscount;
    AdminDiscount = from.AdminDiscount;
    CommercialDiscount = from.CommercialDiscount;
    InvoiceDiscountAmount = from.InvoiceDiscountAmount;
    AdminDiscountAmount = from.AdminDiscountAmount;
    CommDiscountAmount = from.CommDiscountAmount;
}

}  // namespace tradetables
