/*
 * Binds the purchase order's header fields to the window's controls, then adds the tab manager
 * that carries the lines. Each link joins a control id, a name made from the header's table and
 * column, the field's address in the document's record and the class of the control.
 */
#include "erp/purchases/CPurchaseOrderView.h"

#include <string>

#include "erp/core/HKLCustSupp.h"
#include "erp/purchases/CPurchaseOrderTabManager.h"
#include "erp/purchases/DPurchaseOrder.h"
#include "erp/purchases/PurchaseOrderIds.h"
#include "erp/purchases/TPurchaseOrder.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPurchaseOrderView, CMasterFormView)

void CPurchaseOrderView::BuildDataControlLinks() {
    using namespace purchase_order_ids;
    DPurchaseOrder* document = GetDocumentAs<DPurchaseOrder>();
    TPurchaseOrder* h = document ? document->GetHeader() : nullptr;
    // Without a document or a header record there is nothing to bind, so the tab manager is not
    // added either.
    if (!h) return;
    const std::string table = h->GetTableName() + "_";
    AddLink(IDC_PO_ID, table + "PurchaseOrdId", h, &h->PurchaseOrdId, RUNTIME_CLASS(CLongEdit));
    AddLink(IDC_PO_NUMBER, table + "OrderNo", h, &h->OrderNo, RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_PO_DATE, table + "OrderDate", h, &h->OrderDate, RUNTIME_CLASS(CDateEdit));
    AddLink(IDC_PO_SUPPLIER, table + "Supplier", h, &h->Supplier, RUNTIME_CLASS(CStrEdit),
            document->GetSupplierLink());
    AddLink(IDC_PO_TAXABLE_AMOUNT, table + "TaxableAmount", h, &h->TaxableAmount,
            RUNTIME_CLASS(CMoneyStatic));
    AddTabManager(IDC_PO_TAB_MANAGER, RUNTIME_CLASS(CPurchaseOrderTabManager),
                  "CPurchaseOrderTabManager");
}

}  // namespace erp
