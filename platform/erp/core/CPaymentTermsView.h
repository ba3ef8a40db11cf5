#pragma once
#include "erp/core/CCodeDescriptionView.h"

namespace erp {

// Its form: code 10541, description 10542.
class CPaymentTermsView : public CCodeDescriptionView {
    DECLARE_DYNCREATE(CPaymentTermsView)
public:
    CPaymentTermsView() : CCodeDescriptionView("PaymentTerms", 10540) {}
};

}  // namespace erp
