/*
 * Holds the tick and transaction logic that the loan operations share. SetOperations refreshes the
 * loan flag first, because SetEnabled and SetChecked read it, and then offers the operation.
 * UpdateStatus copies the manager's tick, which IsWanted reads later, and ChangeStatus makes the
 * operation follow the document's own posting.
 */
#include "rizezudu/salesaddons/LoanUpdateMngObject.h"

#include <utility>

#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "rizezudu/inventoryaddons/LoanTransaction.h"
#include "tbgeneric/SourceStrings.h"
#include "tbges/CUpdateManager.h"

namespace lendsaleshooks {

IMPLEMENT_DYNAMIC(LoanUpdateMngObject, CUpdateMngObject)

LoanUpdateMngObject::LoanUpdateMngObject(std::string tag, erp::DSaleDoc* document,
                                         std::function<bool()> isRizezudu, bool& rizezudu)
    : m_Tag(std::move(tag)),
      m_pDocument(document),
      m_IsRizezudu(std::move(isRizezudu)),
      m_bRizezudu(rizezudu) {}

void LoanUpdateMngObject::SetOperations() {
    m_bRizezudu = m_IsRizezudu();
    CUpdateManager* manager = GetUpdateManager();
    manager->SetCaption(m_Tag, _TB(m_Tag.c_str()));
    manager->SetProperties(m_Tag, SetEnabled(), SetChecked());
    const int mode = m_pDocument->GetFormMode();
    // Any mode but NEW and EDIT counts as a deletion. The answer is fixed here, while IsInMode
    // asks the document again at run time.
    m_bDeleting = mode != CUiDocument::NEW && mode != CUiDocument::EDIT;
}

void LoanUpdateMngObject::UpdateStatus() {
    m_bTicked = GetUpdateManager()->IsChecked(m_Tag);
}

void LoanUpdateMngObject::ChangeStatus() {
    CUpdateManager* manager = GetUpdateManager();
    if (!manager->IsChecked(m_Tag)) return;
    // A caller driving the document may have the libraries keep their own ticks.
    if (m_pDocument->LibrariesKeepOwnTicks()) return;
    const CUpdateMngObject* host = manager->GetDocumentObject();
    // While the host's own operation is ticked, only the enabled state is refreshed and the tick
    // stays. Without a ticked host the operation is both unticked and disabled.
    if (host && host != this && manager->IsChecked(host->GetDocumentTag())) {
        manager->SetEnabled(m_Tag, SetEnabled());
        return;
    }
    manager->SetProperties(m_Tag, false, false);
}

bool LoanUpdateMngObject::SetEnabled() const {
    const erp::TSaleDoc* header = m_pDocument->GetHeader();
    return (m_pDocument->IsIssuing() || (header && header->Issued)) && m_bRizezudu;
}

bool LoanUpdateMngObject::SetChecked() const {
    return m_bRizezudu;
}

bool LoanUpdateMngObject::IsInMode(int mode) const {
    return m_pDocument->GetFormMode() == mode;
}

bool LoanUpdateMngObject::Run(Step step, const char* failure) {
    // A null step counts as success. The failure text is composed before the step runs, being an
    // argument of the call.
    return lendstockhooks::InLoanTransaction(
        m_pDocument, [this, step] { return !step || (this->*step)(); },
        m_pDocument->ComposeMessageError(_TB(failure)));
}

}  // namespace lendsaleshooks
