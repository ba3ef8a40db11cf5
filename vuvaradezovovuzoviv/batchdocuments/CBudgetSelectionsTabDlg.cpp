/*
 * Links the wizard's selection page to the fields of BDEndYearBudget and starts the computation
 * when the user moves on. The page keeps no values of its own: the controls work on the document's
 * members, which ReadDefaults sets up once the links exist. Next then calls CalcolaBudget on the
 * same document, and its result decides whether the wizard advances.
 */
#include "vuvaradezovovuzoviv/batchdocuments/CBudgetSelectionsTabDlg.h"

#include "erp/core/HKLCompanyFiscalYears.h"
#include "erp/core/HKLCustSupp.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CFiscalYearCombo.h"
#include "tbgenlib/ParsedControls.h"
#include "vuvaradezovovuzoviv/batchdocuments/BDEndYearBudget.h"
#include "vuvaradezovovuzoviv/batchdocuments/PactBatchesIds.h"

namespace pactbatches {

IMPLEMENT_DYNCREATE(CBudgetSelectionsTabDlg, CWizardTabDialog)

CBudgetSelectionsTabDlg::CBudgetSelectionsTabDlg()
    : CWizardTabDialog("Selections", IDD_BUDGET_SELECTIONS_PAGE) {}

// With a document of another type the page stays without links. Otherwise the document must have
// created its customer lookups already, because their records are dereferenced here without a
// check.
void CBudgetSelectionsTabDlg::BuildDataControlLinks() {
    auto* d = dynamic_cast<BDEndYearBudget*>(GetUiDocument());
    if (!d) return;
    AddLink(IDC_BUDGET_START_DATE, "StartDate", nullptr, &d->StartDate, RUNTIME_CLASS(CDateEdit));
    AddLink(IDC_BUDGET_ENDING_DATE, "Endingdate", nullptr, &d->Endingdate,
            RUNTIME_CLASS(CDateEdit));
    // The combo gets the document's year lookup as well as the field, so the choice of years and
    // the stored value both belong to the document.
    AddLink(IDC_BUDGET_YEAR, "year", nullptr, &d->year, RUNTIME_CLASS(CFiscalYearCombo),
            d->GetHKLYear());
    AddLink(IDC_BUDGET_ALL_CUSTOMER, "AllCustomer", nullptr, &d->AllCustomer,
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_BUDGET_CUSTOMER_SEL, "CustomerSel", nullptr, &d->CustomerSel,
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_BUDGET_FROM_CUSTOMER, "FromCustomer", nullptr, &d->FromCustomer,
            RUNTIME_CLASS(CStrEdit), d->GetHKLFromCustomer());
    // The name is linked to the record inside the lookup, not to a field of the document, so it
    // shows what the lookup has read for the code. The lookup must keep the same record while the
    // page is linked to it.
    AddLink(IDC_BUDGET_FROM_NAME, "FromCustomerCompName", nullptr,
            &d->GetHKLFromCustomer()->GetRecord()->CompanyName, RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_BUDGET_TO_CUSTOMER, "ToCustomer", nullptr, &d->ToCustomer, RUNTIME_CLASS(CStrEdit),
            d->GetHKLToCustomer());
    AddLink(IDC_BUDGET_TO_NAME, "FToCustomerCompName", nullptr,
            &d->GetHKLToCustomer()->GetRecord()->CompanyName, RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_BUDGET_NO_ACCISA, "NoAccisa", nullptr, &d->NoAccisa, RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_BUDGET_SCONTO_FINALE, "ScontoFinale)", nullptr, &d->ScontoFinale,
            RUNTIME_CLASS(CBoolButton));
    // The credit notes start from the module's parameters.
    d->ReadDefaults();
}

// The list is computed on the way to the next page: a refused computation keeps the wizard.
int CBudgetSelectionsTabDlg::OnWizardNext() {
    // 0 lets the wizard go on and 1 holds it on this page. A missing document gives 1 too, without
    // any computation.
    auto* d = dynamic_cast<BDEndYearBudget*>(GetUiDocument());
    return d && d->CalcolaBudget() ? 0 : 1;
}

}  // namespace pactbatches
