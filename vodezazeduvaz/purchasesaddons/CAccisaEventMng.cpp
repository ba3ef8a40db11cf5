/*
 * Turns three named events, each fired with a generic SqlRecord, into calls on the purchase
 * document given to the constructor. The handlers are lambdas over this manager and use
 * m_pDocument when fired, so the document has to be there for as long as events can arrive.
 */
#include "vodezazeduvaz/purchasesaddons/CAccisaEventMng.h"

#include "erp/purchases/TPurchaseDocDetail.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseDoc.h"

namespace cratespurchaseshooks {

IMPLEMENT_DYNAMIC(CAccisaEventMng, CEventManager)

void CAccisaEventMng::AddFunctionPointers() {
    CEventManager::AddFunctionPointers();
    // An argument that is not a purchase line is none.
    MappedFunction("OnCalculateCustomAccisa", "CAccisaEventMng", [this](SqlRecord* record) {
        m_pDocument->OnCalculateCustomAccisa(dynamic_cast<erp::TPurchaseDocDetail*>(record));
    });
    MappedFunction("OnCaricaDatiAccisa", "CAccisaEventMng", [this](SqlRecord* record) {
        m_pDocument->OnCaricaDatiAccisa(dynamic_cast<erp::TPurchaseDocDetail*>(record));
    });
    MappedFunction("OnPurchasePrice", "CAccisaEventMng", [this](SqlRecord* record) {
        m_pDocument->OnPurchasePrice(dynamic_cast<erp::TPurchaseDocDetail*>(record));
    });
}

}  // namespace cratespurchaseshooks
