#pragma once
#include "tbgenlib/CTabDialog.h"

namespace erp {

// The tab of a paid sales document's instalments ("Scadenze"), with their grid.
class CSaleDocPymtSchedTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CSaleDocPymtSchedTabDlg)
public:
    CSaleDocPymtSchedTabDlg();
    void BuildDataControlLinks() override;
};

}  // namespace erp
