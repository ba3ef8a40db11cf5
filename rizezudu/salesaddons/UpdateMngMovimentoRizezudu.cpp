/*
 * Turns the save's three steps into movement work of the client document: posting in NEW mode,
 * updating in EDIT mode, deleting when the operation was prepared for a deletion. A step that does
 * not apply returns true, so it is not taken for a failure.
 */
#include "rizezudu/salesaddons/UpdateMngMovimentoRizezudu.h"

#include "rizezudu/salesaddons/CDVenditaRizezudu.h"

namespace lendsaleshooks {

IMPLEMENT_DYNAMIC(UpdateMngMovimentoRizezudu, LoanUpdateMngObject)

UpdateMngMovimentoRizezudu::UpdateMngMovimentoRizezudu(CDVenditaRizezudu* clientDoc)
    : LoanUpdateMngObject(
          kTagMovimentoRizezudu, clientDoc->GetSaleDoc(),
          [clientDoc] { return clientDoc->IsRizezudu(); }, clientDoc->m_bRizezudu),
      m_pClientDoc(clientDoc) {}

bool UpdateMngMovimentoRizezudu::ExtraRegistra() {
    if (!IsInMode(CUiDocument::NEW) || !CreaMovimento()) return true;
    return m_pClientDoc->PostMovimentoRizezudu();
}

bool UpdateMngMovimentoRizezudu::ExtraAggiorna() {
    if (!IsInMode(CUiDocument::EDIT) || !CreaMovimento()) return true;
    return m_pClientDoc->UpdateMovimentoRizezudu();
}

bool UpdateMngMovimentoRizezudu::ExtraCancella() {
    // The tick is not asked here, unlike in the two steps above.
    return !IsDeleting() || m_pClientDoc->DeleteMovimentoRizezudu();
}

}  // namespace lendsaleshooks
