/*
 * Builds the tab of the scheduled interventions: it links the document's intervention rows to
 * their grid and then tells the document so.
 */
#include "rizezudu/documents/CInterventiSedeTabDlg.h"

#include "rizezudu/documents/CInterventiSedeBodyEdit.h"
#include "rizezudu/documents/DImpiantiSede.h"
#include "rizezudu/documents/LendFormsIds.h"
#include "tbgeneric/SourceStrings.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(CInterventiSedeTabDlg, CTabDialog)

CInterventiSedeTabDlg::CInterventiSedeTabDlg()
    : CTabDialog("InterventiSede", IDD_INTERVENTI_SEDE) {}

std::string CInterventiSedeTabDlg::GetTitle() const {
    return _TB("Interventi");
}

void CInterventiSedeTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<DImpiantiSede*>(GetUiDocument());
    if (!document) return;
    AddLink(IDC_INTERVENTI, document->GetInterventi(), RUNTIME_CLASS(CInterventiSedeBodyEdit),
            nullptr, "InterventiSede");
    // Fired after the link is made, since whoever answers it works on the grid's columns. Moving
    // it up would announce a grid that is not there yet.
    document->FireAction("OnReattachHotLink");
}

}  // namespace lendforms
