#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace lendforms {

// The tab "Indisponibilità sedi" with the grid of the closing periods.
class TB_EXPORT CSediRizezuduTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CSediRizezuduTabDlg)
public:
    CSediRizezuduTabDlg();
    // The tab's caption.
    std::string GetTitle() const;
    void BuildDataControlLinks() override;
};

}  // namespace lendforms
