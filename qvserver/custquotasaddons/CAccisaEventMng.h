#pragma once
// The excise events other libraries fire on a line of a customer quotation with the empties grid.
#include "tbges/CEventManager.h"

namespace hubquotashooks {

class CDQuotaGrigliaVuoti;

class CAccisaEventMng : public CEventManager {
    DECLARE_DYNAMIC(CAccisaEventMng)
public:
    explicit CAccisaEventMng(CDQuotaGrigliaVuoti* grid) : m_pGrid(grid) {}
    void AddFunctionPointers() override;

private:
    CDQuotaGrigliaVuoti* m_pGrid;
};

}  // namespace hubquotashooks
