/*
 * Binds the five columns that the totals tables have in common. The concrete table classes call
 * BindRecord() from their own constructors, since the base constructor binds nothing.
 */
#include "dezudareduvurodo/dbl/TAdminDiscountTotals.h"

namespace tradetables {

IMPLEMENT_DYNAMIC(TAdminDiscountTotals, SqlRecord)

void TAdminDiscountTotals::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "DocumentId", DocumentId);
    BindDataObj(i++, "CreditNoteDiscount", CreditNoteDiscount);
    BindDataObj(i++, "SecondInvoiceDiscount", SecondInvoiceDiscount);
    BindDataObj(i++, "IsInvoice", IsInvoice);
    BindDataObj(i++, "IsCreditNote", IsCreditNote);
    EndBindData(i);
}

}  // namespace tradetables
