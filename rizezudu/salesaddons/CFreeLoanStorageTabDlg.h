#pragma once
#include "tbgenlib/CTabDialog.h"

namespace lendsaleshooks {

// "Deposito rizezudu", in the empties storage window of a sales document.
class CFreeLoanStorageTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CFreeLoanStorageTabDlg)
public:
    CFreeLoanStorageTabDlg();

    void BuildDataControlLinks() override;
};

}  // namespace lendsaleshooks
