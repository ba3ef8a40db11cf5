#pragma once
#include "tbgenlib/CWizardTabDialog.h"

namespace haulbatches {

// Page 3: the orders found, to tick, with the load of the one vehicle.
class CWizardCargoPlanTabDlg : public CWizardTabDialog {
    DECLARE_DYNCREATE(CWizardCargoPlanTabDlg)
public:
    CWizardCargoPlanTabDlg();

protected:
    void BuildDataControlLinks() override;
};

}  // namespace haulbatches
