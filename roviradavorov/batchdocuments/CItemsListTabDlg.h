#pragma once
#include "tbgenlib/CWizardTabDialog.h"

namespace haulbatches {

// Page 4: the goods lines of the ticked orders.
class CItemsListTabDlg : public CWizardTabDialog {
    DECLARE_DYNCREATE(CItemsListTabDlg)
public:
    CItemsListTabDlg();

protected:
    void BuildDataControlLinks() override;
};

}  // namespace haulbatches
