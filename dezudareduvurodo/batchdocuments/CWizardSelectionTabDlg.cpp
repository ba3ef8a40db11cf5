/*
 * Links the wizard's opening choices to the fields of BDWizardCreaCommPlan and has the document
 * check them on Next. The controls write straight into the document, so the later pages work on
 * the same values without any passing on from here.
 */
#include "dezudareduvurodo/batchdocuments/CWizardSelectionTabDlg.h"

#include "dezudareduvurodo/batchdocuments/BDWizardCreaCommPlan.h"
#include "dezudareduvurodo/batchdocuments/DBTCommPlanDetail.h"
#include "dezudareduvurodo/batchdocuments/DBTGenericDiscount.h"
#include "dezudareduvurodo/batchdocuments/TradeBatchesIds.h"
#include "erp/core/HKLCompanyFiscalYears.h"
#include "erp/core/HKLCustSupp.h"
#include "erp/core/TCustSupp.h"
#include "tbgenlib/CFiscalYearCombo.h"
#include "tbgenlib/ParsedControls.h"

namespace tradebatches {

IMPLEMENT_DYNCREATE(CWizardSelectionTabDlg, CWizardTabDialog)

CWizardSelectionTabDlg::CWizardSelectionTabDlg()
    : CWizardTabDialog("Selections", IDD_WCP_SELECTIONS_PAGE) {}

void CWizardSelectionTabDlg::BuildDataControlLinks() {
    auto* d = dynamic_cast<BDWizardCreaCommPlan*>(GetUiDocument());
    // A document without its item list gets no links at all, and the page stays unbound.
    if (!d || !d->GetItemsList()) return;
    AddLink(IDC_WCP_INVOICE, "InvoiceDiscount", nullptr, &d->InvoiceDiscount,
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_WCP_ADMIN, "AdminDiscount", nullptr, &d->AdminDiscount, RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_WCP_COMM, "CommDiscount", nullptr, &d->CommDiscount, RUNTIME_CLASS(CBoolButton));
    // The years offered by the combo come from the document's fiscal year hotlink.
    AddLink(IDC_WCP_YEAR, "FiscalYear", nullptr, &d->FiscalYear, RUNTIME_CLASS(CFiscalYearCombo),
            d->GetHKLYears());
    AddLink(IDC_WCP_START, "Startingdate", nullptr, &d->Startingdate, RUNTIME_CLASS(CDateEdit));
    AddLink(IDC_WCP_END, "Endingdate", nullptr, &d->Endingdate, RUNTIME_CLASS(CDateEdit));
    AddLink(IDC_WCP_SUPPLIER, "Supplier", nullptr, &d->Supplier, RUNTIME_CLASS(CStrEdit),
            d->GetHKLSupplier());
    // The company name belongs to the record of the supplier hotlink, so the link takes that
    // record along with the field. The hotlink must therefore exist by the time the page is
    // linked.
    erp::TCustSupp* supplier = d->GetHKLSupplier()->GetRecord();
    AddLink(IDC_WCP_COMPNAME, "CompName", supplier, &supplier->CompanyName,
            RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_WCP_MODIFY, "ModifyDiscount", nullptr, &d->ModifyDiscount,
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_WCP_COPY, "CopyDiscount", nullptr, &d->CopyDiscount, RUNTIME_CLASS(CBoolButton));
}

int CWizardSelectionTabDlg::OnWizardNext() {
    auto* d = dynamic_cast<BDWizardCreaCommPlan*>(GetUiDocument());
    // ChecksTabMain judges the choices as a whole; 0 is returned only when it accepts them.
    return d && d->ChecksTabMain() ? 0 : 1;
}

int CWizardSelectionTabDlg::OnWizardBack() {
    auto* d = dynamic_cast<BDWizardCreaCommPlan*>(GetUiDocument());
    if (!d || d->IsDone()) return 1;

    // Unlike Back on the other pages, nothing in the document is cleared here.
    return 0;
}

}  // namespace tradebatches
