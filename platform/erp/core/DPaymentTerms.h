#pragma once
// The company's payment terms ("ERP.Accounting.Documents.PaymentTerms"): code and description.
#include "tbges/CAbstractFormDoc.h"

namespace erp {

inline constexpr const char* kPaymentTermsNamespace =
    "Document.ERP.Accounting.Documents.PaymentTerms";

class DPaymentTerms : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DPaymentTerms)

protected:
    bool OnAttachData() override;
};

}  // namespace erp
