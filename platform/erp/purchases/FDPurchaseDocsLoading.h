#pragma once
// A loading form of the purchase side: it lists the stored documents of one type that the
// supplier of the target has, and loads the lines of those the user ticks into the target
// (the purchase document that opened it, or the one it opens when run on its own), as the
// sales forms do for a customer. Its client documents learn the target from it once the lines
// are in.
#include <span>

#include "erp/purchases/PurchaseLoadingForm.h"
#include "erp/sales/FDDocumentsLoading.h"

namespace erp {

class TB_EXPORT FDPurchaseDocsLoading : public PurchaseLoadingForm<FDDocumentsLoading> {
    DECLARE_DYNAMIC(FDPurchaseDocsLoading)
public:
    ~FDPurchaseDocsLoading() override;

    // The target given by the document that fills it, before any load.
    void AttachTo(CAbstractFormDoc* target) { SetAttachedDocument(target); }

protected:
    // A form of bills of lading whose target only the document that fills it gives (AttachTo).
    FDPurchaseDocsLoading();
    // A form listing the documents of `sourceType` (enumeration 150); `notSummarised` leaves
    // out those already summarised into an invoice.
    FDPurchaseDocsLoading(DWORD sourceType, bool notSummarised, std::span<const Target> targets);

    bool ListsOnlyNotSummarised() const override { return m_bNotSummarised; }
    // A failed load leaves the target nothing that a later save would act on.
    void AfterFailedLoading() override;

private:
    bool m_bNotSummarised;
};

}  // namespace erp
