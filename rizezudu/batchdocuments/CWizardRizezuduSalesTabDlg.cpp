/*
 * Binds the three options of the sale to their buttons on the wizard's last page and starts the
 * sale from its Next.
 */
#include "rizezudu/batchdocuments/CWizardRizezuduSalesTabDlg.h"

#include "rizezudu/batchdocuments/BDWizardRizezudu.h"
#include "rizezudu/batchdocuments/LendBatchesIds.h"
#include "tbgenlib/ParsedControls.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(CWizardRizezuduSalesTabDlg, CWizardTabDialog)

CWizardRizezuduSalesTabDlg::CWizardRizezuduSalesTabDlg()
    : CWizardTabDialog("Sales", IDD_WR_SALES_PAGE) {}

void CWizardRizezuduSalesTabDlg::BuildDataControlLinks() {
    auto* d = dynamic_cast<BDWizardRizezudu*>(GetUiDocument());
    if (!d) return;
    // Each button works on the document's own flag, so OnWizardNext has no choices to hand over
    // when it calls EseguiDDT.
    AddLink(IDC_WR_EMETTI, "Emetti", nullptr, &d->m_Emetti, RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_WR_MOVIMENTA, "Movimenta", nullptr, &d->m_Movimenta, RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_WR_STAMPA, "Stampa", nullptr, &d->m_Stampa, RUNTIME_CLASS(CBoolButton));
}

// The sale runs; a sale that stored nothing keeps the page, with the goods as they were.
int CWizardRizezuduSalesTabDlg::OnWizardNext() {
    auto* d = dynamic_cast<BDWizardRizezudu*>(GetUiDocument());
    // True from EseguiDDT gives 0; false, or no sale document, gives 1.
    return d && d->EseguiDDT() ? 0 : 1;
}

}  // namespace lendbatches
