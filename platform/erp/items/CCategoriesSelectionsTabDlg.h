#pragma once
#include "tbgenlib/CTabDialog.h"

namespace erp {

// The page of the item selections: single items, categories and the two text criteria.
class CCategoriesSelectionsTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CCategoriesSelectionsTabDlg)
public:
    CCategoriesSelectionsTabDlg();
    void BuildDataControlLinks() override;
};

}  // namespace erp
