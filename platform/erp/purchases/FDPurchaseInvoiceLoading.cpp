#include "erp/purchases/FDPurchaseInvoiceLoading.h"

#include "erp/core/HostEnums.h"
#include "erp/purchases/PurchaseDocsLoadingRoad.h"
#include "erp/sales/DBTLoadableDocuments.h"

namespace erp {

IMPLEMENT_DYNCREATE(FDPurchaseInvoiceLoading, FDInvoiceLoading)

namespace {
constexpr FDDocumentsLoading::Target kFDPurchaseInvoiceLoadingTargets[] = {
    {"CreditNote", "ERP.Purchases.Documents.CreditNote", "DCreditNotes"},
};
}  // namespace

FDPurchaseInvoiceLoading::FDPurchaseInvoiceLoading()
    : FDInvoiceLoading(enums::PurchaseDocInvoice, kFDPurchaseInvoiceLoadingTargets) {}

void FDPurchaseInvoiceLoading::ListSourceDocuments() {
    purchase_loading::ListPurchaseDocs(GetReadOnlySqlSession(), GetSourceType(), false, Customer,
                                       GetAttachedDocument(), *GetDocumentsDBT());
}

bool FDPurchaseInvoiceLoading::LoadSourceDocument(long sourceId) {
    int loaded = 0;
    const std::string failure = purchase_loading::LoadPurchaseDocLines(
        GetReadOnlySqlSession(), GetAttachedDocument(), sourceId, loaded);
    CountLoadedLines(loaded);
    if (failure.empty()) return true;
    Refuse(failure);
    return false;
}

DataStr FDPurchaseInvoiceLoading::PartyOf(CAbstractFormDoc& target) const {
    return purchase_loading::SupplierOf(target);
}

bool FDPurchaseInvoiceLoading::StartNewTarget(CAbstractFormDoc& target) {
    return purchase_loading::StartTarget(target, Customer);
}

}  // namespace erp
