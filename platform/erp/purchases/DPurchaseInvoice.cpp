/*
 * Purchase document whose stored type is the invoice; the rest is inherited.
 */
#include "erp/purchases/DPurchaseInvoice.h"

#include "erp/core/HostEnums.h"

namespace erp {

IMPLEMENT_DYNCREATE(DPurchaseInvoice, DPurchaseDoc)

DWORD DPurchaseInvoice::GetDocumentType() const {
    return enums::PurchaseDocInvoice;
}

}  // namespace erp
