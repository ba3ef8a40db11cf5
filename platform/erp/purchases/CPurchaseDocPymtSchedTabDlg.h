#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace erp {

// The tab of a purchase document's payment schedule: the instalments' grid.
class TB_EXPORT CPurchaseDocPymtSchedTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CPurchaseDocPymtSchedTabDlg)
public:
    CPurchaseDocPymtSchedTabDlg();
    void BuildDataControlLinks() override;
};

}  // namespace erp
