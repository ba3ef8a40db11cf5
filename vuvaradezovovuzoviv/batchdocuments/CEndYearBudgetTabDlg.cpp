/*
 * Shows the computed budget rows on the wizard's second page, by linking the document's list to
 * its grid.
 */
#include "vuvaradezovovuzoviv/batchdocuments/CEndYearBudgetTabDlg.h"

#include "vuvaradezovovuzoviv/batchdocuments/BDEndYearBudget.h"
#include "vuvaradezovovuzoviv/batchdocuments/CEndYearBudgetBodyEdit.h"
#include "vuvaradezovovuzoviv/batchdocuments/DBTEndYearBudget.h"
#include "vuvaradezovovuzoviv/batchdocuments/PactBatchesIds.h"

namespace pactbatches {

// The wizard view names this page by its runtime class, so it must keep a constructor without
// arguments.
IMPLEMENT_DYNCREATE(CEndYearBudgetTabDlg, CWizardTabDialog)

CEndYearBudgetTabDlg::CEndYearBudgetTabDlg() : CWizardTabDialog("Budget", IDD_BUDGET_LIST_PAGE) {}

void CEndYearBudgetTabDlg::BuildDataControlLinks() {
    auto* d = dynamic_cast<BDEndYearBudget*>(GetUiDocument());
    if (!d) return;
    // The grid expects GetList to give a DBTEndYearBudget; with other rows it has no columns.
    AddLink(IDC_BUDGET_LIST, d->GetList(), RUNTIME_CLASS(CEndYearBudgetBodyEdit), nullptr,
            "BudgetBody");
}

}  // namespace pactbatches
