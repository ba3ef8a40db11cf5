#pragma once
#include "tbgenlib/CWizardTabDialog.h"

namespace haulbatches {

// Page 1: the selection of the orders.
class CCargoPlanSelectionTabDlg : public CWizardTabDialog {
    DECLARE_DYNCREATE(CCargoPlanSelectionTabDlg)
public:
    CCargoPlanSelectionTabDlg();

protected:
    void BuildDataControlLinks() override;
};

}  // namespace haulbatches
