/*
 * Offers the posting of the empties grid as an operation of the document's update manager and
 * carries it out in the extra steps after the save. While the document is open, the operation's
 * tick is proposed from the grid's rows and then follows changes of the host's own operation. In
 * the extra step of a new or edited document the provisional stock is taken back first, then the
 * tick and the parameters decide whether the kinds of empties are posted, together in one
 * savepoint. A deletion consults neither and removes the entries of every kind.
 */
#include "qvserver/salesaddons/UpdateMngVuoti.h"

#include "qvserver/components/RegistrazioneMagazzinoVuoti.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/salesaddons/CDSalesGrigliaVuoti.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTBContext.h"
#include "tbges/CUpdateManager.h"

namespace hubsaleshooks {

using hubparts::SelVuotiType;

IMPLEMENT_DYNAMIC(UpdateMngVuoti, CUpdateMngObject)

UpdateMngVuoti::UpdateMngVuoti(CDSalesGrigliaVuoti* grid)
    : m_pGrid(grid), m_pDocument(grid ? grid->GetServerDocument() : nullptr) {}

bool UpdateMngVuoti::IsChecked() const {
    const CUpdateManager* manager = GetUpdateManager();
    return manager && manager->IsChecked(kTagVuoti);
}

// No value means there is no host operation to follow, which differs from a host operation that is
// unticked. The check against this object keeps the tick from following itself.
std::optional<bool> UpdateMngVuoti::HostTick() const {
    const CUpdateManager* manager = GetUpdateManager();
    const CUpdateMngObject* host = manager ? manager->GetDocumentObject() : nullptr;
    if (!host || host == this) return std::nullopt;
    return manager->IsChecked(host->GetDocumentTag());
}

// Rows to post are needed in any case. An issued document then qualifies whatever its reason; one
// being issued now must also move goods, unless IndipendentEmpty is set.
bool UpdateMngVuoti::IsEnabledByDocument() const {
    const hubtables::TCalicoreDefault* params = m_pGrid->GetParameters();
    if (!m_pGrid->HasEmptiesToPost()) return false;
    if (m_pGrid->GetSave().IsIssued()) return true;
    return m_pGrid->GetSave().IsIssueNow() &&
           ((params && params->IndipendentEmpty) || m_pGrid->GetSave().MovesInventory());
}

bool UpdateMngVuoti::ProposedTick() const {
    const hubtables::TCalicoreDefault* params = m_pGrid->GetParameters();
    if (params && params->IndipendentEmpty) return true;
    return m_pGrid->GetSave().MovesInventory() && m_pGrid->HasEmptiesToPost();
}

void UpdateMngVuoti::SetOperations() {
    CUpdateManager* manager = GetUpdateManager();
    if (!m_pDocument || !manager) return;
    // Must come first: IsEnabledByDocument and the proposed tick below read the flag stored here.
    m_pGrid->SetEmptiesToPost(m_pGrid->AlmenoUnVuoto() != 0);
    manager->SetCaption(kTagVuoti, _TB("Movimenti Vuoti"));
    manager->SetProperties(kTagVuoti, IsEnabledByDocument(), m_pGrid->HasEmptiesToPost());
    // The starting point for ChangeStatus, which acts only when the host's tick differs from it.
    m_LastHostTick = HostTick();
}

void UpdateMngVuoti::ChangeStatus() {
    CUpdateManager* manager = GetUpdateManager();
    if (!m_pDocument || !manager || !m_Status) return;
    // Only a change of the host's own operation moves this one: a tick the user changed on
    // "Vuoti" itself stays as the user left it.
    const std::optional<bool> hostTick = HostTick();
    // A host tick seen for the first time differs from an empty m_LastHostTick and counts as a
    // change. From true to true nothing happens; from true to false the operation is disabled and
    // unticked.
    if (!hostTick || hostTick == m_LastHostTick) return;
    m_LastHostTick = hostTick;
    if (*hostTick)
        manager->SetProperties(kTagVuoti, IsEnabledByDocument(), ProposedTick());
    else
        manager->SetProperties(kTagVuoti, false, false);
}

void UpdateMngVuoti::UpdateStatus() {
    m_Status = IsChecked();
}

bool UpdateMngVuoti::MovimentiVuotiDaEseguire() {
    if (!m_pDocument) return true;
    // AlmenoUnVuoto rebuilds the grid's rows, so this question has a side effect, though only when
    // the operation is ticked.
    return IsChecked() && m_pGrid->AlmenoUnVuoto();
}

bool UpdateMngVuoti::PostKinds(bool edit) {
    hubparts::RegistrazioneMagazzinoVuoti* posting = m_pGrid->GetRegistrazioneVuoti();
    hubtables::TGrigliaVuoti* testa = m_pGrid->GetTestaVuoti();
    if (!posting || !testa) return false;
    // What is due is settled for all three kinds before the first one is posted. The deliveries
    // and returns are searched only when the header's context flag for them is set.
    const bool oneWay = m_pGrid->CercaVuotiPerdere();
    const struct {
        DWORD kind;
        bool due;
        SelVuotiType selection;
    } kinds[] = {
        {hubparts::MOVIMENTO_VUOTI_A_PERDERE, oneWay, hubparts::SEL_VUOTI_A_PERDERE},
        {hubparts::MOVIMENTO_VUOTI_CONSEGNA,
         testa->l_ContextDelivery && m_pGrid->CercaVuotiConsegnati(), hubparts::SEL_VUOTI_CONSEGNA},
        {hubparts::MOVIMENTO_VUOTI_RESO, testa->l_ContextReturn && m_pGrid->CercaVuotiResi(),
         hubparts::SEL_VUOTI_RESO},
    };
    bool done = true;
    for (const auto& k : kinds) {
        if (!k.due) {
            // An edit may have emptied a kind that was posted earlier, so its entry goes; a new
            // document has none to delete.
            if (edit) done = posting->DeleteMovimentoVuoti(DataBool(false), k.selection) && done;
            continue;
        }
        posting->SetTipoMovimento(DataEnum(k.kind));
        // The call stands before "&& done", so a failed kind does not keep the others from
        // running, yet the result stays false: a failure followed by a success gives true &&
        // false.
        done =
            (edit ? posting->AggiornaMovimentoVuoti() : posting->RegistraMovimentoVuoti()) && done;
    }
    return done;
}

bool UpdateMngVuoti::ExtraRegistra() {
    if (!TB_ASSERT(m_pGrid->GetTestaVuoti(), "pTestaVuoti")) return false;
    // Done before any of the returns below, and outside the savepoint, so the provisional moves
    // are taken back even when nothing is posted or the posting fails.
    m_pGrid->GetStock().UndoProvisionalStock();
    // Another run found them due and made them first.
    if (!m_pGrid->GetStock().IsPostingDue()) return true;
    const hubtables::TCalicoreDefault* params = m_pGrid->GetParameters();
    // Having nothing to post counts as success.
    if (!MovimentiVuotiDaEseguire() || !params || params->IndipendentEmpty) return true;
    return m_pGrid->GetSave().InSavepoint([this] { return PostKinds(false); });
}

bool UpdateMngVuoti::ExtraAggiorna() {
    if (!TB_ASSERT(m_pGrid->GetTestaVuoti(), "pTestaVuoti")) return false;
    m_pGrid->GetStock().UndoProvisionalStock();
    // Another run found them due and made them first.
    if (!m_pGrid->GetStock().IsPostingDue()) return true;
    const hubtables::TCalicoreDefault* params = m_pGrid->GetParameters();
    // With the operation unticked an edit ends here, before PostKinds, so this step neither
    // updates nor deletes earlier entries.
    if (!MovimentiVuotiDaEseguire() || !params || params->IndipendentEmpty) return true;
    return m_pGrid->GetSave().InSavepoint([this] { return PostKinds(true); });
}

bool UpdateMngVuoti::ExtraCancella() {
    hubparts::RegistrazioneMagazzinoVuoti* posting = m_pGrid->GetRegistrazioneVuoti();
    if (!m_pDocument || !posting) return true;
    return posting->DeleteMovimentoVuoti(DataBool(true), hubparts::SEL_VUOTI_ALL);
}

}  // namespace hubsaleshooks
