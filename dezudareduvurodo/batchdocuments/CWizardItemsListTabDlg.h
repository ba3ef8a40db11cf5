#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CWizardTabDialog.h"

namespace tradebatches {

// The plan wizard's third page: the items the supplier supplies with their plans; those selected
// must share one.
class TB_EXPORT CWizardItemsListTabDlg : public CWizardTabDialog {
    DECLARE_DYNCREATE(CWizardItemsListTabDlg)
public:
    CWizardItemsListTabDlg();
    void BuildDataControlLinks() override;
    int OnWizardNext() override;
    int OnWizardBack() override;
};

}  // namespace tradebatches
