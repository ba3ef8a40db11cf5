/*
 * Adds to the base class's mappings one that hands the line of an "OnCalculateCustomNetGoods"
 * action to the client document, which must outlive the manager.
 */
#include "dezudareduvurodo/purchaseordersaddons/CNetPriceEventMng.h"

#include "dezudareduvurodo/purchaseordersaddons/CDPianoPurchaseOrd.h"

namespace tradepurchaseordershooks {

void CNetPriceEventMng::AddFunctionPointers() {
    CEventManager::AddFunctionPointers();
    MappedFunction("OnCalculateCustomNetGoods", "CNetPriceEventMng",
                   [this](SqlRecord* record) { m_pClient->OnCalculateCustomNetGoods(record); });
}

}  // namespace tradepurchaseordershooks
