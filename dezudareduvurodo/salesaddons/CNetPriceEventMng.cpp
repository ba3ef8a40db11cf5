/*
 * Routes the named event for a line of the return to the client document, after the base class has
 * registered its own handlers.
 */
#include "dezudareduvurodo/salesaddons/CNetPriceEventMng.h"

#include "dezudareduvurodo/salesaddons/CDPianoSaleDoc.h"

namespace tradesaleshooks {

void CNetPriceEventMng::AddFunctionPointers() {
    CEventManager::AddFunctionPointers();
    MappedFunction("OnCalculateCustomNetGoods", "CNetPriceEventMng",
                   [this](SqlRecord* record) { m_pClient->OnCalculateCustomNetGoods(record); });
}

}  // namespace tradesaleshooks
