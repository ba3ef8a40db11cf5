/*
 * Sets the document type to credit note, which the inherited header query filters on.
 */
#include "erp/purchases/DCreditNotes.h"

#include "erp/core/HostEnums.h"

namespace erp {

IMPLEMENT_DYNCREATE(DCreditNotes, DPurchaseDoc)

DWORD DCreditNotes::GetDocumentType() const {
    return enums::PurchaseDocCreditNote;
}

}  // namespace erp
