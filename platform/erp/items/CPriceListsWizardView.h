/*
 * Declares the wizard's form view, created through its dynamic class.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace erp {

class TB_EXPORT CPriceListsWizardView : public CMasterFormView {
    DECLARE_DYNCREATE(CPriceListsWizardView)
public:
    CPriceListsWizardView();
    void BuildDataControlLinks() override;
};

}  // namespace erp
