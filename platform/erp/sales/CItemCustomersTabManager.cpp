/*
 * Adds the conditions page, the only one here, under the same id its constructor uses.
 */
#include "erp/sales/CItemCustomersTabManager.h"

#include "erp/sales/CItemCustomersConditionsTabDlg.h"
#include "erp/sales/DItemsCustomers.h"

namespace erp {

using namespace items_customers_ids;

IMPLEMENT_DYNCREATE(CItemCustomersTabManager, CTabManager)

void CItemCustomersTabManager::Customize() {
    AddDialog(RUNTIME_CLASS(CItemCustomersConditionsTabDlg), IDD_CONDITIONS);
}

}  // namespace erp
