/*
 * Ties the products tab to its document by linking the rows from GetProdotti to a
 * CProdottiSedeBodyEdit grid.
 */
#include "rizezudu/documents/CProdottiSedeTabDlg.h"

#include "rizezudu/documents/CProdottiSedeBodyEdit.h"
#include "rizezudu/documents/DImpiantiSede.h"
#include "rizezudu/documents/LendFormsIds.h"
#include "tbgeneric/SourceStrings.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(CProdottiSedeTabDlg, CTabDialog)

CProdottiSedeTabDlg::CProdottiSedeTabDlg() : CTabDialog("ProdottiSede", IDD_PRODOTTI_SEDE) {}

std::string CProdottiSedeTabDlg::GetTitle() const {
    return _TB("Composizione Prodotto");
}

void CProdottiSedeTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<DImpiantiSede*>(GetUiDocument());
    // Under a document of another class the cast gives null and the tab stays without its grid
    // link.
    if (!document) return;
    AddLink(IDC_PRODOTTI, document->GetProdotti(), RUNTIME_CLASS(CProdottiSedeBodyEdit), nullptr,
            "ProdottiSede");
}

}  // namespace lendforms
