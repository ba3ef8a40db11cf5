#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace haulforms {

// The tab "Righe" with the grid of the plan's lines.
class TB_EXPORT CCargoPlanDetailTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CCargoPlanDetailTabDlg)
public:
    CCargoPlanDetailTabDlg();
    std::string GetTitle() const;
    void BuildDataControlLinks() override;
};

}  // namespace haulforms
