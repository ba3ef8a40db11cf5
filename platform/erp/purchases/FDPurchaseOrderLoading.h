#pragma once
// Loads the lines of purchase orders into a purchase document.
#include "erp/purchases/FDPurchaseDocsLoading.h"

namespace erp {

class TB_EXPORT FDPurchaseOrderLoading : public FDPurchaseDocsLoading {
    DECLARE_DYNCREATE(FDPurchaseOrderLoading)
public:
    FDPurchaseOrderLoading();
};

}  // namespace erp
