/*
 * Places the grid of purchase bar codes on the item's tab and gives it the rows held by the DItems
 * document.
 */
#include "erp/items/CPurchaseBarCodesTabDialog.h"

#include "erp/items/CPurchaseBarCodesBodyEdit.h"
#include "erp/items/DItems.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPurchaseBarCodesTabDialog, CTabDialog)

CPurchaseBarCodesTabDialog::CPurchaseBarCodesTabDialog()
    : CTabDialog("PurchaseBarCodes", items_ids::IDD_PURCHASE_BAR_CODES) {}

void CPurchaseBarCodesTabDialog::BuildDataControlLinks() {
    auto* document = dynamic_cast<DItems*>(GetUiDocument());
    // The rows come from DItems itself, so under another document the grid is not linked.
    if (!document) return;
    AddLink(items_ids::IDC_PURCHASE_BAR_CODES_GRID, document->GetPurchaseBarCodeDBT(),
            RUNTIME_CLASS(CPurchaseBarCodesBodyEdit), nullptr, "PurchaseBarCodes");
}

}  // namespace erp
