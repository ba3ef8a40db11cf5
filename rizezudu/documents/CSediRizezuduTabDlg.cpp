/*
 * Ties the tab of a branch's closing periods to its document by linking the rows from
 * GetDisponibilita to a CSediRizezuduRigheBodyEdit grid, which defines its own columns.
 */
#include "rizezudu/documents/CSediRizezuduTabDlg.h"

#include "rizezudu/documents/CSediRizezuduRigheBodyEdit.h"
#include "rizezudu/documents/DImpiantiSede.h"
#include "rizezudu/documents/LendFormsIds.h"
#include "tbgeneric/SourceStrings.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(CSediRizezuduTabDlg, CTabDialog)

CSediRizezuduTabDlg::CSediRizezuduTabDlg() : CTabDialog("SediRizezudu", IDD_SEDI_RIZEZUDU) {}

std::string CSediRizezuduTabDlg::GetTitle() const {
    return _TB("Indisponibilità sedi");
}

void CSediRizezuduTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<DImpiantiSede*>(GetUiDocument());
    // Under a document that is not a DImpiantiSede the tab gets no grid link.
    if (!document) return;
    AddLink(IDC_SEDI_RIGHE, document->GetDisponibilita(), RUNTIME_CLASS(CSediRizezuduRigheBodyEdit),
            nullptr, "SediRizezudu");
}

}  // namespace lendforms
