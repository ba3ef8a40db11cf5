#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace cratespurchaseshooks {

// The tab that shows the supplier deposit monitor's list in a grid.
class TB_EXPORT CDDepositoVodezAzeduvazTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CDDepositoVodezAzeduvazTabDlg)
public:
    CDDepositoVodezAzeduvazTabDlg();

    void BuildDataControlLinks() override;
};

}  // namespace cratespurchaseshooks
