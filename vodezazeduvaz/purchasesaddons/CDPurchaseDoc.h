#pragma once
// The purchase documents' line values on the empties side: so far only the line's net value,
// taken again when the line's unit value changes or another library asks for it with
// "OnCalculateCustomAccisa": the unit value is the line's net value, then
// "OnCalculateCustomNetGoods" lets the discount hooks lower it.
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DPurchaseDoc;
class TPurchaseDocDetail;
}  // namespace erp

namespace cratespurchaseshooks {

class TB_EXPORT CDPurchaseDoc : public CClientDoc {
    DECLARE_DYNCREATE(CDPurchaseDoc)
public:
    CDPurchaseDoc();
    bool OnAttachData() override;
    // The line's net value from its unit value, handed to the discount hooks.
    void DoUnitValue(erp::TPurchaseDocDetail* line);

private:
    erp::DPurchaseDoc* m_pDocument = nullptr;
};

}  // namespace cratespurchaseshooks
