#pragma once
#include "tbgenlib/CTabDialog.h"

namespace erp {

// The purchase order's lines tab 5416: the lines grid 40767.
class CPurchaseOrderLinesTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CPurchaseOrderLinesTabDlg)
public:
    CPurchaseOrderLinesTabDlg();
    void BuildDataControlLinks() override;
};

}  // namespace erp
