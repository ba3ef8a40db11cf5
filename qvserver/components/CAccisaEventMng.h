#pragma once
// The excise events other libraries fire on a line of a sale order or a customer quotation
// with the empties grid.
#include "tbgeneric/Export.h"
#include "tbges/CEventManager.h"

namespace hubparts {

class CDOrdQuotaGrigliaVuoti;

class TB_EXPORT CAccisaEventMng : public CEventManager {
    DECLARE_DYNAMIC(CAccisaEventMng)
public:
    explicit CAccisaEventMng(CDOrdQuotaGrigliaVuoti* grid) : m_pGrid(grid) {}
    void AddFunctionPointers() override;

private:
    CDOrdQuotaGrigliaVuoti* m_pGrid;
};

}  // namespace hubparts
