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

// A purchase document is entered as received, and a return is sent as it is saved: each is
// ready as soon as it is saved, so the inventory condition alone decides.
bool UpdateMngVuoti::SetEnabled() const {
    return InventoryCondition() && m_bAlmenoUnVuoto;
}

void UpdateMngVuoti::SetOperations() {
    CUpdateManager* manager = GetUpdateManager();
    if (!manager) return;
    m_Grid.ForgetGridOfSave();
    m_bAlmenoUnVuoto = m_Grid.AlmenoUnVuoto();
    m_Grid.GridOfSaveBuilt();
    manager->SetCaption(kTag, SourceStrings::Load("CDGrigliaVuotiAcq", "Movimenti Vuoti"));
    manager->SetProperties(kTag, SetEnabled(), m_bAlmenoUnVuoto);
}

void UpdateMngVuoti::ChangeStatus() {
    CUpdateManager* manager = GetUpdateManager();
    const CUpdateMngObject* host = manager ? manager->GetDocumentObject() : nullptr;
    // Without an operation of its own the purchase document leaves this one as it was set.
    if (!m_bChecked || !host || host == this) return;
    if (manager->IsChecked(host->GetDocumentTag()))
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

bool UpdateMngVuoti::ExtraAggiorna() {
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    if (!m_Grid.GetGrigliaVuotiAcq()) return false;
    if (!MovimentiVuotiDaEseguire() || (params && params->IndipendentEmpty)) return true;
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
