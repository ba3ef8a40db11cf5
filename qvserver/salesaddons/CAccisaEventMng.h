#pragma once
// The excise events other libraries fire on a sales line of a document with the empties grid.
#include "tbges/CEventManager.h"

namespace hubsaleshooks {

class CDSalesGrigliaVuoti;

class CAccisaEventMng : public CEventManager {
    DECLARE_DYNAMIC(CAccisaEventMng)
public:
    explicit CAccisaEventMng(CDSalesGrigliaVuoti* grid) : m_pGrid(grid) {}
    void AddFunctionPointers() override;

private:
    CDSalesGrigliaVuoti* m_pGrid;
};

}  // namespace hubsaleshooks
