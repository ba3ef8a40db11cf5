#include "erp/purchases/FDPurchaseDocsLoading.h"

#include "erp/core/HostEnums.h"
#include "erp/purchases/PurchaseDocsLoadingRoad.h"
#include "erp/sales/DBTLoadableDocuments.h"

namespace erp {

IMPLEMENT_DYNAMIC(FDPurchaseDocsLoading, FDDocumentsLoading)

FDPurchaseDocsLoading::FDPurchaseDocsLoading(DWORD sourceType, bool notSummarised,
                                             std::span<const Target> targets)
    : FDDocumentsLoading(Source::SaleDocs, sourceType, targets), m_bNotSummarised(notSummarised) {}

FDPurchaseDocsLoading::FDPurchaseDocsLoading()
    : FDPurchaseDocsLoading(enums::PurchaseDocBillOfLading, false, {}) {}

FDPurchaseDocsLoading::~FDPurchaseDocsLoading() = default;

void FDPurchaseDocsLoading::ListSourceDocuments() {
    purchase_loading::ListPurchaseDocs(GetReadOnlySqlSession(), GetSourceType(), m_bNotSummarised,
                                       Customer, GetAttachedDocument(), *GetDocumentsDBT());
}

bool FDPurchaseDocsLoading::LoadPurchaseDoc(long sourceId) {
    int loaded = 0;
    const std::string failure = purchase_loading::LoadPurchaseDocLines(
        GetReadOnlySqlSession(), GetAttachedDocument(), sourceId, loaded);
    CountLoadedLines(loaded);
    if (failure.empty()) return true;
    Refuse(failure);
    return false;
}

DataStr FDPurchaseDocsLoading::PartyOf(CAbstractFormDoc& target) const {
    return purchase_loading::SupplierOf(target);
}

bool FDPurchaseDocsLoading::StartNewTarget(CAbstractFormDoc& target) {
    return purchase_loading::StartTarget(target, Customer);
}

}  // namespace erp
