#pragma once
#include "tbgenlib/CWizardTabDialog.h"

namespace haulbatches {

// Page 2: the one vehicle to load, the delivery date and part of the day. Next lists the orders.
class CCargoPlanVehiclesSelectionTabDlg : public CWizardTabDialog {
    DECLARE_DYNCREATE(CCargoPlanVehiclesSelectionTabDlg)
public:
    CCargoPlanVehiclesSelectionTabDlg();
    int OnWizardNext() override;

protected:
    void BuildDataControlLinks() override;
};

}  // namespace haulbatches
