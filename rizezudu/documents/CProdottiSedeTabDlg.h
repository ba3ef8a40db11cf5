#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace lendforms {

// The tab "Composizione Prodotto" with the grid of the plants' products.
class TB_EXPORT CProdottiSedeTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CProdottiSedeTabDlg)
public:
    CProdottiSedeTabDlg();
    // The tab's caption.
    std::string GetTitle() const;
    void BuildDataControlLinks() override;
};

}  // namespace lendforms
