/*
 * Adds the three tabs of the purchase parameters, each by its runtime class and dialog id.
 */
#include "vodezazeduvaz/documents/CVodezAzeduvazDefaultTabber.h"

#include "vodezazeduvaz/documents/CVodezAzeduvazDefaultCauzioniTabDlg.h"
#include "vodezazeduvaz/documents/CVodezAzeduvazDefaultMagazzinoTabDlg.h"
#include "vodezazeduvaz/documents/CVodezAzeduvazDefaultPrincipaliTabDlg.h"
#include "vodezazeduvaz/documents/DocumentsIds.h"

namespace cratesforms {

IMPLEMENT_DYNCREATE(CVodezAzeduvazDefaultTabber, CTabManager)

void CVodezAzeduvazDefaultTabber::Customize() {
    // The order of these calls is the order of the tabs. Each id repeats the one that the tab's
    // constructor passes to its base.
    AddDialog(RUNTIME_CLASS(CVodezAzeduvazDefaultPrincipaliTabDlg), IDD_DEFAULT_PRINCIPALI, -1);
    AddDialog(RUNTIME_CLASS(CVodezAzeduvazDefaultCauzioniTabDlg), IDD_DEFAULT_CAUZIONI, -1);
    AddDialog(RUNTIME_CLASS(CVodezAzeduvazDefaultMagazzinoTabDlg), IDD_DEFAULT_MAGAZZINO, -1);
}

}  // namespace cratesforms
