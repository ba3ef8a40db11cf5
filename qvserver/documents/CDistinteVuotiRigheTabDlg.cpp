/*
 * Fills one tab with a grid tied to the line rows of the DDistinteVuoti document. The tab passes
 * only the rows and the grid's class; the columns are set by CDistinteVuotiRigheBodyEdit.
 */
#include "qvserver/documents/CDistinteVuotiRigheTabDlg.h"

#include "qvserver/documents/CDistinteVuotiRigheBodyEdit.h"
#include "qvserver/documents/DDistinteVuoti.h"
#include "tbgeneric/SourceStrings.h"

namespace hubforms {

IMPLEMENT_DYNCREATE(CDistinteVuotiRigheTabDlg, CTabDialog)

CDistinteVuotiRigheTabDlg::CDistinteVuotiRigheTabDlg()
    : CTabDialog("DistinteVuotiRighe", IDD_DISTINTE_VUOTI_RIGHE) {}

std::string CDistinteVuotiRigheTabDlg::GetTitle() const {
    return _TB("Righe Distinta");
}

void CDistinteVuotiRigheTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<DDistinteVuoti*>(GetUiDocument());
    // The rows belong to the document, so without one no grid is linked.
    if (!document) return;
    AddLink(IDC_DISTINTA_RIGHE, document->GetDBTDistinteVuotiRighe(),
            RUNTIME_CLASS(CDistinteVuotiRigheBodyEdit), nullptr, "DistinteVuotiRighe",
            _TB("AnagraficaDistinta"));
}

}  // namespace hubforms
