#pragma once
#include "dezudareduvurodo/components/DBTDiscountRows.h"

namespace tradepurchaseshooks {

class CDPianoPurchaseDoc;

// The rows of the purchase line's string being edited in the pop-up.
class TB_EXPORT DBTPurchaseDiscounts : public tradeparts::DBTDiscountRows {
    DECLARE_DYNAMIC(DBTPurchaseDiscounts)
public:
    DBTPurchaseDiscounts(CAbstractFormDoc* document, CDPianoPurchaseDoc* client)
        : DBTDiscountRows(document, "PurchaseDiscounts"), m_pClient(client) {}
    CDPianoPurchaseDoc* GetDocument() const { return m_pClient; }

private:
    CDPianoPurchaseDoc* m_pClient;
};

}  // namespace tradepurchaseshooks
