#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace hubforms {

// Tab "Accessori": profitability, typical price, grid, return item and reports.
class TB_EXPORT CCalicoreDefaultAccessorioTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CCalicoreDefaultAccessorioTabDlg)
public:
    CCalicoreDefaultAccessorioTabDlg();
    void BuildDataControlLinks() override;
};

}  // namespace hubforms
