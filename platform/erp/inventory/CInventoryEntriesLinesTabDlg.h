#pragma once
#include "tbgenlib/CTabDialog.h"

namespace erp {

// The tab with the entry's lines grid.
class CInventoryEntriesLinesTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CInventoryEntriesLinesTabDlg)
public:
    CInventoryEntriesLinesTabDlg();
    void BuildDataControlLinks() override;
};

}  // namespace erp
