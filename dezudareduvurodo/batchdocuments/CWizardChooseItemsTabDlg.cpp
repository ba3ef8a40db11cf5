/*
 * Links the item choice page to BDWizardCreaCommPlan and hands its Back and Next to that document.
 * The page keeps no state: each handler fetches the document again and answers 0 when the step
 * succeeds, 1 when it is refused.
 */
#include "dezudareduvurodo/batchdocuments/CWizardChooseItemsTabDlg.h"

#include "dezudareduvurodo/batchdocuments/BDWizardCreaCommPlan.h"
#include "dezudareduvurodo/batchdocuments/DBTCommPlanDetail.h"
#include "dezudareduvurodo/batchdocuments/DBTGenericDiscount.h"
#include "dezudareduvurodo/batchdocuments/TradeBatchesIds.h"
#include "erp/items/CCategoriesTabManager.h"
#include "erp/items/MultiSelectionItemsIds.h"
#include "tbgenlib/ParsedControls.h"

namespace tradebatches {

IMPLEMENT_DYNCREATE(CWizardChooseItemsTabDlg, CWizardTabDialog)

CWizardChooseItemsTabDlg::CWizardChooseItemsTabDlg()
    : CWizardTabDialog("ChooseItems", IDD_WCP_CHOOSE_ITEMS_PAGE) {}

void CWizardChooseItemsTabDlg::BuildDataControlLinks() {
    auto* d = dynamic_cast<BDWizardCreaCommPlan*>(GetUiDocument());
    if (!d || !d->GetItemsList()) return;
    AddLink(erp::msi_ids::IDC_MSI_ALL, "Tutti", nullptr, &d->m_AllItems,
            RUNTIME_CLASS(CBoolButton));
    // The category tabs and their ids come from the shared multi-selection of erp/items, not from
    // this wizard's ids.
    AddTabManager(erp::msi_ids::IDC_MSI_CATEGORIES, RUNTIME_CLASS(erp::CCategoriesTabManager),
                  "Categories");
}

int CWizardChooseItemsTabDlg::OnWizardNext() {
    auto* d = dynamic_cast<BDWizardCreaCommPlan*>(GetUiDocument());
    return d && d->CheckChooseItemsPage() ? 0 : 1;
}

int CWizardChooseItemsTabDlg::OnWizardBack() {
    auto* d = dynamic_cast<BDWizardCreaCommPlan*>(GetUiDocument());
    // Once the document is done, Back is refused before the choices are touched.
    if (!d || d->IsDone()) return 1;
    d->ResetChoices();
    return 0;
}

}  // namespace tradebatches
