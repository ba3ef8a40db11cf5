#include "rizezudu/salesaddons/UpdateMngMovimentoRizezudu.h"

#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "rizezudu/salesaddons/CDVenditaRizezudu.h"
#include "tbgeneric/SourceStrings.h"
#include "tbges/CUpdateManager.h"

namespace lendsaleshooks {

IMPLEMENT_DYNAMIC(UpdateMngMovimentoRizezudu, CUpdateMngObject)

void UpdateMngMovimentoRizezudu::SetOperations() {
    m_pClientDoc->m_bRizezudu = m_pClientDoc->IsRizezudu();
    CUpdateManager* manager = GetUpdateManager();
    manager->SetCaption(kTagMovimentoRizezudu, _TB("Movimento Rizezudu"));
    manager->SetProperties(kTagMovimentoRizezudu, SetEnabled(), SetChecked());
    const int mode = m_pClientDoc->GetSaleDoc()->GetFormMode();
    m_bDeleting = mode != CUiDocument::NEW && mode != CUiDocument::EDIT;
}

void UpdateMngMovimentoRizezudu::UpdateStatus() {
    m_bTicked = GetUpdateManager()->IsChecked(kTagMovimentoRizezudu);
}

void UpdateMngMovimentoRizezudu::ChangeStatus() {
    CUpdateManager* manager = GetUpdateManager();
    if (!manager->IsChecked(kTagMovimentoRizezudu)) return;
    const CUpdateMngObject* host = manager->GetDocumentObject();
    if (host && host != this && manager->IsChecked(host->GetDocumentTag())) {
        manager->SetEnabled(kTagMovimentoRizezudu, SetEnabled());
        return;
    }
    manager->SetProperties(kTagMovimentoRizezudu, false, false);
}

bool UpdateMngMovimentoRizezudu::SetEnabled() const {
    const erp::DSaleDoc* document = m_pClientDoc->GetSaleDoc();
    const erp::TSaleDoc* header = document->GetHeader();
    return (document->IsIssuing() || (header && header->Issued)) && m_pClientDoc->m_bRizezudu;
}

bool UpdateMngMovimentoRizezudu::SetChecked() const {
    return m_pClientDoc->m_bRizezudu;
}

bool UpdateMngMovimentoRizezudu::CreaMovimento() const {
    return m_bTicked && m_pClientDoc->IsRizezudu();
}

bool UpdateMngMovimentoRizezudu::ExtraRegistra() {
    if (m_pClientDoc->GetSaleDoc()->GetFormMode() != CUiDocument::NEW || !CreaMovimento())
        return true;
    return m_pClientDoc->PostMovimentoRizezudu();
}

bool UpdateMngMovimentoRizezudu::ExtraAggiorna() {
    if (m_pClientDoc->GetSaleDoc()->GetFormMode() != CUiDocument::EDIT || !CreaMovimento())
        return true;
    return m_pClientDoc->UpdateMovimentoRizezudu();
}

bool UpdateMngMovimentoRizezudu::ExtraCancella() {
    return !m_bDeleting || m_pClientDoc->DeleteMovimentoRizezudu();
}

}  // namespace lendsaleshooks
