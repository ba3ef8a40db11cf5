#pragma once
#include "erp/sales/FDDocumentsLoading.h"

namespace erp {

// Loads accompanying invoices into a credit note or a return from customer.
class TB_EXPORT FDInvoiceLoading : public FDDocumentsLoading {
    DECLARE_DYNCREATE(FDInvoiceLoading)
public:
    FDInvoiceLoading();
};

}  // namespace erp
