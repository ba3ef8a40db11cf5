#include "roviradavorov/batchdocuments/CWizardCargoPlanView.h"

#include "roviradavorov/batchdocuments/CCargoPlanSelectionTabDlg.h"
#include "roviradavorov/batchdocuments/CCargoPlanVehiclesSelectionTabDlg.h"
#include "roviradavorov/batchdocuments/CItemsListTabDlg.h"
#include "roviradavorov/batchdocuments/CVehiclesListTabDlg.h"
#include "roviradavorov/batchdocuments/CWizardCargoPlanTabDlg.h"
#include "roviradavorov/batchdocuments/WizardCargoPlanIds.h"
#include "tbgenlib/CTabManager.h"

namespace haulbatches {

IMPLEMENT_DYNCREATE(CWizardCargoPlanView, CWizardFormView)

CWizardCargoPlanView::CWizardCargoPlanView()
    : CWizardFormView("WizardCargoPlan", IDD_WIZARD_CARGO_PLAN) {}

void CWizardCargoPlanView::CustomizeTabWizard(CTabManager* pages) {
    pages->AddDialog(RUNTIME_CLASS(CCargoPlanSelectionTabDlg), IDD_CP_SELECTION_PAGE);
    pages->AddDialog(RUNTIME_CLASS(CCargoPlanVehiclesSelectionTabDlg),
                     IDD_CP_VEHICLE_SELECTION_PAGE);
    pages->AddDialog(RUNTIME_CLASS(CWizardCargoPlanTabDlg), IDD_CP_ORDERS_PAGE);
    pages->AddDialog(RUNTIME_CLASS(CItemsListTabDlg), IDD_CP_ITEMS_PAGE);
    pages->AddDialog(RUNTIME_CLASS(CVehiclesListTabDlg), IDD_CP_VEHICLES_PAGE);
}

}  // namespace haulbatches
