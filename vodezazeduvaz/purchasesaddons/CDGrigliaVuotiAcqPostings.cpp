// The empties postings of the purchase-side grids: made on attach, run after the host's save
// and deletion, each follow-up step in a transaction of its own.
#include "qvserver/components/GridLineCalculations.h"
#include "tbgeneric/SourceStrings.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTBContext.h"
#include "tbges/CTransactionScope.h"
#include "tbges/CUpdateManager.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/RegistrazioneMagazzinoVuoti.h"
#include "vodezazeduvaz/purchasesaddons/UpdateMngVuoti.h"

namespace cratespurchaseshooks {

namespace {
constexpr const char* kPostingsSource = "CDGrigliaVuotiAcq";
}  // namespace

void CDGrigliaVuotiAcq::AttachPostings() {
    if (!m_pServerDocument || m_pRegistrazioneVuoti) return;
    m_pRegistrazioneVuoti = std::make_unique<RegistrazioneMagazzinoVuoti>(*this);
    m_pUpdateMngVuoti = new UpdateMngVuoti(*this);
    m_pServerDocument->GetUpdateManager()->AttachObject(m_pUpdateMngVuoti, "");
}

void CDGrigliaVuotiAcq::PostingsInSave(bool ready, DataStr& number) {
    if (!m_pUpdateMngVuoti || !m_pUpdateMngVuoti->IsChecked()) return;
    if (!ready) {
        number.Clear();
        return;
    }
    m_pRegistrazioneVuoti->SetDocumentoGestoreMessaggio(m_pServerDocument);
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
    if ((m_pUpdateMngVuoti->*step)()) return transaction.Commit();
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
    if (m_pUpdateMngVuoti && !m_pUpdateMngVuoti->IsChecked()) {
        // Unticked: a grid left without containers drops the entries it had.
        if (!AlmenoUnVuoto())
            m_pRegistrazioneVuoti->DeleteMovimentoVuoti(false, hubparts::SEL_VUOTI_ALL);
        return true;
    }
    return InExtraTransaction(&UpdateMngVuoti::ExtraAggiorna,
                              "Il movimento dei vuoti non è stato aggiornato correttamente");
}

// The host's batch deletion keeps the entries unless the parameters say otherwise; an
// interactive deletion always deletes them.
bool CDGrigliaVuotiAcq::OnExtraDeleteTransaction() {
    const cratestables::TVodezAzeduvazDefault* params = GetParameters();
    if (m_pServerDocument && m_pServerDocument->IsInUnattendedMode() &&
        !(params && params->IsDeleteVuoti))
        return true;
    return InExtraTransaction(&UpdateMngVuoti::ExtraCancella,
                              "Il movimento dei vuoti non è stato cancellato correttamente");
}

}  // namespace cratespurchaseshooks
