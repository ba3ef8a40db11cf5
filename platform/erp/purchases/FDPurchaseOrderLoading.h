#pragma once
// Loads the lines of a supplier's purchase orders into a purchase document: each line names its
// order and position, and the order being loaded is the document's loaded document.
#include <vector>

#include "erp/purchases/FDPurchaseDocsLoading.h"

namespace erp {

class TB_EXPORT FDPurchaseOrderLoading : public FDPurchaseDocsLoading {
    DECLARE_DYNCREATE(FDPurchaseOrderLoading)
public:
    FDPurchaseOrderLoading();

    // Copies the lines of the stored purchase order `orderId` at the end of the target. False,
    // with a message, when the target is not a purchase document or the order is not stored.
    bool LoadPurchaseOrder(long orderId);

protected:
    void ListSourceDocuments() override;
    bool LoadLines(long sourceId) override { return LoadPurchaseOrder(sourceId); }
    std::vector<CopiedTable> CopiedTables() const override {
        return {{"ERP_PurchaseOrder", "PurchaseOrdId"},
                {"ERP_PurchaseOrdDetails", "PurchaseOrdId"}};
    }
};

}  // namespace erp
