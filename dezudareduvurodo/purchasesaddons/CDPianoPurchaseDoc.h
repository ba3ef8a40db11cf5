#pragma once
// The commercial plan on the purchase documents: so far only the line's discount amounts.
// When another library has set a line's net value and fires "OnCalculateCustomNetGoods", the
// line's invoice, administrative and commercial strings become three amounts per unit; the
// first two lower the net value, the commercial one does not; the price and the line amount
// follow.
#include "tbgeneric/DataBool.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DPurchaseDoc;
class TPurchaseDocDetail;
}  // namespace erp

namespace tradepurchaseshooks {

class TB_EXPORT CDPianoPurchaseDoc : public CClientDoc {
    DECLARE_DYNCREATE(CDPianoPurchaseDoc)
public:
    bool OnAttachData() override;
    void OnCalculateCustomNetGoods(erp::TPurchaseDocDetail* line);

private:
    erp::DPurchaseDoc* m_pDocument = nullptr;
    DataBool m_InvoiceCascade;
    DataBool m_AdminCascade;
    DataBool m_CommCascade;
};

}  // namespace tradepurchaseshooks
