#include "vodezazeduvaz/purchasesaddons/UpdateMngVuoti.h"

#include "tbgeneric/SourceStrings.h"
#include "tbges/CUpdateManager.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/RegistrazioneMagazzinoVuoti.h"

namespace cratespurchaseshooks {

using namespace hubparts;

bool UpdateMngVuoti::IsChecked() const {
    const CUpdateManager* manager = GetUpdateManager();
    // A disabled operation is not run, whatever its tick.
    return manager && manager->IsEnabled(kTag) && manager->IsChecked(kTag);
}

bool UpdateMngVuoti::InventoryCondition() const {
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    return (params && params->IndipendentEmpty) || m_Grid.MovesStock();
}

// Offered to a document being readied that moves the stock, or to one its header says is
// ready; either with something to post.
bool UpdateMngVuoti::SetEnabled() const {
    const bool ready = (m_Grid.IsDocumentReady() && InventoryCondition()) || m_Grid.IsHeaderReady();
    return ready && m_bAlmenoUnVuoto;
}

std::optional<bool> UpdateMngVuoti::HostTick() const {
    const CUpdateManager* manager = GetUpdateManager();
    const CUpdateMngObject* host = manager ? manager->GetDocumentObject() : nullptr;
    if (!host || host == this) return std::nullopt;
    return manager->IsChecked(host->GetDocumentTag());
}

void UpdateMngVuoti::SetOperations() {
    CUpdateManager* manager = GetUpdateManager();
    if (!manager) return;
    m_Grid.ForgetGridOfSave();
    m_bAlmenoUnVuoto = m_Grid.AlmenoUnVuoto();
    m_Grid.GridOfSaveBuilt();
    manager->SetCaption(kTag, SourceStrings::Load("CDGrigliaVuotiAcq", "Movimenti Vuoti"));
    manager->SetProperties(kTag, SetEnabled(), m_bAlmenoUnVuoto);
    m_LastHostTick = HostTick();
}

// Follows the host document's own operation: unticked, this one is disabled and unticked too.
// Only a change of that operation moves it, so a tick the user changed on this one stays.
void UpdateMngVuoti::ChangeStatus() {
    CUpdateManager* manager = GetUpdateManager();
    if (!m_bChecked || !manager) return;
    const std::optional<bool> hostTick = HostTick();
    if (!hostTick || hostTick == m_LastHostTick) return;
    m_LastHostTick = hostTick;
    if (*hostTick)
        manager->SetProperties(kTag, SetEnabled(), InventoryCondition() && m_bAlmenoUnVuoto);
    else
        manager->SetProperties(kTag, false, false);
}

void UpdateMngVuoti::UpdateStatus() {
    m_bChecked = IsChecked();
}

bool UpdateMngVuoti::MovimentiVuotiDaEseguire() {
    return IsChecked() && m_Grid.AlmenoUnVuoto();
}

bool UpdateMngVuoti::PostKinds(bool edit) {
    RegistrazioneMagazzinoVuoti* posting = m_Grid.GetRegistrazioneVuoti();
    const cratestables::TGrigliaVuotiAcq* testa = m_Grid.GetGrigliaVuotiAcq();
    if (!posting || !testa) return false;
    const struct {
        DWORD kind;
        bool due;
        SelVuotiType selection;
    } kinds[] = {
        {MOVIMENTO_VUOTI_A_PERDERE, m_Grid.CercaVuotiPerdere(), SEL_VUOTI_A_PERDERE},
        {MOVIMENTO_VUOTI_CONSEGNA, testa->l_ContextDelivery && m_Grid.CercaVuotiConsegnati(),
         SEL_VUOTI_CONSEGNA},
        {MOVIMENTO_VUOTI_RESO, testa->l_ContextReturn && m_Grid.CercaVuotiResi(), SEL_VUOTI_RESO},
    };
    bool done = true;
    for (const auto& k : kinds) {
        if (!k.due) {
            if (edit) done = posting->DeleteMovimentoVuoti(false, k.selection) && done;
            continue;
        }
        posting->SetTipoMovimento(DataEnum(k.kind));
        done =
            (edit ? posting->AggiornaMovimentoVuoti() : posting->RegistraMovimentoVuoti()) && done;
    }
    return done;
}

bool UpdateMngVuoti::ExtraRegistra() {
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    if (!m_Grid.GetGrigliaVuotiAcq()) return false;
    if (!MovimentiVuotiDaEseguire() || (params && params->IndipendentEmpty)) return true;
    return PostKinds(false);
}

// A document that no longer posts (its reason cleared, the empties kept apart since) takes back
// every entry its last save posted, as the header names them, whatever the parameters say now:
// entered so, it would post none.
bool UpdateMngVuoti::ExtraAggiorna() {
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    if (!m_Grid.GetGrigliaVuotiAcq()) return false;
    if (!MovimentiVuotiDaEseguire() || (params && params->IndipendentEmpty)) {
        RegistrazioneMagazzinoVuoti* posting = m_Grid.GetRegistrazioneVuoti();
        return !posting || posting->DeleteMovimentoVuoti(false, SEL_VUOTI_ALL);
    }
    return PostKinds(true);
}

bool UpdateMngVuoti::ExtraSenzaVuoti() {
    RegistrazioneMagazzinoVuoti* posting = m_Grid.GetRegistrazioneVuoti();
    return !posting || m_Grid.AlmenoUnVuoto() ||
           posting->DeleteMovimentoVuoti(false, SEL_VUOTI_ALL);
}

bool UpdateMngVuoti::ExtraCancella() {
    RegistrazioneMagazzinoVuoti* posting = m_Grid.GetRegistrazioneVuoti();
    return !posting || posting->DeleteMovimentoVuoti(true, SEL_VUOTI_ALL);
}

}  // namespace cratespurchaseshooks
