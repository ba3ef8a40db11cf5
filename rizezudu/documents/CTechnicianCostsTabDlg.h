#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace lendforms {

// The tab "Costi Orari" with the grid of the technician's hourly costs.
class TB_EXPORT CTechnicianCostsTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CTechnicianCostsTabDlg)
public:
    CTechnicianCostsTabDlg();
    // The tab's caption.
    std::string GetTitle() const;
    void BuildDataControlLinks() override;
};

}  // namespace lendforms
