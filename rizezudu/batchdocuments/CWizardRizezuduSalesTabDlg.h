/*
 * Declares the wizard's last page, which holds the sale's options and runs the sale on Next.
 */
#pragma once
#include "tbgenlib/CWizardTabDialog.h"

namespace lendbatches {

class CWizardRizezuduSalesTabDlg : public CWizardTabDialog {
    DECLARE_DYNCREATE(CWizardRizezuduSalesTabDlg)
public:
    CWizardRizezuduSalesTabDlg();
    int OnWizardNext() override;

protected:
    void BuildDataControlLinks() override;
};

}  // namespace lendbatches
