/*
 * Supplies the selections page to the tab control and passes a request to register the selections
 * on to the document behind the parent form.
 */
#include "erp/items/CCategoriesTabManager.h"

#include "erp/items/CCategoriesSelectionsTabDlg.h"
#include "erp/items/DMultiSelectionItems.h"
#include "erp/items/MultiSelectionItemsIds.h"
#include "tbgenlib/CParsedForm.h"

namespace erp {

IMPLEMENT_DYNCREATE(CCategoriesTabManager, CTabManager)

void CCategoriesTabManager::Customize() {
    AddDialog(RUNTIME_CLASS(CCategoriesSelectionsTabDlg), msi_ids::IDD_MSI_SELECTIONS);
}

// Without a parent form, or with another type of document, nothing is registered and the caller
// gets no sign of it.
void CCategoriesTabManager::RegisterSelections() {
    CParsedForm* form = GetParentForm();
    if (auto* document =
            form ? dynamic_cast<DMultiSelectionItems*>(form->GetUiDocument()) : nullptr)
        document->RegisterSelections();
}

}  // namespace erp
