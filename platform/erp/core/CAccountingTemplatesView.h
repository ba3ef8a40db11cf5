#pragma once
#include "erp/core/CCodeDescriptionView.h"

namespace erp {

// Its form: code 10546, description 10547, the template's second account 10548.
class CAccountingTemplatesView : public CCodeDescriptionView {
    DECLARE_DYNCREATE(CAccountingTemplatesView)
public:
    CAccountingTemplatesView() : CCodeDescriptionView("AccountingTemplates", 10545) {}
    void BuildDataControlLinks() override;
};

}  // namespace erp
