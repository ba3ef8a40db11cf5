#pragma once
#include "erp/purchases/DPurchaseDoc.h"

namespace erp {

// A purchase invoice.
class DPurchaseInvoice : public DPurchaseDoc {
    DECLARE_DYNCREATE(DPurchaseInvoice)
public:
    DWORD GetDocumentType() const override;
};

}  // namespace erp
