/*
 * Binds the goods list held by the sale document to the grid of the wizard's second page, and asks
 * the document's CheckSelezioni whether the page may be left.
 */
#include "rizezudu/batchdocuments/CWizardRizezuduBeniTabDlg.h"

#include "rizezudu/batchdocuments/BDWizardRizezudu.h"
#include "rizezudu/batchdocuments/CWizardRizezuduBodyEdit.h"
#include "rizezudu/batchdocuments/DBTRizezuduList.h"
#include "rizezudu/batchdocuments/LendBatchesIds.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(CWizardRizezuduBeniTabDlg, CWizardTabDialog)

CWizardRizezuduBeniTabDlg::CWizardRizezuduBeniTabDlg()
    : CWizardTabDialog("BeniRizezudu", IDD_WR_GOODS_PAGE) {}

void CWizardRizezuduBeniTabDlg::BuildDataControlLinks() {
    auto* d = dynamic_cast<BDWizardRizezudu*>(GetUiDocument());
    // Without the sale document or its list the page gets no grid.
    if (!d || !d->GetList()) return;
    AddLink(IDC_WR_GRID, d->GetList(), RUNTIME_CLASS(CWizardRizezuduBodyEdit), nullptr,
            "RizezuduList");
}

int CWizardRizezuduBeniTabDlg::OnWizardNext() {
    auto* d = dynamic_cast<BDWizardRizezudu*>(GetUiDocument());
    // A missing document counts as a failed check and gives 1.
    return d && d->CheckSelezioni() ? 0 : 1;
}

}  // namespace lendbatches
