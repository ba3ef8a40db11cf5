/*
 * Puts together the four tabs of the branch form. Each is named by its run-time class and resource
 * id.
 */
#include "rizezudu/documents/CImpiantiSedeTabber.h"

#include "rizezudu/documents/CImpiantiSedeTabDlg.h"
#include "rizezudu/documents/CInterventiSedeTabDlg.h"
#include "rizezudu/documents/CProdottiSedeTabDlg.h"
#include "rizezudu/documents/CSediRizezuduTabDlg.h"
#include "rizezudu/documents/LendFormsIds.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(CImpiantiSedeTabber, CTabManager)

void CImpiantiSedeTabber::Customize() {
    // The resource id repeats the one the dialog passes in its own constructor, so a change has to
    // be made in both places.
    AddDialog(RUNTIME_CLASS(CImpiantiSedeTabDlg), IDD_IMPIANTI_SEDE_MOVIMENTI);
    AddDialog(RUNTIME_CLASS(CInterventiSedeTabDlg), IDD_INTERVENTI_SEDE);
    AddDialog(RUNTIME_CLASS(CSediRizezuduTabDlg), IDD_SEDI_RIZEZUDU);
    AddDialog(RUNTIME_CLASS(CProdottiSedeTabDlg), IDD_PRODOTTI_SEDE);
}

}  // namespace lendforms
