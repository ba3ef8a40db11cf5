/*
 * Routes the net-goods event, which carries a purchase line's record, to the plan's client
 * document handed over when the manager was built.
 */
#include "dezudareduvurodo/purchasesaddons/CNetPriceEventMng.h"

#include "dezudareduvurodo/purchasesaddons/CDPianoPurchaseDoc.h"

namespace tradepurchaseshooks {

void CNetPriceEventMng::AddFunctionPointers() {
    CEventManager::AddFunctionPointers();
    MappedFunction("OnCalculateCustomNetGoods", "CNetPriceEventMng",
                   [this](SqlRecord* record) { m_pClient->OnCalculateCustomNetGoods(record); });
}

}  // namespace tradepurchaseshooks
