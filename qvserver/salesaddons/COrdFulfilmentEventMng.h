#pragma once
// The event the sale-orders fulfilment fires for each order line it fulfils.
#include "tbges/CEventManager.h"

namespace hubsaleshooks {

class CDSaleOrdersFulfilment;

class COrdFulfilmentEventMng : public CEventManager {
    DECLARE_DYNAMIC(COrdFulfilmentEventMng)
public:
    explicit COrdFulfilmentEventMng(CDSaleOrdersFulfilment* fulfilment)
        : m_pFulfilment(fulfilment) {}
    void AddFunctionPointers() override;

private:
    CDSaleOrdersFulfilment* m_pFulfilment;
};

}  // namespace hubsaleshooks
