/*
 * Holds the excise record of an inventory reason and the lookups its tab uses, and keeps the flags
 * consistent while the user edits them. OnAttachData creates the lookups and the slave DBT,
 * OnPrepareAuxData reads the lookups' rows for the stored codes, and Customize adds the tab, whose
 * controls link to this data. A changed flag clears those it excludes, then AfterFlagsChanged
 * updates the debt flag's read-only state and the view.
 */
#include "qvteleaccise/inventoryaddons/CDInventoryReasons.h"

#include "qvteleaccise/dbl/HKLCausaliContrassegni.h"
#include "qvteleaccise/dbl/HKLCausaliMovimentazione.h"
#include "qvteleaccise/dbl/HKLRegistri.h"
#include "qvteleaccise/dbl/TCausaliAccise.h"
#include "qvteleaccise/inventoryaddons/CCausaliAcciseTabDlg.h"
#include "qvteleaccise/inventoryaddons/DBTCausaliAccise.h"
#include "qvteleaccise/inventoryaddons/StockHooksIds.h"
#include "tbgenlib/CCommandMap.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/HKLDocumentiVerbali.h"

namespace excisestockhooks {

IMPLEMENT_DYNCREATE(CDInventoryReasons, CClientDoc)

namespace {

// A lookup the tab's combos use: a code typed must exist, and the user may add one there.
template <class Link>
Link* AttachLookup(CClientDoc& client) {
    // AttachHotLink returns the link under a more general type; the cast back holds because the
    // object was created as a Link on this same line.
    auto* link = static_cast<Link*>(client.AttachHotLink(new Link));
    link->EnableAddOnFly(true);
    link->MustExistData(true);
    return link;
}

}  // namespace

CDInventoryReasons::CDInventoryReasons() {
    SetMsgRoutingMode(true);
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_USE_REGISTER, [this] { OnUseRegisterChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_REGISTER_CHARGE, [this] { OnRegisterChargeChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_REGISTER_DISCHARGE, [this] { OnRegisterDischargeChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_REGISTER_INVENTORY,
                 [this] { OnRegisterInventoryChanged(); });
}

excisetables::TCausaliAccise* CDInventoryReasons::GetCausaliAccise() const {
    return m_pDBT ? m_pDBT->GetCausaliAccise() : nullptr;
}

bool CDInventoryReasons::OnAttachData() {
    // Movement and discharge reasons share a table, as do the two document codes, yet each gets
    // its own lookup. A lookup has one current record, so a shared one would show the same
    // description for both codes.
    m_pRegistri = AttachLookup<excisetables::HKLRegistri>(*this);
    m_pMovimento = AttachLookup<excisetables::HKLCausaliMovimentazione>(*this);
    m_pMovScarico = AttachLookup<excisetables::HKLCausaliMovimentazione>(*this);
    m_pContrassegni = AttachLookup<excisetables::HKLCausaliContrassegni>(*this);
    m_pDocVerbale = AttachLookup<cratestables::HKLDocumentiVerbali>(*this);
    m_pDocScarico = AttachLookup<cratestables::HKLDocumentiVerbali>(*this);
    m_pDBT = new DBTCausaliAccise(GetMasterDocument());
    return AttachDBTSlave(m_pDBT);
}

bool CDInventoryReasons::OnPrepareAuxData() {
    excisetables::TCausaliAccise* r = GetCausaliAccise();
    if (!r) return true;
    // Brings each lookup to the row of the stored code, so that the descriptions on the tab match
    // the reason now shown.
    m_pMovimento->FindRecord(&r->MovementReason);
    m_pRegistri->FindRecord(&r->RegisterType);
    m_pContrassegni->FindRecord(&r->StripReason);
    m_pDocVerbale->FindRecord(&r->VerbalDoc);
    m_pDocScarico->FindRecord(&r->DischargeDoc);
    m_pMovScarico->FindRecord(&r->DischargeReason);
    return true;
}

void CDInventoryReasons::Customize() {
    AddTabDialog(IDD_CAUSALI_ACCISE, RUNTIME_CLASS(CCausaliAcciseTabDlg),
                 "CPhaseAndActionTabManager", -1);
}

void CDInventoryReasons::OnUseRegisterChanged() {
    excisetables::TCausaliAccise* r = GetCausaliAccise();
    if (!r) return;
    // Ticking and unticking both start from a clean state. The flags are cleared before the
    // read-only rules run, because AfterFlagsChanged derives the debt flag's state from
    // RegisterDischarge.
    r->RegisterCharge = false;
    r->RegisterDischarge = false;
    r->CreateDebt = false;
    r->RegisterInventory = false;
    m_pDBT->ApplyReadOnlyRule();
    AfterFlagsChanged();
}

void CDInventoryReasons::OnRegisterChargeChanged() {
    excisetables::TCausaliAccise* r = GetCausaliAccise();
    if (!r) return;
    // Ticking a flag clears its rivals; unticking it changes no other. With inventory set, ticking
    // charge leaves charge alone set and the debt read-only.
    if (r->RegisterCharge) {
        r->RegisterInventory = false;
        r->RegisterDischarge = false;
        r->CreateDebt = false;
    }
    AfterFlagsChanged();
}

void CDInventoryReasons::OnRegisterDischargeChanged() {
    excisetables::TCausaliAccise* r = GetCausaliAccise();
    if (!r) return;
    if (r->RegisterDischarge) {
        r->RegisterCharge = false;
        r->RegisterInventory = false;
    }
    // Outside the test on purpose: a new discharge starts without debt until the user ticks it,
    // and a removed discharge may not leave a debt behind.
    r->CreateDebt = false;
    AfterFlagsChanged();
}

void CDInventoryReasons::OnRegisterInventoryChanged() {
    excisetables::TCausaliAccise* r = GetCausaliAccise();
    if (!r) return;
    if (r->RegisterInventory) {
        r->RegisterCharge = false;
        r->RegisterDischarge = false;
        r->CreateDebt = false;
    }
    AfterFlagsChanged();
}

void CDInventoryReasons::AfterFlagsChanged() {
    excisetables::TCausaliAccise* r = GetCausaliAccise();
    // The record is used without a null test, so callers must have checked it, as the four
    // handlers do. The debt can be edited just while discharge is set.
    r->CreateDebt.SetReadOnly(!r->RegisterDischarge);
    if (CAbstractFormDoc* document = GetMasterDocument()) document->UpdateDataView();
}

}  // namespace excisestockhooks
