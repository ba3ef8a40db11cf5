#pragma once
#include "dezudareduvurodo/components/DBTDiscountRows.h"

namespace tradepurchaseordershooks {

class CDPianoPurchaseOrd;

// The rows of the return line's string being edited in the pop-up.
class TB_EXPORT DBTPurchaseOrdDiscounts : public tradeparts::DBTDiscountRows {
    DECLARE_DYNAMIC(DBTPurchaseOrdDiscounts)
public:
    DBTPurchaseOrdDiscounts(CAbstractFormDoc* document, CDPianoPurchaseOrd* client)
        : DBTDiscountRows(document, "PurchaseOrdDiscounts"), m_pClient(client) {}
    CDPianoPurchaseOrd* GetDocument() const { return m_pClient; }

private:
    CDPianoPurchaseOrd* m_pClient;
};

}  // namespace tradepurchaseordershooks
