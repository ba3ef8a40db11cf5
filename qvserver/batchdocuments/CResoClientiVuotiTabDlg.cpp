/*
 * Fills the tab page with the balance grid, taking the rows from the document.
 */
#include "qvserver/batchdocuments/CResoClientiVuotiTabDlg.h"

#include "qvserver/batchdocuments/BDResoClientiVuoti.h"
#include "qvserver/batchdocuments/CResoClientiVuotiBodyEdit.h"
#include "qvserver/batchdocuments/ResoClientiVuotiIds.h"

namespace hubbatches {

IMPLEMENT_DYNCREATE(CResoClientiVuotiTabDlg, CTabDialog)

CResoClientiVuotiTabDlg::CResoClientiVuotiTabDlg()
    : CTabDialog("ResoClientiVuotiTab", IDD_RESO_CLIENTI_VUOTI_TAB) {}

void CResoClientiVuotiTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<BDResoClientiVuoti*>(GetUiDocument());
    // The grid needs the rows object as its source, so with another document type, or before the
    // rows exist, the page stays without a grid.
    if (!document || !document->GetDBTSaldoVuoti()) return;
    AddLink(IDC_RESO_BODY, document->GetDBTSaldoVuoti(), RUNTIME_CLASS(CResoClientiVuotiBodyEdit),
            nullptr, "ResoClientiVuotiBody");
}

}  // namespace hubbatches
