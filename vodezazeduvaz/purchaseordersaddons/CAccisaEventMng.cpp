#include "vodezazeduvaz/purchaseordersaddons/CAccisaEventMng.h"

#include "erp/purchases/TPurchaseOrdDetails.h"
#include "vodezazeduvaz/purchaseordersaddons/CDPurchaseOrd.h"

namespace cratespurchaseordershooks {

IMPLEMENT_DYNAMIC(CAccisaEventMng, CEventManager)

// "OnPurchasePrice" is not one of an order's events.
void CAccisaEventMng::AddFunctionPointers() {
    CEventManager::AddFunctionPointers();
    // An argument that is not an order line is none.
    MappedFunction("OnCalculateCustomAccisa", "CAccisaEventMng", [this](SqlRecord* record) {
        m_pDocument->OnCalculateCustomAccisa(dynamic_cast<erp::TPurchaseOrdDetails*>(record));
    });
    MappedFunction("OnCaricaDatiAccisa", "CAccisaEventMng", [this](SqlRecord* record) {
        m_pDocument->OnCaricaDatiAccisa(dynamic_cast<erp::TPurchaseOrdDetails*>(record));
    });
}

}  // namespace cratespurchaseordershooks
