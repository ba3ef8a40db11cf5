#pragma once
// The company's payment terms ("ERP.Accounting.Documents.PaymentTerms"): code and description.
#include "erp/core/CCodeDescriptionView.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

inline constexpr const char* kPaymentTermsNamespace =
    "Document.ERP.Accounting.Documents.PaymentTerms";

class DPaymentTerms : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DPaymentTerms)

protected:
    bool OnAttachData() override;
};

// Its form: code 10541, description 10542.
class CPaymentTermsView : public CCodeDescriptionView {
    DECLARE_DYNCREATE(CPaymentTermsView)
public:
    CPaymentTermsView() : CCodeDescriptionView("PaymentTerms", 10540) {}
};

}  // namespace erp
