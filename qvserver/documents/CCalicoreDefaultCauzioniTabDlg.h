#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace hubforms {

// Tab "Cauzioni": deposits, the deposit line's item and the stamp duty on deposits.
class TB_EXPORT CCalicoreDefaultCauzioniTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CCalicoreDefaultCauzioniTabDlg)
public:
    CCalicoreDefaultCauzioniTabDlg();
    void BuildDataControlLinks() override;
    // The description beside the deposit item follows the code.
    bool OnPrepareAuxData();
};

}  // namespace hubforms
