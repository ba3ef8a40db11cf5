/*
 * Turns the save's three steps into contract work of the client document: posting in NEW mode,
 * updating in EDIT mode, deleting when the operation was prepared for a deletion. A step that does
 * not apply returns true, so it is not taken for a failure.
 */
#include "rizezudu/salesaddons/UpdateMngContrattoRizezudu.h"

#include "rizezudu/salesaddons/CDVenditaContratto.h"

namespace lendsaleshooks {

IMPLEMENT_DYNAMIC(UpdateMngContrattoRizezudu, LoanUpdateMngObject)

UpdateMngContrattoRizezudu::UpdateMngContrattoRizezudu(CDVenditaContratto* clientDoc)
    : LoanUpdateMngObject(
          kTagContrattoRizezudu, clientDoc->GetSaleDoc(),
          [clientDoc] { return clientDoc->IsRizezudu(); }, clientDoc->m_bRizezudu),
      m_pClientDoc(clientDoc) {}

bool UpdateMngContrattoRizezudu::ExtraRegistra() {
    if (!IsInMode(CUiDocument::NEW) || !CreaContratto()) return true;
    return m_pClientDoc->PostContrattoRizezudu();
}

bool UpdateMngContrattoRizezudu::ExtraAggiorna() {
    if (!IsInMode(CUiDocument::EDIT) || !CreaContratto()) return true;
    return m_pClientDoc->UpdateContrattoRizezudu();
}

bool UpdateMngContrattoRizezudu::ExtraCancella() {
    // The tick is not asked here, unlike in the two steps above.
    return !IsDeleting() || m_pClientDoc->DeleteContrattoRizezudu();
}

}  // namespace lendsaleshooks
