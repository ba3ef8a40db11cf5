#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace pactforms {

// The tab "Fasce" with its grid.
class TB_EXPORT CAdvCategoryTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CAdvCategoryTabDlg)
public:
    CAdvCategoryTabDlg();
    std::string GetTitle() const;
    void BuildDataControlLinks() override;
};

}  // namespace pactforms
