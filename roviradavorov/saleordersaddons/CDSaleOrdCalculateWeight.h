#pragma once
// Before a sale order is saved, each line's net weight, gross weight and gross volume follow
// from its packs (or pallets) and the item's units of measure; then the order's totals.
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DSalesOrder;
}

namespace haulsaleordershooks {

class TB_EXPORT CDSaleOrdCalculateWeight : public CClientDoc {
    DECLARE_DYNCREATE(CDSaleOrdCalculateWeight)
public:
    CDSaleOrdCalculateWeight();

    bool OnAttachData() override;
    // Never refuses the save.
    bool OnBeforeOkTransaction() override;
    void CalculateWeight();

private:
    erp::DSalesOrder* m_pDocument = nullptr;
};

}  // namespace haulsaleordershooks
