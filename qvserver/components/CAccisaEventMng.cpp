#include "qvserver/components/CAccisaEventMng.h"

#include "qvserver/components/CDOrdQuotaGrigliaVuoti.h"

namespace hubparts {

IMPLEMENT_DYNAMIC(CAccisaEventMng, CEventManager)

void CAccisaEventMng::AddFunctionPointers() {
    CEventManager::AddFunctionPointers();
    // A record that is no line of the document is none.
    MappedFunction("OnCalculateCustomAccisa", "CAccisaEventMng",
                   [this](SqlRecord* record) { m_pGrid->OnCalculateCustomAccisa(record); });
    MappedFunction("OnCaricaDatiAccisa", "CAccisaEventMng",
                   [this](SqlRecord* record) { m_pGrid->OnCaricaDatiAccisa(record); });
}

}  // namespace hubparts
