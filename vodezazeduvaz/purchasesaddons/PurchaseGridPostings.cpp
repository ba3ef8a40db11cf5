/*
 * Keeps the stock entries of the empties in step with the host document's save and deletion.
 * `Attach` makes the two posting objects, and until then the follow-up steps succeed without doing
 * anything. `InSave` or `OnOkDelete` first writes a due mark where work is owed; the matching
 * extra step then does that work and settles the mark in one transaction. `m_DueMark` carries the
 * mark's id and type from the first phase to the second.
 */
#include "vodezazeduvaz/purchasesaddons/PurchaseGridPostings.h"

#include "qvserver/components/GridLineCalculations.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTBContext.h"
#include "tbges/CTransactionScope.h"
#include "tbges/CUpdateManager.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseDuePostings.h"
#include "vodezazeduvaz/purchasesaddons/RegistrazioneMagazzinoVuoti.h"
#include "vodezazeduvaz/purchasesaddons/UpdateMngVuoti.h"

namespace cratespurchaseshooks {

namespace {
bool HasLinkedEntries(const cratestables::TGrigliaVuotiAcq& header) {
    return !header.Delivery_Id.IsEmpty() || !header.Return_Id.IsEmpty() ||
           !header.OneWay_Id.IsEmpty();
}
}  // namespace

PurchaseGridPostings::PurchaseGridPostings(CDGrigliaVuotiAcq& grid) : m_Grid(grid) {}

// Defined here, where `RegistrazioneMagazzinoVuoti` is a complete type: the header only declares
// it, and the `unique_ptr` needs the full type to delete it.
PurchaseGridPostings::~PurchaseGridPostings() = default;

PurchaseDuePostings PurchaseGridPostings::DuePostings() const {
    return PurchaseDuePostings(*m_Grid.GetServerDocument()->GetTBContext()->GetConnection());
}

// A deletion passes true, so the mark itself carries the ids of the linked entries; a save leaves
// those fields at their defaults.
void PurchaseGridPostings::MarkPostingsDue(bool withEntries) {
    const cratestables::TGrigliaVuotiAcq* header = m_Grid.GetGrigliaVuotiAcq();
    if (!header) return;
    PurchaseDuePostings::Mark mark{static_cast<long>(m_Grid.RitornaDocument_Id()),
                                   static_cast<DWORD>(m_Grid.RitornaDocType())};
    if (withEntries) {
        mark.deliveryId = static_cast<long>(header->Delivery_Id);
        mark.returnId = static_cast<long>(header->Return_Id);
        mark.oneWayId = static_cast<long>(header->OneWay_Id);
    }
    DuePostings().Set(mark);
    // Remembered only after the mark is written; `InExtraTransaction` prefers this key to the one
    // the document gives at that later moment.
    m_DueMark = {mark.documentId, mark.docType};
}

void PurchaseGridPostings::Attach() {
    // A repeated call changes nothing, so the update manager is not given a second object.
    if (!m_Grid.GetServerDocument() || m_pRegistrazioneVuoti) return;
    m_pRegistrazioneVuoti = std::make_unique<RegistrazioneMagazzinoVuoti>(m_Grid);
    m_pUpdateMngVuoti = new UpdateMngVuoti(m_Grid);
    m_Grid.GetServerDocument()->GetUpdateManager()->AttachObject(m_pUpdateMngVuoti, "");
}

void PurchaseGridPostings::InSave(bool ready, DataStr& number) {
    if (!m_pUpdateMngVuoti) return;
    const bool ticked = m_pUpdateMngVuoti->IsChecked();
    // A document that is not ready leaves before any mark is written.
    if (ticked && !ready) {
        number.Clear();
        return;
    }
    if (ticked) m_pRegistrazioneVuoti->SetDocumentoGestoreMessaggio(m_Grid.GetServerDocument());
    // Owed from the commit on: the postings that follow (unticked, the deletion of the entries
    // of a grid left without containers) clear the mark in their own transaction, the next run
    // completes them when they do not.
    const cratestables::TGrigliaVuotiAcq* header = m_Grid.GetGrigliaVuotiAcq();
    // Linked entries count even when unticked or without rows, since they may have to be changed
    // or removed. Without them only a ticked grid with rows owes something: an unticked new
    // document with 5 rows gets no mark.
    if (header && (HasLinkedEntries(*header) || (ticked && m_Grid.GetRowCount() > 0)))
        MarkPostingsDue(false);
}

bool PurchaseGridPostings::DeletesEntries() const {
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    // True for every interactive deletion once attached. In unattended mode it takes parameters
    // with `IsDeleteVuoti` set, so missing parameters keep the entries.
    return m_pUpdateMngVuoti && !(m_Grid.GetServerDocument()->IsInUnattendedMode() &&
                                  !(params && params->IsDeleteVuoti));
}

void PurchaseGridPostings::OnOkDelete() {
    // Cleared first, so that a deletion owing nothing does not carry the key of an earlier
    // attempt.
    m_DueMark.reset();
    const cratestables::TGrigliaVuotiAcq* header = m_Grid.GetGrigliaVuotiAcq();
    if (DeletesEntries() && header && HasLinkedEntries(*header)) MarkPostingsDue(true);
}

// Returns true only when the step, the settling of the mark and the commit all succeed, or when
// nothing is attached.
bool PurchaseGridPostings::InExtraTransaction(bool (UpdateMngVuoti::*step)(), const char* failure) {
    if (!m_pUpdateMngVuoti) return true;
    CTransactionScope transaction(*m_Grid.GetServerDocument()->GetTBContext());
    if (!transaction.IsOpen()) {
        m_Grid.GetServerDocument()->Message(hubparts::GridLineCalculations::kNoTransaction);
        return false;
    }
    if ((m_pUpdateMngVuoti->*step)()) {
        // Whatever the document owed is done, a mark an earlier run left included.
        const auto [id, type] =
            m_DueMark.value_or(std::make_pair(static_cast<long>(m_Grid.RitornaDocument_Id()),
                                              static_cast<DWORD>(m_Grid.RitornaDocType())));
        m_DueMark.reset();
        // Entries a deleted document left under the same id that cannot go yet stay owed; the
        // document's own postings stand.
        const bool settled = DuePostings().Settle(id, type);
        if (!settled) m_Grid.ReportExtraFailure(failure);
        // `Commit` stands first so that it runs even when `settled` is false; the other way round
        // the step's own postings would not be committed.
        return transaction.Commit() && settled;
    }
    // Only the remembered key is dropped. The mark stored with the save or deletion is outside
    // this transaction, so the rollback leaves it for a later run.
    m_DueMark.reset();
    transaction.Rollback();
    m_Grid.ReportExtraFailure(failure);
    return false;
}

bool PurchaseGridPostings::OnExtraNewTransaction() {
    // An unticked new document has nothing to register, whereas an unticked edit still has a step
    // to run.
    if (m_pUpdateMngVuoti && !m_pUpdateMngVuoti->IsChecked()) return true;
    return InExtraTransaction(&UpdateMngVuoti::ExtraRegistra,
                              "Il movimento dei vuoti non è stato registrato correttamente");
}

bool PurchaseGridPostings::OnExtraEditTransaction() {
    // An earlier save may have made entries, so unticking runs the removal step instead of
    // returning. With nothing attached, control falls to the call below, which returns true at
    // once.
    if (m_pUpdateMngVuoti && !m_pUpdateMngVuoti->IsChecked())
        return InExtraTransaction(&UpdateMngVuoti::ExtraSenzaVuoti,
                                  "Il movimento dei vuoti non è stato cancellato correttamente");
    return InExtraTransaction(&UpdateMngVuoti::ExtraAggiorna,
                              "Il movimento dei vuoti non è stato aggiornato correttamente");
}

// The host's batch deletion keeps the entries unless the parameters say otherwise; an
// interactive deletion always deletes them.
bool PurchaseGridPostings::OnExtraDeleteTransaction() {
    // The same test as in `OnOkDelete`, so a deletion is marked only when this step will go on to
    // run.
    if (m_pUpdateMngVuoti && !DeletesEntries()) return true;
    return InExtraTransaction(&UpdateMngVuoti::ExtraCancella,
                              "Il movimento dei vuoti non è stato cancellato correttamente");
}

}  // namespace cratespurchaseshooks
