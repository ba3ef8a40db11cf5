#pragma once
#include "dezudareduvurodo/components/DBTDiscountRows.h"

namespace tradesaleshooks {

class CDPianoSaleDoc;

// The rows of the return line's string being edited in the pop-up.
class TB_EXPORT DBTSaleDocDiscounts : public tradeparts::DBTDiscountRows {
    DECLARE_DYNAMIC(DBTSaleDocDiscounts)
public:
    DBTSaleDocDiscounts(CAbstractFormDoc* document, CDPianoSaleDoc* client)
        : DBTDiscountRows(document, "SaleDocDiscounts"), m_pClient(client) {}
    CDPianoSaleDoc* GetDocument() const { return m_pClient; }

private:
    CDPianoSaleDoc* m_pClient;
};

}  // namespace tradesaleshooks
