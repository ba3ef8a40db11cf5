#pragma once
// The company's accounting templates ("ERP.Accounting.Documents.AccountingTemplates"): code
// and description.
#include "tbges/CAbstractFormDoc.h"

namespace erp {

inline constexpr const char* kAccountingTemplatesNamespace =
    "Document.ERP.Accounting.Documents.AccountingTemplates";

class DAccountingTemplates : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DAccountingTemplates)

protected:
    bool OnAttachData() override;
};

}  // namespace erp
