#pragma once
// The invoice loading form of the purchase side: a supplier's purchase invoices loaded into a
// purchase credit note. It is an invoice loading form (its client documents take it as one),
// listing and loading purchase documents as the purchase side's other forms do.
#include "erp/sales/FDInvoiceLoading.h"

namespace erp {

class TB_EXPORT FDPurchaseInvoiceLoading : public FDInvoiceLoading {
    DECLARE_DYNCREATE(FDPurchaseInvoiceLoading)
public:
    FDPurchaseInvoiceLoading();

    const char* GetPartyName() const override { return "Supplier"; }

protected:
    void ListSourceDocuments() override;
    bool LoadSourceDocument(long sourceId) override;
    DataStr PartyOf(CAbstractFormDoc& target) const override;
    bool StartNewTarget(CAbstractFormDoc& target) override;
    const char* GetTargetIdColumn() const override { return "PurchaseDocId"; }
    const char* GetPartyColumn() const override { return "Supplier"; }
};

}  // namespace erp
