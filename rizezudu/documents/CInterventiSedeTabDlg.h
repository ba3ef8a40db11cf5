#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace lendforms {

// The tab "Interventi" with the grid of the scheduled interventions. Once built it fires
// "OnReattachHotLink" for the client documents that give its columns lookups of their own.
class TB_EXPORT CInterventiSedeTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CInterventiSedeTabDlg)
public:
    CInterventiSedeTabDlg();
    // The tab's caption.
    std::string GetTitle() const;
    void BuildDataControlLinks() override;
};

}  // namespace lendforms
