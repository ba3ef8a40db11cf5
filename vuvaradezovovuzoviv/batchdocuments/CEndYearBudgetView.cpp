/*
 * Puts together the year-end budget wizard from its three pages and composes the window title. The
 * pages share the document and not this view: the first computes the list, the second shows it and
 * the third makes the credit notes.
 */
#include "vuvaradezovovuzoviv/batchdocuments/CEndYearBudgetView.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CTabManager.h"
#include "vuvaradezovovuzoviv/batchdocuments/CBudgetSelectionsTabDlg.h"
#include "vuvaradezovovuzoviv/batchdocuments/CEndYearBudgetTabDlg.h"
#include "vuvaradezovovuzoviv/batchdocuments/CEndYearExecuteTabDlg.h"
#include "vuvaradezovovuzoviv/batchdocuments/PactBatchesIds.h"

namespace pactbatches {

IMPLEMENT_DYNCREATE(CEndYearBudgetView, CWizardFormView)

CEndYearBudgetView::CEndYearBudgetView() : CWizardFormView("EndYearBudget", IDD_END_YEAR_BUDGET) {}

// The order of the calls is the order of the pages, and it matters: the list is filled when the
// selections page is left.
void CEndYearBudgetView::CustomizeTabWizard(CTabManager* pages) {
    if (!TB_ASSERT(pages, "0")) return;
    pages->AddDialog(RUNTIME_CLASS(CBudgetSelectionsTabDlg), IDD_BUDGET_SELECTIONS_PAGE);
    pages->AddDialog(RUNTIME_CLASS(CEndYearBudgetTabDlg), IDD_BUDGET_LIST_PAGE);
    pages->AddDialog(RUNTIME_CLASS(CEndYearExecuteTabDlg), IDD_BUDGET_EXECUTE_PAGE);
}

// An id that is not one of the three pages gives an empty caption.
std::string CEndYearBudgetView::PageCaption(UINT pageId) {
    switch (pageId) {
        case IDD_BUDGET_SELECTIONS_PAGE:
            return _TB("Selezioni");
        case IDD_BUDGET_LIST_PAGE:
            return _TB("Elenco Budget");
        case IDD_BUDGET_EXECUTE_PAGE:
            return _TB("Esegui Documenti");
        default:
            return {};
    }
}

std::string CEndYearBudgetView::GetTitle() const {
    const CTabManager* pages = GetPages();
    // Worked out once, as it also guards the use of pages below. On the list page the title is
    // "Genera Budget di fine anno - Elenco Budget"; with no active page the assertion reports it
    // and the title ends after the dash.
    const bool active = pages && pages->GetActiveDlg();
    TB_ASSERT(active, "0");
    return _TB("Genera Budget di fine anno") + " - " +
           (active ? PageCaption(pages->GetActiveDialogId()) : std::string());
}

}  // namespace pactbatches
