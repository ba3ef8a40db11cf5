// The empties postings of the purchase-side grids: made on attach, run after the host's save
// and deletion, each follow-up step in a transaction of its own.
#include <utility>

#include "qvserver/components/GridLineCalculations.h"
#include "tbgeneric/SourceStrings.h"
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
constexpr const char* kPostingsSource = "CDGrigliaVuotiAcq";

bool HasLinkedEntries(const cratestables::TGrigliaVuotiAcq& header) {
    return !header.Delivery_Id.IsEmpty() || !header.Return_Id.IsEmpty() ||
           !header.OneWay_Id.IsEmpty();
}
}  // namespace

PurchaseDuePostings CDGrigliaVuotiAcq::DuePostings() const {
    return PurchaseDuePostings(*m_pServerDocument->GetTBContext()->GetConnection());
}

void CDGrigliaVuotiAcq::MarkPostingsDue(bool withEntries) {
    const cratestables::TGrigliaVuotiAcq* header = GetGrigliaVuotiAcq();
    if (!header) return;
    PurchaseDuePostings::Mark mark{static_cast<long>(RitornaDocument_Id()),
                                   static_cast<DWORD>(RitornaDocType())};
    if (withEntries) {
        mark.deliveryId = static_cast<long>(header->Delivery_Id);
        mark.returnId = static_cast<long>(header->Return_Id);
        mark.oneWayId = static_cast<long>(header->OneWay_Id);
    }
    DuePostings().Set(mark);
    m_DueMark = {mark.documentId, mark.docType};
}

void CDGrigliaVuotiAcq::AttachPostings() {
    if (!m_pServerDocument || m_pRegistrazioneVuoti) return;
    m_pRegistrazioneVuoti = std::make_unique<RegistrazioneMagazzinoVuoti>(*this);
    m_pUpdateMngVuoti = new UpdateMngVuoti(*this);
    m_pServerDocument->GetUpdateManager()->AttachObject(m_pUpdateMngVuoti, "");
}

void CDGrigliaVuotiAcq::PostingsInSave(bool ready, DataStr& number) {
    if (!m_pUpdateMngVuoti) return;
    const bool ticked = m_pUpdateMngVuoti->IsChecked();
    if (ticked && !ready) {
        number.Clear();
        return;
    }
    if (ticked) m_pRegistrazioneVuoti->SetDocumentoGestoreMessaggio(m_pServerDocument);
    // Owed from the commit on: the postings that follow (unticked, the deletion of the entries
    // of a grid left without containers) clear the mark in their own transaction, the next run
    // completes them when they do not.
    const cratestables::TGrigliaVuotiAcq* header = GetGrigliaVuotiAcq();
    if (header && (HasLinkedEntries(*header) || (ticked && GetRowCount() > 0)))
        MarkPostingsDue(false);
}

bool CDGrigliaVuotiAcq::DeletesEntries() const {
    const cratestables::TVodezAzeduvazDefault* params = GetParameters();
    return m_pUpdateMngVuoti &&
           !(m_pServerDocument->IsInUnattendedMode() && !(params && params->IsDeleteVuoti));
}

bool CDGrigliaVuotiAcq::OnOkDelete() {
    m_DueMark.reset();
    const cratestables::TGrigliaVuotiAcq* header = GetGrigliaVuotiAcq();
    if (DeletesEntries() && header && HasLinkedEntries(*header)) MarkPostingsDue(true);
    return CClientDoc::OnOkDelete();
}

void CDGrigliaVuotiAcq::ReportExtraFailure(const char* failure) {
    m_pServerDocument->GetMessages()->Add(SourceStrings::Load(kPostingsSource, failure),
                                          CDiagnostic::TYPE_WARNING);
}

bool CDGrigliaVuotiAcq::InExtraTransaction(bool (UpdateMngVuoti::*step)(), const char* failure) {
    if (!m_pUpdateMngVuoti) return true;
    CTransactionScope transaction(*m_pServerDocument->GetTBContext());
    if (!transaction.IsOpen()) {
        m_pServerDocument->Message(hubparts::GridLineCalculations::kNoTransaction);
        return false;
    }
    if ((m_pUpdateMngVuoti->*step)()) {
        // Whatever the document owed is done, a mark an earlier run left included.
        const auto [id, type] = m_DueMark.value_or(std::make_pair(
            static_cast<long>(RitornaDocument_Id()), static_cast<DWORD>(RitornaDocType())));
        m_DueMark.reset();
        // Entries a deleted document left under the same id that cannot go yet stay owed; the
        // document's own postings stand.
        const bool settled = DuePostings().Settle(id, type);
        if (!settled) ReportExtraFailure(failure);
        return transaction.Commit() && settled;
    }
    m_DueMark.reset();
    transaction.Rollback();
    ReportExtraFailure(failure);
    return false;
}

bool CDGrigliaVuotiAcq::OnExtraNewTransaction() {
    if (m_pUpdateMngVuoti && !m_pUpdateMngVuoti->IsChecked()) return true;
    return InExtraTransaction(&UpdateMngVuoti::ExtraRegistra,
                              "Il movimento dei vuoti non è stato registrato correttamente");
}

bool CDGrigliaVuotiAcq::OnExtraEditTransaction() {
    if (m_pUpdateMngVuoti && !m_pUpdateMngVuoti->IsChecked())
        return InExtraTransaction(&UpdateMngVuoti::ExtraSenzaVuoti,
                                  "Il movimento dei vuoti non è stato cancellato correttamente");
    return InExtraTransaction(&UpdateMngVuoti::ExtraAggiorna,
                              "Il movimento dei vuoti non è stato aggiornato correttamente");
}

// The host's batch deletion keeps the entries unless the parameters say otherwise; an
// interactive deletion always deletes them.
bool CDGrigliaVuotiAcq::OnExtraDeleteTransaction() {
    if (m_pUpdateMngVuoti && !DeletesEntries()) return true;
    return InExtraTransaction(&UpdateMngVuoti::ExtraCancella,
                              "Il movimento dei vuoti non è stato cancellato correttamente");
}

}  // namespace cratespurchaseshooks
