#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CWizardTabDialog.h"

namespace pactbatches {

// "Selezioni": year, period, customers and how sales are valued; Next computes the list.
class TB_EXPORT CBudgetSelectionsTabDlg : public CWizardTabDialog {
    DECLARE_DYNCREATE(CBudgetSelectionsTabDlg)
public:
    CBudgetSelectionsTabDlg();
    void BuildDataControlLinks() override;
    int OnWizardNext() override;
};

}  // namespace pactbatches
