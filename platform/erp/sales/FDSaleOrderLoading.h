#pragma once
#include "erp/sales/FDDocumentsLoading.h"

namespace erp {

// Loads other sale orders into a sale order.
class TB_EXPORT FDSaleOrderLoading : public FDDocumentsLoading {
    DECLARE_DYNCREATE(FDSaleOrderLoading)
public:
    FDSaleOrderLoading();

protected:
    // A kind of form that loads sale orders into other documents.
    explicit FDSaleOrderLoading(std::span<const Target> targets);
};

}  // namespace erp
