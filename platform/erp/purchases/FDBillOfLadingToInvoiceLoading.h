#pragma once
// Loads several bills of lading at once into a purchase invoice (multiple fulfilment).
#include "erp/purchases/FDPurchaseDocsLoading.h"

namespace erp {

class TB_EXPORT FDBillOfLadingToInvoiceLoading : public FDPurchaseDocsLoading {
    DECLARE_DYNCREATE(FDBillOfLadingToInvoiceLoading)
public:
    FDBillOfLadingToInvoiceLoading();
};

}  // namespace erp
