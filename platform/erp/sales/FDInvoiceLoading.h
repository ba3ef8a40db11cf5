#pragma once
#include "erp/sales/FDDocumentsLoading.h"

namespace erp {

// Loads accompanying invoices into a credit note or a return from customer.
class TB_EXPORT FDInvoiceLoading : public FDDocumentsLoading {
    DECLARE_DYNCREATE(FDInvoiceLoading)
public:
    FDInvoiceLoading();

protected:
    // A form of another side that loads its own invoices into its own documents.
    FDInvoiceLoading(DWORD sourceType, std::span<const Target> targets);
};

}  // namespace erp
