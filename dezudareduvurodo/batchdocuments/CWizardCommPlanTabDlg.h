#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CWizardTabDialog.h"

namespace tradebatches {

// The plan wizard's last page: the plan edited as lines; its Next writes it.
class TB_EXPORT CWizardCommPlanTabDlg : public CWizardTabDialog {
    DECLARE_DYNCREATE(CWizardCommPlanTabDlg)
public:
    CWizardCommPlanTabDlg();
    void BuildDataControlLinks() override;
    int OnWizardNext() override;
    int OnWizardBack() override;
};

}  // namespace tradebatches
