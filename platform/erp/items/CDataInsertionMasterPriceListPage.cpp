/*
 * Links the wizard page that chooses the item range and the price list to the members of
 * PriceListsWizard. The values are kept in the wizard document, where the other pages' fields live
 * too.
 */
#include "erp/items/CDataInsertionMasterPriceListPage.h"

#include "erp/items/PriceListsWizard.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CDataInsertionMasterPriceListPage, CTabDialog)

CDataInsertionMasterPriceListPage::CDataInsertionMasterPriceListPage()
    : CTabDialog("Selection", price_wizard_ids::IDD_SELECTION) {}

void CDataInsertionMasterPriceListPage::BuildDataControlLinks() {
    auto* wizard = dynamic_cast<PriceListsWizard*>(GetUiDocument());
    // Under any other document the page gets no links, since there are no wizard members to point
    // at.
    if (!wizard) return;
    AddLink(price_wizard_ids::IDC_ITEM_FROM, "ItemFrom", nullptr, &wizard->ItemFrom,
            RUNTIME_CLASS(CStrEdit));
    AddLink(price_wizard_ids::IDC_ITEM_TO, "ItemTo", nullptr, &wizard->ItemTo,
            RUNTIME_CLASS(CStrEdit));
    AddLink(price_wizard_ids::IDC_PRICE_LIST, "PriceList", nullptr, &wizard->PriceList,
            RUNTIME_CLASS(CStrEdit));
}

}  // namespace erp
