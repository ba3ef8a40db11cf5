/*
 * Gives the tab control its single page, pairing the page class with the dialog resource it is
 * built on.
 */
#include "qvserver/batchdocuments/CResoClientiVuotiTabber.h"

#include "qvserver/batchdocuments/CResoClientiVuotiTabDlg.h"
#include "qvserver/batchdocuments/ResoClientiVuotiIds.h"

namespace hubbatches {

IMPLEMENT_DYNCREATE(CResoClientiVuotiTabber, CTabManager)

void CResoClientiVuotiTabber::Customize() {
    AddDialog(RUNTIME_CLASS(CResoClientiVuotiTabDlg), IDD_RESO_CLIENTI_VUOTI_TAB);
}

}  // namespace hubbatches
