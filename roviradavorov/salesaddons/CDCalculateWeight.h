#pragma once
// Before a delivery note or an accompanying invoice is saved, each line's net weight, gross
// weight and gross volume follow from its packs (or pallets) and the item's units of measure.
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DSaleDoc;
}

namespace haulsaleshooks {

class TB_EXPORT CDCalculateWeight : public CClientDoc {
    DECLARE_DYNCREATE(CDCalculateWeight)
public:
    CDCalculateWeight();

    bool OnAttachData() override;
    // Never refuses the save.
    bool OnBeforeOkTransaction() override;
    void CalculateWeight();

private:
    erp::DSaleDoc* m_pDocument = nullptr;
};

}  // namespace haulsaleshooks
