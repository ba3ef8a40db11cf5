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
    AddLink(IDC_WR_EMETTI, "Emetti", nullptr, &d->m_Emetti, RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_WR_MOVIMENTA, "Movimenta", nullptr, &d->m_Movimenta, RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_WR_STAMPA, "Stampa", nullptr, &d->m_Stampa, RUNTIME_CLASS(CBoolButton));
}

// The sale runs; the wizard has no page after this one.
int CWizardRizezuduSalesTabDlg::OnWizardNext() {
    if (auto* d = dynamic_cast<BDWizardRizezudu*>(GetUiDocument())) d->EseguiDDT();
    return 0;
}

}  // namespace lendbatches
