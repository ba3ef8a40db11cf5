#pragma once
#include "tbges/CEventManager.h"

namespace tradepurchaseshooks {

class CDPianoPurchaseDoc;

// Maps "OnCalculateCustomNetGoods", fired with a purchase line, to the plan's client document.
class CNetPriceEventMng : public CEventManager {
public:
    explicit CNetPriceEventMng(CDPianoPurchaseDoc* client) : m_pClient(client) {}
    void AddFunctionPointers() override;

private:
    CDPianoPurchaseDoc* m_pClient;
};

}  // namespace tradepurchaseshooks
