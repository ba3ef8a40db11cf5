#pragma once
// The excise events other libraries fire on a line of a sale order with the empties grid.
#include "tbges/CEventManager.h"

namespace hubsaleordershooks {

class CDOrdQuotaGrigliaVuoti;

class CAccisaEventMng : public CEventManager {
    DECLARE_DYNAMIC(CAccisaEventMng)
public:
    explicit CAccisaEventMng(CDOrdQuotaGrigliaVuoti* grid) : m_pGrid(grid) {}
    void AddFunctionPointers() override;

private:
    CDOrdQuotaGrigliaVuoti* m_pGrid;
};

}  // namespace hubsaleordershooks
