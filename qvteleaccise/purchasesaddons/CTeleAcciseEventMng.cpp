/*
 * Maps one fired event to a handler that passes the excise line on to the client document.
 */
#include "qvteleaccise/purchasesaddons/CTeleAcciseEventMng.h"

#include "qvteleaccise/purchasesaddons/CDPurchaseTeleAccise.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"

namespace excisepurchaseshooks {

void CTeleAcciseEventMng::AddFunctionPointers() {
    CEventManager::AddFunctionPointers();
    MappedFunction("OnCalculateTeleAccise", "CTeleAcciseEventMng", [this](SqlRecord* record) {
        // A null record, or one of another type, fails the cast and is skipped.
        if (auto* row = dynamic_cast<cratestables::TAccisaDocumenti*>(record))
            m_pClient->OnCalculateTeleAccise(*row);
    });
}

}  // namespace excisepurchaseshooks
