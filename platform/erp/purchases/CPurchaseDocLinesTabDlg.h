#pragma once
#include "tbgenlib/CTabDialog.h"

namespace erp {

// The lines tab: the grid of a bill of lading has its own packs columns.
class CPurchaseDocLinesTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CPurchaseDocLinesTabDlg)
public:
    CPurchaseDocLinesTabDlg();
    void BuildDataControlLinks() override;
};

}  // namespace erp
