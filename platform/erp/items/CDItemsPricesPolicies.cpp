/*
 * Attaches the price list rows to the master item document as a slave and adds their tab to the
 * item tabs.
 */
#include "erp/items/CDItemsPricesPolicies.h"

#include "erp/items/CItemsPriceListsTabDlg.h"

namespace erp {

IMPLEMENT_DYNCREATE(CDItemsPricesPolicies, CClientDoc)

bool CDItemsPricesPolicies::OnAttachData() {
    // Having no master document counts as success; the pointer then stays null, and the tab checks
    // for that.
    if (!GetMasterDocument()) return true;
    auto* dbt = new DBTItemsPriceLists(GetMasterDocument());
    if (!AttachDBTSlave(dbt)) return false;
    m_pDBTItemsPriceLists = dbt;
    return true;
}

void CDItemsPricesPolicies::Customize() {
    AddTabDialog(price_lists_ids::IDD_PRICE_LISTS, RUNTIME_CLASS(CItemsPriceListsTabDlg),
                 "CItemsTabManager");
}

}  // namespace erp
