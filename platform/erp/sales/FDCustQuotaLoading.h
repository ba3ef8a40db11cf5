#pragma once
#include "erp/sales/FDDocumentsLoading.h"

namespace erp {

// Loads customer quotations into a sale order.
class TB_EXPORT FDCustQuotaLoading : public FDDocumentsLoading {
    DECLARE_DYNCREATE(FDCustQuotaLoading)
public:
    FDCustQuotaLoading();
};

}  // namespace erp
