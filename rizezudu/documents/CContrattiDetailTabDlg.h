#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace lendforms {

// The tab "Righe" with the grid of the contract's lines.
class TB_EXPORT CContrattiDetailTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CContrattiDetailTabDlg)
public:
    CContrattiDetailTabDlg();
    // The tab's caption.
    std::string GetTitle() const;
    void BuildDataControlLinks() override;
};

}  // namespace lendforms
