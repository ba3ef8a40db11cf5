#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CWizardTabDialog.h"

namespace tradebatches {

// The plan wizard's second page: every item, or the items of the selections.
class TB_EXPORT CWizardChooseItemsTabDlg : public CWizardTabDialog {
    DECLARE_DYNCREATE(CWizardChooseItemsTabDlg)
public:
    CWizardChooseItemsTabDlg();
    void BuildDataControlLinks() override;
    int OnWizardNext() override;
    int OnWizardBack() override;
};

}  // namespace tradebatches
