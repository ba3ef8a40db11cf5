#pragma once
// Loads several bills of lading at once into a purchase invoice (multiple fulfilment): the
// invoice keeps which bills were offered and which ticked, and its save summarises the ticked
// ones.
#include "erp/purchases/FDPurchaseDocsLoading.h"

namespace erp {

class TB_EXPORT FDBillOfLadingToInvoiceLoading : public FDPurchaseDocsLoading {
    DECLARE_DYNCREATE(FDBillOfLadingToInvoiceLoading)
public:
    FDBillOfLadingToInvoiceLoading();

protected:
    bool BeforeLoading() override;
};

}  // namespace erp
