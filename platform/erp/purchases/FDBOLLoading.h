#pragma once
// Loads the lines of a supplier's bills of lading into a purchase document.
#include "erp/purchases/FDPurchaseDocsLoading.h"

namespace erp {

class TB_EXPORT FDBOLLoading : public FDPurchaseDocsLoading {
    DECLARE_DYNCREATE(FDBOLLoading)
public:
    FDBOLLoading();
};

}  // namespace erp
