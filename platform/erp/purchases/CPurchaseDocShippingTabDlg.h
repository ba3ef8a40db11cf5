#pragma once
#include "tbgenlib/CTabDialog.h"

namespace erp {

// The shipping tab of the purchase documents: the supplier's branch the goods came from, whose
// excise code the customs file gives.
class CPurchaseDocShippingTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CPurchaseDocShippingTabDlg)
public:
    CPurchaseDocShippingTabDlg();
    void BuildDataControlLinks() override;
};

}  // namespace erp
