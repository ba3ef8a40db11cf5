/*
 * Puts the order lines' grid on its tab, over the line table of the purchase order shown in the
 * window.
 */
#include "erp/purchases/CPurchaseOrderLinesTabDlg.h"

#include "erp/purchases/CPurchaseOrderBodyEditRows.h"
#include "erp/purchases/DBTPurchaseOrdDetails.h"
#include "erp/purchases/DPurchaseOrder.h"
#include "erp/purchases/PurchaseOrderIds.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPurchaseOrderLinesTabDlg, CTabDialog)

CPurchaseOrderLinesTabDlg::CPurchaseOrderLinesTabDlg()
    : CTabDialog("Lines", purchase_order_ids::IDD_PO_LINES_TAB) {}

void CPurchaseOrderLinesTabDlg::BuildDataControlLinks() {
    // With any other document the tab gets no grid. The grid's name is the one libraries use to
    // add columns.
    if (DPurchaseOrder* document = GetDocumentAs<DPurchaseOrder>())
        AddLink(purchase_order_ids::IDC_PO_LINES, document->GetLinesDBT(),
                RUNTIME_CLASS(CPurchaseOrderBodyEditRows), nullptr, "CPurchaseOrderBodyEditRows");
}

}  // namespace erp
