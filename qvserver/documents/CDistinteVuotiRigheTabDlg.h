#pragma once
#include <string>

#include "qvserver/documents/DocumentsIds.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace hubforms {

// The tab "Righe Distinta" with the grid of the bill's lines.
class TB_EXPORT CDistinteVuotiRigheTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CDistinteVuotiRigheTabDlg)
public:
    CDistinteVuotiRigheTabDlg();
    // The tab's caption.
    std::string GetTitle() const;
    void BuildDataControlLinks() override;
};

}  // namespace hubforms
