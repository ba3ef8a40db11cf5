/*
 * Builds the wizard out of its five pages and names the one on show. CustomizeTabWizard registers
 * the page classes with their dialog ids, and GetTitle asks the tab manager for the active id and
 * has PageCaption turn it into text.
 */
#include "roviradavorov/batchdocuments/CWizardCargoPlanView.h"

#include "roviradavorov/batchdocuments/CCargoPlanSelectionTabDlg.h"
#include "roviradavorov/batchdocuments/CCargoPlanVehiclesSelectionTabDlg.h"
#include "roviradavorov/batchdocuments/CItemsListTabDlg.h"
#include "roviradavorov/batchdocuments/CVehiclesListTabDlg.h"
#include "roviradavorov/batchdocuments/CWizardCargoPlanTabDlg.h"
#include "roviradavorov/batchdocuments/WizardCargoPlanIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CTabManager.h"

namespace haulbatches {

IMPLEMENT_DYNCREATE(CWizardCargoPlanView, CWizardFormView)

CWizardCargoPlanView::CWizardCargoPlanView()
    : CWizardFormView("WizardCargoPlan", IDD_WIZARD_CARGO_PLAN) {}

// The pages are added in the order in which the wizard goes through them. A page added here also
// needs a case in PageCaption, or its title ends after the dash.
void CWizardCargoPlanView::CustomizeTabWizard(CTabManager* pages) {
    pages->AddDialog(RUNTIME_CLASS(CCargoPlanSelectionTabDlg), IDD_CP_SELECTION_PAGE);
    pages->AddDialog(RUNTIME_CLASS(CCargoPlanVehiclesSelectionTabDlg),
                     IDD_CP_VEHICLE_SELECTION_PAGE);
    pages->AddDialog(RUNTIME_CLASS(CWizardCargoPlanTabDlg), IDD_CP_ORDERS_PAGE);
    pages->AddDialog(RUNTIME_CLASS(CItemsListTabDlg), IDD_CP_ITEMS_PAGE);
    pages->AddDialog(RUNTIME_CLASS(CVehiclesListTabDlg), IDD_CP_VEHICLES_PAGE);
}

std::string CWizardCargoPlanView::PageCaption(UINT pageId) {
    switch (pageId) {
        case IDD_CP_SELECTION_PAGE:
            return _TB("Selezioni");
        case IDD_CP_VEHICLE_SELECTION_PAGE:
            return _TB("Seleziona Automezzo");
        case IDD_CP_ORDERS_PAGE:
            return _TB("Lista Ordini da Cliente");
        case IDD_CP_ITEMS_PAGE:
            return _TB("Lista Articoli");
        case IDD_CP_VEHICLES_PAGE:
            return _TB("Lista Automezzi Caricati");
        default:
            return {};
    }
}

std::string CWizardCargoPlanView::GetTitle() const {
    const CTabManager* pages = GetPages();
    // Both the tab manager and its active page may be missing, so the id is read further down only
    // when this is true.
    const bool active = pages && pages->GetActiveDlg();
    TB_ASSERT(active, "CWizardCargoPlanView::GetTitle");
    // With the items page active and the texts untranslated this gives "Genera Piano di Carico -
    // Lista Articoli"; with no active page nothing follows the dash.
    return _TB("Genera Piano di Carico") + " - " +
           (active ? PageCaption(pages->GetActiveDialogId()) : std::string());
}

}  // namespace haulbatches
