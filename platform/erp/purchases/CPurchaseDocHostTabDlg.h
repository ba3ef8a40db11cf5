#pragma once
#include "tbgenlib/CTabDialog.h"

namespace erp {

// A host tab of the purchase documents whose content the stand-in does not model.
class CPurchaseDocHostTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CPurchaseDocHostTabDlg)
public:
    CPurchaseDocHostTabDlg() : CTabDialog("Other data") {}
};

}  // namespace erp
