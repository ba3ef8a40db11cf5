#pragma once
// The invoice loading form of the purchase side: a supplier's purchase invoices loaded into a
// purchase credit note. It is an invoice loading form (its client documents take it as one),
// listing and loading purchase documents as the purchase side's other forms do.
#include "erp/purchases/PurchaseLoadingForm.h"
#include "erp/sales/FDInvoiceLoading.h"

namespace erp {

class TB_EXPORT FDPurchaseInvoiceLoading : public PurchaseLoadingForm<FDInvoiceLoading> {
    DECLARE_DYNCREATE(FDPurchaseInvoiceLoading)
public:
    FDPurchaseInvoiceLoading();
};

}  // namespace erp
