/*
 * Puts the goods-line grid on its wizard page by linking the document's items list to a
 * CItemsListBodyEdit. If the document is of another type or has no items list, the page is left
 * without links.
 */
#include "roviradavorov/batchdocuments/CItemsListTabDlg.h"

#include "roviradavorov/batchdocuments/BDWizardCargoPlan.h"
#include "roviradavorov/batchdocuments/CItemsListBodyEdit.h"
#include "roviradavorov/batchdocuments/WizardCargoPlanIds.h"

namespace haulbatches {

IMPLEMENT_DYNCREATE(CItemsListTabDlg, CWizardTabDialog)

CItemsListTabDlg::CItemsListTabDlg() : CWizardTabDialog("ItemsList", IDD_CP_ITEMS_PAGE) {}

void CItemsListTabDlg::BuildDataControlLinks() {
    auto* d = dynamic_cast<BDWizardCargoPlan*>(GetUiDocument());
    if (!d || !d->GetItemsList()) return;
    AddLink(IDC_CP_ITEMS_GRID, d->GetItemsList(), RUNTIME_CLASS(CItemsListBodyEdit), nullptr,
            "ItemsListBody");
}

}  // namespace haulbatches
