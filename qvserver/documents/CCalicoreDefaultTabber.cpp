/*
 * Registers the four option tabs by runtime class, so that the tab manager can create the dialogs
 * itself. The calls list them in the order Principali, Cauzioni, Magazzino, Accessori.
 */
#include "qvserver/documents/CCalicoreDefaultTabber.h"

#include "qvserver/documents/CCalicoreDefaultAccessorioTabDlg.h"
#include "qvserver/documents/CCalicoreDefaultCauzioniTabDlg.h"
#include "qvserver/documents/CCalicoreDefaultMagazzinoTabDlg.h"
#include "qvserver/documents/CCalicoreDefaultPrincipaliTabDlg.h"
#include "qvserver/documents/CalicoreDefaultIds.h"

namespace hubforms {

using namespace calicoredefault_ids;

IMPLEMENT_DYNCREATE(CCalicoreDefaultTabber, CTabManager)

void CCalicoreDefaultTabber::Customize() {
    // The identifier given here is the one the dialog's constructor passes to CTabDialog; keep the
    // two in step.
    AddDialog(RUNTIME_CLASS(CCalicoreDefaultPrincipaliTabDlg), IDD_CALICORE_DEFAULT_PRINCIPALI, -1);
    AddDialog(RUNTIME_CLASS(CCalicoreDefaultCauzioniTabDlg), IDD_CALICORE_DEFAULT_CAUZIONI, -1);
    AddDialog(RUNTIME_CLASS(CCalicoreDefaultMagazzinoTabDlg), IDD_CALICORE_DEFAULT_MAGAZZINO, -1);
    AddDialog(RUNTIME_CLASS(CCalicoreDefaultAccessorioTabDlg), IDD_CALICORE_DEFAULT_ACCESSORI, -1);
}

}  // namespace hubforms
