/*
 * Adds a supplier field to the loading form's window: the base class links its controls first,
 * then the supplier is bound to the document's own member, with no record.
 */
#include "erp/purchases/CSaleToPurchaseOrderLoadingView.h"

#include "erp/purchases/FDSaleToPurchaseOrderLoading.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CSaleToPurchaseOrderLoadingView, CDocumentsLoadingView)

void CSaleToPurchaseOrderLoadingView::BuildDataControlLinks() {
    CDocumentsLoadingView::BuildDataControlLinks();
    if (auto* form = GetDocumentAs<FDSaleToPurchaseOrderLoading>())
        AddLink(IDC_SUPPLIER, "Supplier", nullptr, &form->Supplier, RUNTIME_CLASS(CStrEdit));
}

}  // namespace erp
