/*
 * Hands the source type and the possible targets to the shared loading form, and cleans the target
 * after a failed load.
 */
#include "erp/purchases/FDPurchaseDocsLoading.h"

#include "erp/core/HostEnums.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/sales/DReturnToSupplier.h"

namespace erp {

IMPLEMENT_DYNAMIC(FDPurchaseDocsLoading, FDDocumentsLoading)

FDPurchaseDocsLoading::FDPurchaseDocsLoading()
    : FDPurchaseDocsLoading(enums::PurchaseDocBillOfLading, false, {}) {}

FDPurchaseDocsLoading::FDPurchaseDocsLoading(DWORD sourceType, bool notSummarised,
                                             std::span<const Target> targets)
    : PurchaseLoadingForm(Source::SaleDocs, sourceType, targets), m_bNotSummarised(notSummarised) {}

FDPurchaseDocsLoading::~FDPurchaseDocsLoading() = default;

// The casts tell which kind of target is attached: a purchase document or a return to supplier.
// With no target, both give null and nothing is done.
void FDPurchaseDocsLoading::AfterFailedLoading() {
    if (auto* target = dynamic_cast<DPurchaseDoc*>(GetAttachedDocument())) target->ClearLoadState();
    if (auto* target = dynamic_cast<DReturnToSupplier*>(GetAttachedDocument()))
        target->ClearLoadedBills();
}

}  // namespace erp
