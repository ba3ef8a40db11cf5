#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace cratesitemshooks {

// Tab "Accisa" of the item: excise of national and intra-EU purchases, and the data of the
// telematic excise service.
class TB_EXPORT CArticoliAccisaTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CArticoliAccisaTabDlg)
public:
    CArticoliAccisaTabDlg();
    std::string GetTitle() const;
    void BuildDataControlLinks() override;
};

}  // namespace cratesitemshooks
