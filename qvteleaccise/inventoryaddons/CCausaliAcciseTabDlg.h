#pragma once
#include "qvteleaccise/inventoryaddons/StockHooksIds.h"
#include "tbgenlib/CTabDialog.h"

namespace excisestockhooks {

// "&Tele Accise" of an inventory reason: its five flags, six codes and their descriptions.
class CCausaliAcciseTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CCausaliAcciseTabDlg)
public:
    CCausaliAcciseTabDlg() : CTabDialog("ReasonsTabDlg", IDD_CAUSALI_ACCISE) {}
    void BuildDataControlLinks() override;
};

}  // namespace excisestockhooks
