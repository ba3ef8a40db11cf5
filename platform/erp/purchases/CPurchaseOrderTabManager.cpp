/*
 * Registers the lines dialog with the purchase order's tab manager, passing its runtime class and
 * the tab's resource id.
 */
#include "erp/purchases/CPurchaseOrderTabManager.h"

#include "erp/purchases/CPurchaseOrderLinesTabDlg.h"
#include "erp/purchases/PurchaseOrderIds.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPurchaseOrderTabManager, CTabManager)

void CPurchaseOrderTabManager::Customize() {
    AddDialog(RUNTIME_CLASS(CPurchaseOrderLinesTabDlg), purchase_order_ids::IDD_PO_LINES_TAB);
}

}  // namespace erp
