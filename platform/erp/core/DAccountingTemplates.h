#pragma once
// The company's accounting templates ("ERP.Accounting.Documents.AccountingTemplates"): code
// and description.
#include "erp/core/CCodeDescriptionView.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

inline constexpr const char* kAccountingTemplatesNamespace =
    "Document.ERP.Accounting.Documents.AccountingTemplates";

class DAccountingTemplates : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DAccountingTemplates)

protected:
    bool OnAttachData() override;
};

// Its form: code 10546, description 10547.
class CAccountingTemplatesView : public CCodeDescriptionView {
    DECLARE_DYNCREATE(CAccountingTemplatesView)
public:
    CAccountingTemplatesView() : CCodeDescriptionView("AccountingTemplates", 10545) {}
};

}  // namespace erp
