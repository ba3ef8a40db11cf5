#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CWizardTabDialog.h"

namespace pactbatches {

// "Elenco Budget": the reached rows, to choose from.
class TB_EXPORT CEndYearBudgetTabDlg : public CWizardTabDialog {
    DECLARE_DYNCREATE(CEndYearBudgetTabDlg)
public:
    CEndYearBudgetTabDlg();
    void BuildDataControlLinks() override;
};

}  // namespace pactbatches
