/*
 * Builds the tab that holds the grid of a contract's lines. The grid is named by its run-time
 * class and tied to the document's detail rows, from which it later takes its prototype line.
 */
#include "rizezudu/documents/CContrattiDetailTabDlg.h"

#include "rizezudu/documents/CContrattiDetailBodyEdit.h"
#include "rizezudu/documents/DContratti.h"
#include "rizezudu/documents/LendFormsIds.h"
#include "tbgeneric/SourceStrings.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(CContrattiDetailTabDlg, CTabDialog)

CContrattiDetailTabDlg::CContrattiDetailTabDlg()
    : CTabDialog("ContrattiDetailTab", IDD_CONTRATTI_DETAIL) {}

std::string CContrattiDetailTabDlg::GetTitle() const {
    return _TB("Righe");
}

void CContrattiDetailTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<DContratti*>(GetUiDocument());
    // Under any other document the tab stays without its grid.
    if (!document) return;
    AddLink(IDC_CONTRATTI_DETAIL, document->GetDBTContrattiDetail(),
            RUNTIME_CLASS(CContrattiDetailBodyEdit), nullptr, "ContrattiDetail");
}

}  // namespace lendforms
