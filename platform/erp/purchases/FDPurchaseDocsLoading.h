#pragma once
// A loading form of the purchase side: it lists the stored documents of one type that the
// supplier of the target has, and loads the lines of those the user ticks into the target
// (the purchase document that opened it, or the one it opens when run on its own), as the
// sales forms do for a customer. Its client documents learn the target from it once the lines
// are in.
#include <span>

#include "erp/sales/FDDocumentsLoading.h"

namespace erp {

class TB_EXPORT FDPurchaseDocsLoading : public FDDocumentsLoading {
    DECLARE_DYNAMIC(FDPurchaseDocsLoading)
public:
    ~FDPurchaseDocsLoading() override;

    // The target given by the document that fills it, before any load.
    void AttachTo(CAbstractFormDoc* target) { SetAttachedDocument(target); }

    // Copies the lines of the stored purchase document `sourceId` at the end of the target,
    // each naming its source document and line, and tells the target whose lines it got
    // (its loaded document). False, with a message and the target as it was, when the target
    // is not a purchase document or the source is not stored.
    bool LoadPurchaseDoc(long sourceId);
    const char* GetPartyName() const override { return "Supplier"; }

protected:
    // A form of bills of lading whose target only the document that fills it gives (AttachTo).
    FDPurchaseDocsLoading();
    // A form listing the documents of `sourceType` (enumeration 150); `notSummarised` leaves
    // out those already summarised into an invoice.
    FDPurchaseDocsLoading(DWORD sourceType, bool notSummarised, std::span<const Target> targets);

    void ListSourceDocuments() override;
    bool LoadSourceDocument(long sourceId) override { return LoadPurchaseDoc(sourceId); }
    DataStr PartyOf(CAbstractFormDoc& target) const override;
    bool StartNewTarget(CAbstractFormDoc& target) override;
    const char* GetTargetIdColumn() const override { return "PurchaseDocId"; }
    const char* GetPartyColumn() const override { return "Supplier"; }

private:
    bool m_bNotSummarised;
};

}  // namespace erp
