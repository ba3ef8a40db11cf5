/*
 * Offers the bills of lading not yet summarised and, before any line is copied, records the whole
 * offer on the target purchase document. Copying the lines is left to the base form.
 */
#include "erp/purchases/FDBillOfLadingToInvoiceLoading.h"

#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/sales/DBTLoadableDocuments.h"
#include "erp/sales/TLoadableDocument.h"

namespace erp {

IMPLEMENT_DYNCREATE(FDBillOfLadingToInvoiceLoading, FDPurchaseDocsLoading)

namespace {
constexpr FDDocumentsLoading::Target kFDBillOfLadingToInvoiceLoadingTargets[] = {
    {"Invoice", "ERP.Purchases.Documents.Invoice", "DPurchaseInvoice"},
};
}  // namespace

FDBillOfLadingToInvoiceLoading::FDBillOfLadingToInvoiceLoading()
    : FDPurchaseDocsLoading(enums::PurchaseDocBillOfLading, true,
                            kFDBillOfLadingToInvoiceLoadingTargets) {
    SetFormTitle("Bills of lading to invoice");
}

bool FDBillOfLadingToInvoiceLoading::BeforeLoading() {
    auto* target = dynamic_cast<DPurchaseDoc*>(GetAttachedDocument());
    if (!target) {
        Refuse("Il documento di destinazione non è un documento di acquisto");
        return false;
    }
    std::vector<PurchaseMultipleFulfilment::Row> rows;
    const DBTLoadableDocuments* documents = GetDocumentsDBT();
    // Unticked bills go in too, with their tick off: three bills offered and one ticked make three
    // rows. Without a list, Fill gets no rows.
    for (int row = 0; documents && row < documents->GetSize(); ++row) {
        const TLoadableDocument& document = *documents->GetDocument(row);
        rows.push_back({document.l_Selected, document.l_DocId, GetSourceType()});
    }
    target->GetMultipleFulfilment().Fill(std::move(rows));
    return true;
}

}  // namespace erp
