#pragma once
// The sale-order loading form of the purchase side: it lists a customer's open sale orders and
// loads the lines of those ticked into a purchase order, to buy what the customer ordered.
// Opened from a purchase order it fills that one; run on its own it opens the stored order
// TargetId names or a new one of `Supplier`.
#include "erp/sales/FDSaleOrderLoading.h"
#include "tbgeneric/DataStr.h"

namespace erp {

class TB_EXPORT FDSaleToPurchaseOrderLoading : public FDSaleOrderLoading {
    DECLARE_DYNCREATE(FDSaleToPurchaseOrderLoading)
public:
    FDSaleToPurchaseOrderLoading();

    // The supplier of a new purchase order the form opens itself.
    DataStr Supplier;

protected:
    // Each sale-order line's goods and quantities; no price: what the customer pays is not
    // what the supplier asks.
    bool LoadLines(long sourceId) override;
    const char* GetTargetIdColumn() const override { return "PurchaseOrdId"; }
    // A purchase order takes the sale orders of any customer.
    bool AcceptStoredTarget(CAbstractFormDoc*) override { return true; }
    bool PrepareNewTarget(CAbstractFormDoc* target) override;
};

}  // namespace erp
