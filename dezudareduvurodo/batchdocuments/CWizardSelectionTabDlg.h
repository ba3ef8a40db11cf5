#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CWizardTabDialog.h"

namespace tradebatches {

// The plan wizard's first page: kind of discount, year, validity, supplier and action.
class TB_EXPORT CWizardSelectionTabDlg : public CWizardTabDialog {
    DECLARE_DYNCREATE(CWizardSelectionTabDlg)
public:
    CWizardSelectionTabDlg();
    void BuildDataControlLinks() override;
    int OnWizardNext() override;
    int OnWizardBack() override;
};

}  // namespace tradebatches
