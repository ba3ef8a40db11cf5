#pragma once
// The excise events other libraries fire on a line of a sale order with the empties grid.
#include "tbges/CEventManager.h"

namespace hubparts {
class CDOrdQuotaGrigliaVuoti;
}

namespace hubsaleordershooks {

class CAccisaEventMng : public CEventManager {
    DECLARE_DYNAMIC(CAccisaEventMng)
public:
    explicit CAccisaEventMng(hubparts::CDOrdQuotaGrigliaVuoti* grid) : m_pGrid(grid) {}
    void AddFunctionPointers() override;

private:
    hubparts::CDOrdQuotaGrigliaVuoti* m_pGrid;
};

}  // namespace hubsaleordershooks
