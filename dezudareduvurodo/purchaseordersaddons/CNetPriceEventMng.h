#pragma once
#include "tbges/CEventManager.h"

namespace tradepurchaseordershooks {

class CDPianoPurchaseOrd;

// Maps "OnCalculateCustomNetGoods", fired with a line of a purchase order, to the plan's client
// document.
class CNetPriceEventMng : public CEventManager {
public:
    explicit CNetPriceEventMng(CDPianoPurchaseOrd* client) : m_pClient(client) {}
    void AddFunctionPointers() override;

private:
    CDPianoPurchaseOrd* m_pClient;
};

}  // namespace tradepurchaseordershooks
