/*
 * Fills the first wizard page with one check box for each kind of document that can be deleted.
 * The list comes from the batch document, and each box writes straight into that document's own
 * flag.
 */
#include "erp/purchases/CDeletePurchaseDocWizard1TabDialog.h"

#include "erp/purchases/BDPurchasesDocDeleting.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CDeletePurchaseDocWizard1TabDialog, CTabDialog)

CDeletePurchaseDocWizard1TabDialog::CDeletePurchaseDocWizard1TabDialog()
    : CTabDialog("Selection", ids::DeletePurchaseDocWizardPage1) {}

void CDeletePurchaseDocWizard1TabDialog::BuildDataControlLinks() {
    auto* batch = dynamic_cast<BDPurchasesDocDeleting*>(GetUiDocument());
    if (!batch) return;
    // Control ids run on from this one in list order, so reordering the kinds changes the id each
    // box gets.
    UINT id = ids::DeletePurchaseDocWizardSelection;
    for (const auto& kind : BDPurchasesDocDeleting::GetSelectableKinds())
        AddLink(id++, kind.name, nullptr, &(batch->*kind.selected), RUNTIME_CLASS(CBoolButton));
}

}  // namespace erp
