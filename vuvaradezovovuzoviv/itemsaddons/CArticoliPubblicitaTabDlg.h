#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace pactitemshooks {

// "Accordi Contrattuali": the item's advertising flags, credit choice and category.
class TB_EXPORT CArticoliPubblicitaTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CArticoliPubblicitaTabDlg)
public:
    CArticoliPubblicitaTabDlg();
    std::string GetTitle() const;
    void BuildDataControlLinks() override;
};

}  // namespace pactitemshooks
