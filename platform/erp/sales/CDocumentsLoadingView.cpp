/*
 * Binds a loading form's customer, target and list of documents to the window, asking the form for
 * whatever differs between one form and another.
 */
#include "erp/sales/CDocumentsLoadingView.h"

#include "erp/sales/CLoadableDocumentsBodyEdit.h"
#include "erp/sales/DBTLoadableDocuments.h"
#include "erp/sales/FDDocumentsLoading.h"
#include "erp/sales/SalesBatchIds.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CDocumentsLoadingView, CMasterFormView)

CDocumentsLoadingView::CDocumentsLoadingView()
    : CMasterFormView("CDocumentsLoadingView", ids::DocumentsLoadingForm) {}

void CDocumentsLoadingView::BuildDataControlLinks() {
    auto* form = GetDocumentAs<FDDocumentsLoading>();
    if (!form) return;
    // The link's name comes from the form, while the field behind it is the same Customer member
    // for every form.
    AddLink(ids::DocumentsLoadingCustomer, form->GetPartyName(), nullptr, &form->Customer,
            RUNTIME_CLASS(CStrEdit));
    AddLink(ids::DocumentsLoadingTarget, "Target", nullptr, &form->TargetName,
            RUNTIME_CLASS(CStrEdit));
    AddLink(ids::DocumentsLoadingTargetId, "TargetId", nullptr, &form->TargetId,
            RUNTIME_CLASS(CLongEdit));
    // The grid is linked to the list of documents as a whole, not to a single value.
    AddLink(ids::DocumentsLoadingGrid, form->GetDocumentsDBT(),
            RUNTIME_CLASS(CLoadableDocumentsBodyEdit), nullptr, "LoadableDocuments");
}

}  // namespace erp
