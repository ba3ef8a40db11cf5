/*
 * Registers a single tab, the bill's lines, under the same dialog identifier that the tab's
 * constructor uses.
 */
#include "qvserver/documents/CDistinteVuotiTabber.h"

#include "qvserver/documents/CDistinteVuotiRigheTabDlg.h"
#include "qvserver/documents/DocumentsIds.h"

namespace hubforms {

IMPLEMENT_DYNCREATE(CDistinteVuotiTabber, CTabManager)

void CDistinteVuotiTabber::Customize() {
    AddDialog(RUNTIME_CLASS(CDistinteVuotiRigheTabDlg), IDD_DISTINTE_VUOTI_RIGHE);
}

}  // namespace hubforms
