/*
 * Offers the advertising operation in a sales document's save and carries out its outcome.
 * SetOperations reads the owner's state and sets caption, tick and enabling; UpdateStatus copies
 * the tick back; the Extra methods then have the owner post, update or delete the movement.
 * SetOperations has to come first, because it fixes the flags that ExtraAggiorna and ExtraCancella
 * rely on.
 */
#include "vuvaradezovovuzoviv/salesaddons/UpdateMngAdvertising.h"

#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "tbgeneric/SourceStrings.h"
#include "tbges/CUpdateManager.h"
#include "vuvaradezovovuzoviv/salesaddons/CDAdvMoviment.h"

namespace pactsaleshooks {

IMPLEMENT_DYNAMIC(UpdateMngAdvertising, CUpdateMngObject)

void UpdateMngAdvertising::SetOperations() {
    m_pOwner->m_bAdvertising = m_pOwner->IsAdvertising();
    // Must precede SetProperties: SetChecked reads this flag to offer a movement kept by hand
    // unticked.
    m_bOfferedKept = IsInMode(CUiDocument::EDIT) && m_pOwner->MovementKeptByHand() != 0;
    CUpdateManager* manager = GetUpdateManager();
    manager->SetCaption(kTagAdvertising, _TB("Materiale Pubblicitario"));
    manager->SetProperties(kTagAdvertising, SetEnabled(), SetChecked());
    // Any mode other than NEW or EDIT counts as a deletion.
    m_bDeleting = !IsInMode(CUiDocument::NEW) && !IsInMode(CUiDocument::EDIT);
}

void UpdateMngAdvertising::UpdateStatus() {
    m_bTicked = GetUpdateManager()->IsChecked(kTagAdvertising);
}

void UpdateMngAdvertising::ChangeStatus() {
    CUpdateManager* manager = GetUpdateManager();
    if (!manager->IsChecked(kTagAdvertising)) return;
    const CUpdateMngObject* host = manager->GetDocumentObject();
    // While another object hosts the save and is ticked, the tick stays and only the enabling is
    // recomputed. Otherwise the operation ends up unticked and disabled.
    if (host && host != this && manager->IsChecked(host->GetDocumentTag())) {
        manager->SetEnabled(kTagAdvertising, SetEnabled());
        return;
    }
    manager->SetProperties(kTagAdvertising, false, false);
}

bool UpdateMngAdvertising::SetEnabled() const {
    const erp::DSaleDoc* document = m_pOwner->GetServerDoc();
    const erp::TSaleDoc* header = document ? document->GetHeader() : nullptr;
    const bool issued = document && (document->IsIssuing() || (header && header->Issued));
    return issued && m_pOwner->m_bAdvertising;
}

bool UpdateMngAdvertising::SetChecked() const {
    return m_pOwner->m_bAdvertising && !m_bOfferedKept;
}

// Asks the owner again rather than reading m_bAdvertising, which dates from SetOperations.
bool UpdateMngAdvertising::CreateAdvMaterial() const {
    return m_bTicked && m_pOwner->IsAdvertising();
}

bool UpdateMngAdvertising::IsInMode(int mode) const {
    const erp::DSaleDoc* document = m_pOwner->GetServerDoc();
    return document && document->GetFormMode() == mode;
}

bool UpdateMngAdvertising::ExtraRegistra() {
    if (!IsInMode(CUiDocument::NEW) || !CreateAdvMaterial()) return true;
    return m_pOwner->PostAdvMaterial();
}

// A movement kept by hand passes (false, false) when left unticked and (true, true) when ticked;
// any other ticked edit passes (true, false).
bool UpdateMngAdvertising::ExtraAggiorna() {
    if (!IsInMode(CUiDocument::EDIT)) return true;
    // Unticked, the edit makes no movement where there was none, but one there is follows the
    // document: it never keeps what the document no longer says. A movement kept by hand is the
    // exception: offered unticked, it is made again only when the person ticks the operation.
    return m_pOwner->UpdateAdvMaterial(m_bTicked, m_bTicked && m_bOfferedKept);
}

// The tick is not consulted, so a deletion takes the movement even when the operation is unticked.
bool UpdateMngAdvertising::ExtraCancella() {
    return !m_bDeleting || m_pOwner->DeleteAdvMaterial();
}

}  // namespace pactsaleshooks
