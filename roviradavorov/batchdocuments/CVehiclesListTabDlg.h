#pragma once
#include "tbgenlib/CWizardTabDialog.h"

namespace haulbatches {

// Page 5: the load of each vehicle. Next generates the plans.
class CVehiclesListTabDlg : public CWizardTabDialog {
    DECLARE_DYNCREATE(CVehiclesListTabDlg)
public:
    CVehiclesListTabDlg();
    int OnWizardNext() override;

protected:
    void BuildDataControlLinks() override;
};

}  // namespace haulbatches
