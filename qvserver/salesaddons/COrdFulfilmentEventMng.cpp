/*
 * Forwards each line-fulfilled event to the CDSaleOrdersFulfilment given at construction, whose
 * pointer is used unchecked and so must stay valid while events can arrive.
 */
#include "qvserver/salesaddons/COrdFulfilmentEventMng.h"

#include "erp/sales/BDSaleOrdersFulfilment.h"
#include "qvserver/salesaddons/CDSaleOrdersFulfilment.h"

namespace hubsaleshooks {

IMPLEMENT_DYNAMIC(COrdFulfilmentEventMng, CEventManager)

void COrdFulfilmentEventMng::AddFunctionPointers() {
    CEventManager::AddFunctionPointers();
    MappedFunction(erp::BDSaleOrdersFulfilment::kLineFulfilledEvent, "COrdFulfilmentEventMng",
                   [this](SqlRecord* line) { m_pFulfilment->OnSaleOrderLineFulfillment(line); });
}

}  // namespace hubsaleshooks
