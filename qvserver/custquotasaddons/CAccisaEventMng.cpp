#include "qvserver/custquotasaddons/CAccisaEventMng.h"

#include "qvserver/custquotasaddons/CDQuotaGrigliaVuoti.h"

namespace hubquotashooks {

IMPLEMENT_DYNAMIC(CAccisaEventMng, CEventManager)

void CAccisaEventMng::AddFunctionPointers() {
    CEventManager::AddFunctionPointers();
    // A record that is no line of the document is none.
    MappedFunction("OnCalculateCustomAccisa", "CAccisaEventMng",
                   [this](SqlRecord* record) { m_pGrid->OnCalculateCustomAccisa(record); });
    MappedFunction("OnCaricaDatiAccisa", "CAccisaEventMng",
                   [this](SqlRecord* record) { m_pGrid->OnCaricaDatiAccisa(record); });
}

}  // namespace hubquotashooks
