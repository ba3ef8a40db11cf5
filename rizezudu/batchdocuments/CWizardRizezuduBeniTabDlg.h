/*
 * Declares the goods page: it binds the grid and decides in OnWizardNext whether the wizard moves
 * on.
 */
#pragma once
#include "tbgenlib/CWizardTabDialog.h"

namespace lendbatches {

class CWizardRizezuduBeniTabDlg : public CWizardTabDialog {
    DECLARE_DYNCREATE(CWizardRizezuduBeniTabDlg)
public:
    CWizardRizezuduBeniTabDlg();
    int OnWizardNext() override;

protected:
    void BuildDataControlLinks() override;
};

}  // namespace lendbatches
