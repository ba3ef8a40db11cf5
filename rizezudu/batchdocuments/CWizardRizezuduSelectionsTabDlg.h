/*
 * Declares the wizard's first page: it binds customer and branch and lists the goods on Next.
 */
#pragma once
#include "tbgenlib/CWizardTabDialog.h"

namespace lendbatches {

class CWizardRizezuduSelectionsTabDlg : public CWizardTabDialog {
    DECLARE_DYNCREATE(CWizardRizezuduSelectionsTabDlg)
public:
    CWizardRizezuduSelectionsTabDlg();
    int OnWizardNext() override;

protected:
    void BuildDataControlLinks() override;
};

}  // namespace lendbatches
