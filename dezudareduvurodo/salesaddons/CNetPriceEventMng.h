#pragma once
#include "tbges/CEventManager.h"

namespace tradesaleshooks {

class CDPianoSaleDoc;

// Maps "OnCalculateCustomNetGoods", fired with a line of a return to supplier, to the plan's client
// document.
class CNetPriceEventMng : public CEventManager {
public:
    explicit CNetPriceEventMng(CDPianoSaleDoc* client) : m_pClient(client) {}
    void AddFunctionPointers() override;

private:
    CDPianoSaleDoc* m_pClient;
};

}  // namespace tradesaleshooks
