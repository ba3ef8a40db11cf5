/*
 * Keeps a container bill's amounts and totals in step with what is typed. A change in a line's
 * container, quantity or unit values recomputes the amounts that depend on it, then sums all
 * storable lines into the header, while a typed amount goes straight to the sum. Two lookups
 * supply the container data, one for the header and one for the lines, and both are refreshed when
 * a record is prepared. Handlers do nothing when the record they need is null.
 */
#include "qvserver/documents/DDistinteVuoti.h"

#include "erp/sales/CCurrencyDoc.h"

#include "qvserver/documents/DocumentsIds.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CCommandMap.h"

namespace hubforms {

using hubtables::HKLVuoti;
using hubtables::TDistinteVuoti;
using hubtables::TDistinteVuotiDetail;

IMPLEMENT_DYNCREATE(DDistinteVuoti, CAbstractFormDoc)

DDistinteVuoti::DDistinteVuoti() {
    // The deposit flag shares the deposit value's handler, since both feed only the deposit
    // amount. The one-way flag has no entry because no amount depends on it.
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_DISTINTA_BOM, [this] { OnBOMChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_RIGA_EMPTY, [this] { OnVuotoChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_RIGA_QTY, [this] { OnQuantityChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_RIGA_MARKET_LIST_VALUE,
                 [this] { OnValoreMercurialeChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_RIGA_DEPOSIT_VALUE, [this] { OnValoreCauzionaleChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_RIGA_IS_DEPOSIT, [this] { OnValoreCauzionaleChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_RIGA_MARKET_LIST_AMOUNT,
                 [this] { OnImponibileMercurialeChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_RIGA_DEPOSIT_AMOUNT,
                 [this] { OnImponibileCauzionaleChanged(); });
}

bool DDistinteVuoti::OnAttachData() {
    SetFormTitle(_TB("Anagrafica Distinte"));
    auto* master = new DBTDistinteVuoti(this);
    master->Attach(new DBTDistinteVuotiRighe(this));

    // Two instances of one lookup class, because each keeps its own filter and its own found
    // record: lines choose among containers that are not bills, the header among those that are.
    m_pHKLVuotiRighe = dynamic_cast<HKLVuoti*>(AttachHotLink(new HKLVuoti));
    m_pHKLVuotiRighe->SetSelectionVuotoType(HKLVuoti::VUOTI_NO_BOM);
    m_pHKLDistinta = dynamic_cast<HKLVuoti*>(AttachHotLink(new HKLVuoti));
    m_pHKLDistinta->SetSelectionVuotoType(HKLVuoti::VUOTI_BOM);
    for (HKLVuoti* lookup : {m_pHKLVuotiRighe, m_pHKLDistinta}) {
        lookup->MustExistData(true);
        lookup->EnableAddOnFly(false);
    }
    Attach(master);
    return true;
}

DBTDistinteVuoti* DDistinteVuoti::GetDBTDistinteVuoti() const {
    return dynamic_cast<DBTDistinteVuoti*>(GetMaster());
}

DBTDistinteVuotiRighe* DDistinteVuoti::GetDBTDistinteVuotiRighe() const {
    return dynamic_cast<DBTDistinteVuotiRighe*>(GetDBTObject(RUNTIME_CLASS(DBTDistinteVuotiRighe)));
}

TDistinteVuoti* DDistinteVuoti::GetDistinteVuoti() const {
    DBTDistinteVuoti* master = GetDBTDistinteVuoti();
    return master ? master->GetDistinteVuoti() : nullptr;
}

// Null without a lines block, so callers test the result before using it.
TDistinteVuotiDetail* DDistinteVuoti::GetDistinteVuotiRighe(bool current) const {
    DBTDistinteVuotiRighe* righe = GetDBTDistinteVuotiRighe();
    if (!righe) return nullptr;
    return current ? righe->GetRiga(righe->GetCurrentRowIdx()) : righe->GetPrototype();
}

// Only positions the lookups on the codes already in the record. Unlike the change handlers it
// copies nothing back, so stored values and amounts typed by hand survive opening a bill.
bool DDistinteVuoti::OnPrepareAuxData() {
    if (TDistinteVuotiDetail* riga = GetDistinteVuotiRighe(true))
        m_pHKLVuotiRighe->FindRecord(&riga->Empty);
    if (TDistinteVuoti* distinta = GetDistinteVuoti())
        m_pHKLDistinta->FindRecord(&distinta->EmptyBOM);
    return true;
}

// Handlers.

void DDistinteVuoti::OnBOMChanged() {
    TDistinteVuoti* distinta = GetDistinteVuoti();
    if (!distinta) return;
    m_pHKLDistinta->FindRecord(&distinta->EmptyBOM);
    distinta->Description = m_pHKLDistinta->GetRecord()->Description;
    UpdateDataView();
}

// Choosing a container replaces the line's values and flags and puts the quantity back to 1,
// whatever it was. The deposit flag must be copied before the amounts are computed, because the
// deposit amount reads it.
void DDistinteVuoti::OnVuotoChanged() {
    TDistinteVuotiDetail* riga = GetDistinteVuotiRighe(true);
    if (!riga) return;
    m_pHKLVuotiRighe->FindRecord(&riga->Empty);
    const hubtables::TVuoti* vuoto = m_pHKLVuotiRighe->GetRecord();
    riga->MarketListValue = vuoto->MarketListValue;
    riga->DepositValue = vuoto->DepositValue;
    riga->IsOneWay = vuoto->IsOneWay;
    riga->IsDeposit = vuoto->IsDeposit;
    riga->Qty = 1.0;
    CalcolaImponibileMercuriale(*riga);
    CalcolaImponibileCauzionale(*riga);
    RigaCambiata(*riga);
}

void DDistinteVuoti::OnQuantityChanged() {
    TDistinteVuotiDetail* riga = GetDistinteVuotiRighe(true);
    if (!riga) return;
    CalcolaImponibileMercuriale(*riga);
    CalcolaImponibileCauzionale(*riga);
    RigaCambiata(*riga);
}

// Leaves the deposit amount alone, so one typed by hand there is kept.
void DDistinteVuoti::OnValoreMercurialeChanged() {
    TDistinteVuotiDetail* riga = GetDistinteVuotiRighe(true);
    if (!riga) return;
    CalcolaImponibileMercuriale(*riga);
    RigaCambiata(*riga);
}

void DDistinteVuoti::OnValoreCauzionaleChanged() {
    TDistinteVuotiDetail* riga = GetDistinteVuotiRighe(true);
    if (!riga) return;
    CalcolaImponibileCauzionale(*riga);
    RigaCambiata(*riga);
}

// An amount typed by hand stays until the quantity or a unit value changes.
void DDistinteVuoti::OnImponibileMercurialeChanged() {
    // Recomputing the line here would overwrite the amount just typed.
    GeneraValoriDistinta();
}

void DDistinteVuoti::OnImponibileCauzionaleChanged() {
    GeneraValoriDistinta();
}

// Sums from zero each time instead of adjusting the old totals, so removed lines drop out: amounts
// of 10 and 13.99 give 23.99, then 13.99 once the first is gone, and 0 with no lines.
void DDistinteVuoti::GeneraValoriDistinta() {
    TDistinteVuoti* distinta = GetDistinteVuoti();
    DBTDistinteVuotiRighe* righe = GetDBTDistinteVuotiRighe();
    if (!distinta || !righe) return;
    double mercuriale = 0;
    double cauzionale = 0;
    for (int i = 0; i < righe->GetSize(); ++i) {
        const TDistinteVuotiDetail* riga = righe->GetRiga(i);
        if (!riga->IsStorable()) continue;
        mercuriale += riga->MarketListTaxAmount;
        cauzionale += riga->DepositTaxAmount;
    }
    distinta->MarketListValue = mercuriale;
    distinta->DepositValue = cauzionale;
    distinta->SetStorable(true);
    UpdateDataView();
}

// Amounts are money: rounded to the currency's decimals as the host rounds its amounts, so a
// fraction of a cent is neither stored nor summed into the bill's totals.
void DDistinteVuoti::CalcolaImponibileMercuriale(TDistinteVuotiDetail& riga) {
    riga.MarketListTaxAmount = erp::CCurrencyDoc::RoundOff(riga.MarketListValue * riga.Qty);
}

// Without the flag the amount is 0 but the unit value stays in the line, so ticking it again
// restores the amount: 2.50 by 4 gives 10.00, or 0 when unticked.
void DDistinteVuoti::CalcolaImponibileCauzionale(TDistinteVuotiDetail& riga) {
    riga.DepositTaxAmount =
        riga.IsDeposit ? erp::CCurrencyDoc::RoundOff(riga.DepositValue * riga.Qty) : 0.0;
}

void DDistinteVuoti::RigaCambiata(TDistinteVuotiDetail& riga) {
    // Must come before the totals: the sum skips lines that are not storable, so a newly entered
    // line would otherwise be left out.
    riga.SetStorable(true);
    GeneraValoriDistinta();
}

}  // namespace hubforms
