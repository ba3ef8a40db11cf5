#include "erp/purchases/FDPurchaseDocsLoading.h"

#include "erp/core/HostEnums.h"

namespace erp {

IMPLEMENT_DYNAMIC(FDPurchaseDocsLoading, FDDocumentsLoading)

FDPurchaseDocsLoading::FDPurchaseDocsLoading()
    : FDPurchaseDocsLoading(enums::PurchaseDocBillOfLading, false, {}) {}

FDPurchaseDocsLoading::FDPurchaseDocsLoading(DWORD sourceType, bool notSummarised,
                                             std::span<const Target> targets)
    : PurchaseLoadingForm(Source::SaleDocs, sourceType, targets), m_bNotSummarised(notSummarised) {}

FDPurchaseDocsLoading::~FDPurchaseDocsLoading() = default;

}  // namespace erp
