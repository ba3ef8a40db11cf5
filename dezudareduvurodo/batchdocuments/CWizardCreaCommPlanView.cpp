/*
 * Assembles the four pages of the plan wizard and composes the window title from the page shown.
 * The page ids tie the parts together: they register the dialogs and select the captions.
 */
#include "dezudareduvurodo/batchdocuments/CWizardCreaCommPlanView.h"

#include "dezudareduvurodo/batchdocuments/CWizardChooseItemsTabDlg.h"
#include "dezudareduvurodo/batchdocuments/CWizardCommPlanTabDlg.h"
#include "dezudareduvurodo/batchdocuments/CWizardItemsListTabDlg.h"
#include "dezudareduvurodo/batchdocuments/CWizardSelectionTabDlg.h"
#include "dezudareduvurodo/batchdocuments/TradeBatchesIds.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CTabManager.h"

namespace tradebatches {

IMPLEMENT_DYNCREATE(CWizardCreaCommPlanView, CWizardFormView)

CWizardCreaCommPlanView::CWizardCreaCommPlanView()
    : CWizardFormView("CreaCommPlan", IDD_WIZARD_COMM_PLAN) {}

// Pages are added in the order the user walks through them. Each id matches the one its dialog
// class passes to its own constructor, so change both together.
void CWizardCreaCommPlanView::CustomizeTabWizard(CTabManager* pages) {
    pages->AddDialog(RUNTIME_CLASS(CWizardSelectionTabDlg), IDD_WCP_SELECTIONS_PAGE);
    pages->AddDialog(RUNTIME_CLASS(CWizardChooseItemsTabDlg), IDD_WCP_CHOOSE_ITEMS_PAGE);
    pages->AddDialog(RUNTIME_CLASS(CWizardItemsListTabDlg), IDD_WCP_ITEMS_LIST_PAGE);
    pages->AddDialog(RUNTIME_CLASS(CWizardCommPlanTabDlg), IDD_WCP_COMM_PLAN_PAGE);
}

std::string CWizardCreaCommPlanView::PageCaption(UINT pageId) {
    switch (pageId) {
        case IDD_WCP_SELECTIONS_PAGE:
            return _TB("Selezioni");
        case IDD_WCP_CHOOSE_ITEMS_PAGE:
            return _TB("Seleziona Articoli");
        case IDD_WCP_ITEMS_LIST_PAGE:
            return _TB("Lista Articoli");
        case IDD_WCP_COMM_PLAN_PAGE:
            return _TB("Piano Commerciale");
        // An id that is not one of the four pages gives an empty caption, not an error.
        default:
            return {};
    }
}

// With the first page active the result is "Generazione Piano Commerciale - Selezioni"; with no
// page manager or no active page it ends after the dash.
std::string CWizardCreaCommPlanView::GetTitle() const {
    const CTabManager* pages = GetPages();
    const bool active = pages && pages->GetActiveDlg();
    return _TB("Generazione Piano Commerciale") + " - " +
           (active ? PageCaption(pages->GetActiveDialogId()) : std::string());
}

}  // namespace tradebatches
