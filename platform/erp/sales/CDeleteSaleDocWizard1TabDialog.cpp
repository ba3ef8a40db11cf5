/*
 * Fills the wizard's first page from the batch's own list of selectable types, one check button
 * per entry.
 */
#include "erp/sales/CDeleteSaleDocWizard1TabDialog.h"

#include "erp/sales/BDSalesDocDeleting.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CDeleteSaleDocWizard1TabDialog, CTabDialog)

CDeleteSaleDocWizard1TabDialog::CDeleteSaleDocWizard1TabDialog()
    : CTabDialog("Selection", ids::DeleteSaleDocWizardPage1) {}

void CDeleteSaleDocWizard1TabDialog::BuildDataControlLinks() {
    auto* batch = dynamic_cast<BDSalesDocDeleting*>(GetUiDocument());
    if (!batch) return;
    UINT id = ids::DeleteSaleDocWizardSelection;
    // The entry's pointer to member picks the flag in this batch; ids follow the list's order, so
    // reordering it renumbers the buttons.
    for (const auto& type : BDSalesDocDeleting::GetSelectableTypes())
        AddLink(id++, type.name, nullptr, &(batch->*type.selected), RUNTIME_CLASS(CBoolButton));
}

}  // namespace erp
