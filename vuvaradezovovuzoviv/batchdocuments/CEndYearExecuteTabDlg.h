#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CWizardTabDialog.h"

namespace pactbatches {

// "Esegui Documenti": the credit notes' item, payment term and template, whether they are
// made and printed; Next makes them.
class TB_EXPORT CEndYearExecuteTabDlg : public CWizardTabDialog {
    DECLARE_DYNCREATE(CEndYearExecuteTabDlg)
public:
    CEndYearExecuteTabDlg();
    void BuildDataControlLinks() override;
    int OnWizardNext() override;
};

}  // namespace pactbatches
