/*
 * Builds the tab of the loan movements by linking the document's movement rows to the grid class
 * that shows them. The grid sets up its own columns from those rows.
 */
#include "rizezudu/documents/CImpiantiSedeTabDlg.h"

#include "rizezudu/documents/CImpiantiSedeBodyEdit.h"
#include "rizezudu/documents/DImpiantiSede.h"
#include "rizezudu/documents/LendFormsIds.h"
#include "tbgeneric/SourceStrings.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(CImpiantiSedeTabDlg, CTabDialog)

CImpiantiSedeTabDlg::CImpiantiSedeTabDlg()
    : CTabDialog("ImpiantiSede", IDD_IMPIANTI_SEDE_MOVIMENTI) {}

std::string CImpiantiSedeTabDlg::GetTitle() const {
    return _TB("Corpo Movimenti");
}

void CImpiantiSedeTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<DImpiantiSede*>(GetUiDocument());
    // The tab belongs to the branch document; with another one no grid is linked.
    if (!document) return;
    AddLink(IDC_MOVIMENTI, document->GetMovimenti(), RUNTIME_CLASS(CImpiantiSedeBodyEdit), nullptr,
            "ImpiantiSede");
}

}  // namespace lendforms
