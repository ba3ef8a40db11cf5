#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace lendforms {

// The tab "Corpo Movimenti" with the grid of the loan movements.
class TB_EXPORT CImpiantiSedeTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CImpiantiSedeTabDlg)
public:
    CImpiantiSedeTabDlg();
    // The tab's caption.
    std::string GetTitle() const;
    void BuildDataControlLinks() override;
};

}  // namespace lendforms
