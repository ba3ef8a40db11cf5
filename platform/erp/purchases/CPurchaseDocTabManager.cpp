/*
 * Gives the window of a purchase document its fixed tabs: lines, other data and shipping. The
 * payment schedule's client document adds its tab to this manager by the manager's name.
 */
#include "erp/purchases/CPurchaseDocTabManager.h"

#include "erp/purchases/CPurchaseDocHostTabDlg.h"
#include "erp/purchases/CPurchaseDocLinesTabDlg.h"
#include "erp/purchases/CPurchaseDocShippingTabDlg.h"
#include "erp/purchases/PurchasesControlIds.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPurchaseDocTabManager, CTabManager)

void CPurchaseDocTabManager::Customize() {
    // The lines are added first, ahead of the other two.
    AddDialog(RUNTIME_CLASS(CPurchaseDocLinesTabDlg), purchases_ids::IDD_PD_LINES_TAB);
    AddDialog(RUNTIME_CLASS(CPurchaseDocHostTabDlg), purchases_ids::IDD_PD_OTHER_TAB);
    AddDialog(RUNTIME_CLASS(CPurchaseDocShippingTabDlg), purchases_ids::IDD_PD_SHIPPING_TAB);
}

}  // namespace erp
