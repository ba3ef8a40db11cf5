/*
 * Puts the price list grid on the item's tab. The rows come from the CDItemsPricesPolicies client
 * document, which the page looks up by its runtime class.
 */
#include "erp/items/CItemsPriceListsTabDlg.h"

#include "erp/items/CDItemsPricesPolicies.h"
#include "erp/items/CItemsPriceListsBodyEdit.h"
#include "erp/items/DItems.h"

namespace erp {

IMPLEMENT_DYNCREATE(CItemsPriceListsTabDlg, CTabDialog)

CItemsPriceListsTabDlg::CItemsPriceListsTabDlg()
    : CTabDialog("PriceLists", price_lists_ids::IDD_PRICE_LISTS) {}

void CItemsPriceListsTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<DItems*>(GetUiDocument());
    auto* prices = document ? dynamic_cast<CDItemsPricesPolicies*>(
                                  document->GetClientDoc(RUNTIME_CLASS(CDItemsPricesPolicies)))
                            : nullptr;
    // The slave is null until OnAttachData has succeeded, so a page built earlier, or on an item
    // document without this client document, shows no grid.
    if (!prices || !prices->GetDBTItemsPriceLists()) return;
    AddLink(price_lists_ids::IDC_PRICE_LISTS_GRID, prices->GetDBTItemsPriceLists(),
            RUNTIME_CLASS(CItemsPriceListsBodyEdit), nullptr, "ItemsPriceLists");
}

}  // namespace erp
