/*
 * Gives a return to supplier the same two excise events by name. Its lines are TSaleDocDetail
 * records, a sales type, which is why the cast differs from the purchase manager's; no purchase
 * price event is mapped here.
 */
#include "vodezazeduvaz/purchasesaddons/CAccisaReturnEventMng.h"

#include "erp/sales/TSaleDocDetail.h"
#include "vodezazeduvaz/purchasesaddons/CDReturnSupp.h"

namespace cratespurchaseshooks {

IMPLEMENT_DYNAMIC(CAccisaReturnEventMng, CEventManager)

void CAccisaReturnEventMng::AddFunctionPointers() {
    CEventManager::AddFunctionPointers();
    // An argument that is not a return's line is none.
    MappedFunction("OnCalculateCustomAccisa", "CAccisaReturnEventMng", [this](SqlRecord* record) {
        m_pDocument->OnCalculateCustomAccisa(dynamic_cast<erp::TSaleDocDetail*>(record));
    });
    MappedFunction("OnCaricaDatiAccisa", "CAccisaReturnEventMng", [this](SqlRecord* record) {
        m_pDocument->OnCaricaDatiAccisa(dynamic_cast<erp::TSaleDocDetail*>(record));
    });
}

}  // namespace cratespurchaseshooks
