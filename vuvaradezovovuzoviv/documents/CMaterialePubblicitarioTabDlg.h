#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace pactforms {

// The tab "Movimenti" with its grid.
class TB_EXPORT CMaterialePubblicitarioTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CMaterialePubblicitarioTabDlg)
public:
    CMaterialePubblicitarioTabDlg();
    std::string GetTitle() const;
    void BuildDataControlLinks() override;
};

}  // namespace pactforms
