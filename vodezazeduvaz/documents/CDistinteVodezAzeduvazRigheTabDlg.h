#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace cratesforms {

// Tab "Righe Distinta": the grid of the bill's lines.
class TB_EXPORT CDistinteVodezAzeduvazRigheTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CDistinteVodezAzeduvazRigheTabDlg)
public:
    CDistinteVodezAzeduvazRigheTabDlg();
    std::string GetTitle() const;
    void BuildDataControlLinks() override;
};

}  // namespace cratesforms
