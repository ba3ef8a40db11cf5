/*
 * Binds the customer and branch of the sale to the wizard's first page, each with its company
 * name. On Next it has the document fill the goods list that the second page shows.
 */
#include "rizezudu/batchdocuments/CWizardRizezuduSelectionsTabDlg.h"

#include "erp/core/HKLCustSupp.h"
#include "erp/core/HKLCustSuppBranches.h"
#include "rizezudu/batchdocuments/BDWizardRizezudu.h"
#include "rizezudu/batchdocuments/LendBatchesIds.h"
#include "tbgenlib/ParsedControls.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(CWizardRizezuduSelectionsTabDlg, CWizardTabDialog)

CWizardRizezuduSelectionsTabDlg::CWizardRizezuduSelectionsTabDlg()
    : CWizardTabDialog("Selections", IDD_WR_SELECTIONS_PAGE) {}

void CWizardRizezuduSelectionsTabDlg::BuildDataControlLinks() {
    auto* d = dynamic_cast<BDWizardRizezudu*>(GetUiDocument());
    // The company name below is read from the customer lookup's record, so without that lookup no
    // link is made.
    if (!d || !d->GetHKLCliente()) return;
    AddLink(IDC_WR_CLIENTE, "Cliente", nullptr, &d->m_Cliente, RUNTIME_CLASS(CStrEdit),
            d->GetHKLCliente(), 0);
    // The name is bound to the lookup's record, not to a field of the document, so it shows
    // whatever record the lookup holds.
    AddLink(IDC_WR_COMPNAME, "CompName", nullptr, &d->GetHKLCliente()->GetRecord()->CompanyName,
            RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_WR_SEDE, "Sede", nullptr, &d->m_Sede, RUNTIME_CLASS(CStrEdit), d->GetHKLSede(), 0);
    AddLink(IDC_WR_BRANCH_COMPNAME, "BranchCompName", nullptr,
            &d->GetHKLSede()->GetRecord()->CompanyName, RUNTIME_CLASS(CStrStatic));
}

// The goods are listed on the way to the next page: with none, the wizard stays.
int CWizardRizezuduSelectionsTabDlg::OnWizardNext() {
    auto* d = dynamic_cast<BDWizardRizezudu*>(GetUiDocument());
    return d && d->RiempiListaRizezudu() ? 0 : 1;
}

}  // namespace lendbatches
