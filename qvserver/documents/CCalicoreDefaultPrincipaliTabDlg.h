#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace hubforms {

// Tab "Principale": movement unit, automatic movements and messages.
class TB_EXPORT CCalicoreDefaultPrincipaliTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CCalicoreDefaultPrincipaliTabDlg)
public:
    CCalicoreDefaultPrincipaliTabDlg();
    void BuildDataControlLinks() override;
};

}  // namespace hubforms
