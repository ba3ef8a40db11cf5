/*
 * Binds the fulfilment form to the batch document behind it: three fields to fill in and the grid
 * of orders.
 */
#include "erp/sales/CSaleOrdersFulfilmentView.h"

#include "erp/sales/BDSaleOrdersFulfilment.h"
#include "erp/sales/CLoadableDocumentsBodyEdit.h"
#include "erp/sales/DBTLoadableDocuments.h"
#include "erp/sales/SalesBatchIds.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CSaleOrdersFulfilmentView, CMasterFormView)

CSaleOrdersFulfilmentView::CSaleOrdersFulfilmentView()
    : CMasterFormView("CSaleOrdersFulfilmentView", ids::SaleOrdersFulfilmentForm) {}

void CSaleOrdersFulfilmentView::BuildDataControlLinks() {
    auto* batch = GetDocumentAs<BDSaleOrdersFulfilment>();
    if (!batch) return;
    // These three fields are members of the batch and not of a table record, hence the null record
    // in each link.
    AddLink(ids::SaleOrdersFulfilmentCustomer, "Customer", nullptr, &batch->Customer,
            RUNTIME_CLASS(CStrEdit));
    AddLink(ids::SaleOrdersFulfilmentDocDate, "DocumentDate", nullptr, &batch->DocumentDate,
            RUNTIME_CLASS(CDateEdit));
    AddLink(ids::SaleOrdersFulfilmentReason, "InventoryReason", nullptr, &batch->InventoryReason,
            RUNTIME_CLASS(CStrEdit));
    // The grid gets its columns only if this block is a DBTLoadableDocuments, the class its
    // Customize casts to.
    AddLink(ids::SaleOrdersFulfilmentGrid, batch->GetOrdersDBT(),
            RUNTIME_CLASS(CLoadableDocumentsBodyEdit), nullptr, "Orders");
}

}  // namespace erp
