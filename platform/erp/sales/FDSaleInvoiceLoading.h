#pragma once
#include "erp/sales/FDDocumentsLoading.h"

namespace erp {

// Loads sale invoices into a credit note.
class TB_EXPORT FDSaleInvoiceLoading : public FDDocumentsLoading {
    DECLARE_DYNCREATE(FDSaleInvoiceLoading)
public:
    FDSaleInvoiceLoading();
};

}  // namespace erp
