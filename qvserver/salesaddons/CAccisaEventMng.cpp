/*
 * Registers two excise events by name and passes each one on to the empties grid, with the fired
 * record narrowed to a sales line. The handlers use the grid pointer at every call, so the grid
 * must outlive this manager.
 */
#include "qvserver/salesaddons/CAccisaEventMng.h"

#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/salesaddons/CDSalesGrigliaVuoti.h"

namespace hubsaleshooks {

IMPLEMENT_DYNAMIC(CAccisaEventMng, CEventManager)

void CAccisaEventMng::AddFunctionPointers() {
    CEventManager::AddFunctionPointers();
    // An argument that is not a sales line is none.
    MappedFunction("OnCalculateCustomAccisa", "CAccisaEventMng", [this](SqlRecord* record) {
        m_pGrid->OnCalculateCustomAccisa(dynamic_cast<erp::TSaleDocDetail*>(record));
    });
    MappedFunction("OnCaricaDatiAccisa", "CAccisaEventMng", [this](SqlRecord* record) {
        m_pGrid->OnCaricaDatiAccisa(dynamic_cast<erp::TSaleDocDetail*>(record));
    });
}

}  // namespace hubsaleshooks
