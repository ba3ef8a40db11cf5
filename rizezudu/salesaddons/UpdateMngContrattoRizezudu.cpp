#include "rizezudu/salesaddons/UpdateMngContrattoRizezudu.h"

#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "rizezudu/salesaddons/CDVenditaContratto.h"
#include "tbgeneric/SourceStrings.h"
#include "tbges/CUpdateManager.h"

namespace lendsaleshooks {

IMPLEMENT_DYNAMIC(UpdateMngContrattoRizezudu, CUpdateMngObject)

void UpdateMngContrattoRizezudu::SetOperations() {
    m_pClientDoc->m_bRizezudu = m_pClientDoc->IsRizezudu();
    CUpdateManager* manager = GetUpdateManager();
    manager->SetCaption(kTagContrattoRizezudu, _TB("Contratto Rizezudu"));
    manager->SetProperties(kTagContrattoRizezudu, SetEnabled(), SetChecked());
    const int mode = m_pClientDoc->GetSaleDoc()->GetFormMode();
    m_bDeleting = mode != CUiDocument::NEW && mode != CUiDocument::EDIT;
}

void UpdateMngContrattoRizezudu::UpdateStatus() {
    m_bTicked = GetUpdateManager()->IsChecked(kTagContrattoRizezudu);
}

void UpdateMngContrattoRizezudu::ChangeStatus() {
    CUpdateManager* manager = GetUpdateManager();
    if (!manager->IsChecked(kTagContrattoRizezudu)) return;
    const CUpdateMngObject* host = manager->GetDocumentObject();
    if (host && host != this && manager->IsChecked(host->GetDocumentTag())) {
        manager->SetEnabled(kTagContrattoRizezudu, SetEnabled());
        return;
    }
    manager->SetProperties(kTagContrattoRizezudu, false, false);
}

bool UpdateMngContrattoRizezudu::SetEnabled() const {
    const erp::DSaleDoc* document = m_pClientDoc->GetSaleDoc();
    const erp::TSaleDoc* header = document->GetHeader();
    return (document->IsIssuing() || (header && header->Issued)) && m_pClientDoc->m_bRizezudu;
}

bool UpdateMngContrattoRizezudu::SetChecked() const {
    return m_pClientDoc->m_bRizezudu;
}

bool UpdateMngContrattoRizezudu::CreaContratto() const {
    return m_bTicked && m_pClientDoc->IsRizezudu();
}

bool UpdateMngContrattoRizezudu::ExtraRegistra() {
    if (m_pClientDoc->GetSaleDoc()->GetFormMode() != CUiDocument::NEW || !CreaContratto())
        return true;
    return m_pClientDoc->PostContrattoRizezudu();
}

bool UpdateMngContrattoRizezudu::ExtraAggiorna() {
    if (m_pClientDoc->GetSaleDoc()->GetFormMode() != CUiDocument::EDIT || !CreaContratto())
        return true;
    return m_pClientDoc->UpdateContrattoRizezudu();
}

bool UpdateMngContrattoRizezudu::ExtraCancella() {
    return !m_bDeleting || m_pClientDoc->DeleteContrattoRizezudu();
}

}  // namespace lendsaleshooks
