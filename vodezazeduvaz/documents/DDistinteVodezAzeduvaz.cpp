/*
 * Runs the form for bills of empties: a header, its lines and three lookups. A changed field
 * reaches its handler through the message map; the handler recomputes the amounts of the current
 * line, and GeneraValoriDistinta then sums the lines into the header. Copying from a lookup takes
 * two steps, FindRecord first and GetRecord after it, as the copied values come from the record
 * just searched for.
 */
#include "vodezazeduvaz/documents/DDistinteVodezAzeduvaz.h"

#include "erp/core/HKLCustSupp.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CCommandMap.h"
#include "vodezazeduvaz/dbl/HKLVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/documents/DBTDistinteVodezAzeduvaz.h"
#include "vodezazeduvaz/documents/DBTDistinteVodezAzeduvazRighe.h"
#include "vodezazeduvaz/documents/DocumentsIds.h"

namespace cratesforms {

using cratestables::HKLVodezAzeduvaz;
using cratestables::TDistinteVodezAzeduvaz;
using cratestables::TDistinteVodezAzeduvazRighe;

IMPLEMENT_DYNCREATE(DDistinteVodezAzeduvaz, CAbstractFormDoc)

DDistinteVodezAzeduvaz::DDistinteVodezAzeduvaz() {
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_DISTINTA_BOM, [this] { OnBOMChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_DISTINTA_SUPPLIER, [this] { OnSupplierChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_RIGA_EMPTY, [this] { OnCodVuotoChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_RIGA_QTY, [this] { OnQuantityChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_RIGA_MARKET_LIST_VALUE,
                 [this] { OnValoreMercurialeChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_RIGA_DEPOSIT_VALUE, [this] { OnValoreCauzionaleChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_RIGA_MARKET_LIST_AMOUNT, [this] { OnImpMercuChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_RIGA_DEPOSIT_AMOUNT, [this] { OnImpCauziChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_RIGA_IS_DEPOSIT, [this] { OnRichiediCauzioneChanged(); });
}

namespace {

// Both lookups for empties share these settings and differ only in the kind they select, so a bill
// cannot be picked as a line through the line lookup.
HKLVodezAzeduvaz* NewEmptyLookup(CAbstractFormDoc* document,
                                 HKLVodezAzeduvaz::SelectionVuotoType kind) {
    auto* lookup = new HKLVodezAzeduvaz;
    document->AttachHotLink(lookup, "");
    lookup->MustExistData(true);
    lookup->EnableAddOnFly(false);
    lookup->SetSelectionVuotoType(kind);
    return lookup;
}

}  // namespace

bool DDistinteVodezAzeduvaz::OnAttachData() {
    SetFormTitle(_TB("Anagrafica Distinte VodezAzeduvaz"));
    auto* master = new DBTDistinteVodezAzeduvaz(this);
    // The lines hang on the header block, and attaching the header to the document at the end
    // brings in both.
    master->Attach(new DBTDistinteVodezAzeduvazRighe(this));
    m_pLineEmpty = NewEmptyLookup(this, HKLVodezAzeduvaz::VUOTI_NO_BOM);
    m_pBill = NewEmptyLookup(this, HKLVodezAzeduvaz::VUOTI_BOM);
    m_pSupplier = new erp::HKLCustSupp;
    AttachHotLink(m_pSupplier, "");
    m_pSupplier->MustExistData(true);
    m_pSupplier->EnableAddOnFly(false);
    m_pSupplier->SetSelCustSupp(1);
    Attach(master);
    return GetMaster() != nullptr;
}

DBTDistinteVodezAzeduvaz* DDistinteVodezAzeduvaz::GetDistinteDBT() const {
    return dynamic_cast<DBTDistinteVodezAzeduvaz*>(GetMaster());
}

DBTDistinteVodezAzeduvazRighe* DDistinteVodezAzeduvaz::GetRigheDBT() const {
    return dynamic_cast<DBTDistinteVodezAzeduvazRighe*>(
        GetDBTObject(RUNTIME_CLASS(DBTDistinteVodezAzeduvazRighe)));
}

// Null until the header block is attached; the handlers below test for it and then do nothing.
TDistinteVodezAzeduvaz* DDistinteVodezAzeduvaz::GetDistinteVuotiAcq() const {
    DBTDistinteVodezAzeduvaz* master = GetDistinteDBT();
    return master ? master->GetDistinteVuotiAcq() : nullptr;
}

TDistinteVodezAzeduvazRighe* DDistinteVodezAzeduvaz::GetDistinteVuotiAcqRighe(bool current) const {
    DBTDistinteVodezAzeduvazRighe* lines = GetRigheDBT();
    if (!lines) return nullptr;
    // The row overload gives the line the user is on, while the one without a row gives the
    // block's own record, the one used to define the query.
    return current ? lines->GetDistinteVuotiAcqRighe(lines->GetCurrentRowIdx())
                   : lines->GetDistinteVuotiAcqRighe();
}

// Brings the lookups in step with the record now shown. The line lookup follows the current line
// only, and is skipped when there is none.
bool DDistinteVodezAzeduvaz::OnPrepareAuxData() {
    if (TDistinteVodezAzeduvazRighe* line = GetDistinteVuotiAcqRighe(true))
        m_pLineEmpty->FindRecord(&line->Empty);
    if (TDistinteVodezAzeduvaz* bill = GetDistinteVuotiAcq()) {
        m_pBill->FindRecord(&bill->EmptyBOM);
        m_pSupplier->FindRecord(&bill->Supplier);
    }
    return true;
}

// A new code is another bill: its lines start again, under the code's supplier.
void DDistinteVodezAzeduvaz::OnBOMChanged() {
    TDistinteVodezAzeduvaz* bill = GetDistinteVuotiAcq();
    DBTDistinteVodezAzeduvazRighe* lines = GetRigheDBT();
    if (!bill || !lines) return;
    lines->RemoveAll();
    m_pBill->FindRecord(&bill->EmptyBOM);
    const cratestables::TAnagraficaVuotiAcq* empty = m_pBill->GetRecord();
    // The supplier column has to be filled before the next two calls, which search for the
    // supplier and narrow the line lookup by that column.
    bill->Supplier = empty->Supplier;
    m_pSupplier->FindRecord(&bill->Supplier);
    m_pLineEmpty->SetSupplier(bill->Supplier);
    bill->Description = empty->Description;
    UpdateDataView();
}

// Narrows the choice of empties for the lines to the new supplier; lines already entered are not
// touched.
void DDistinteVodezAzeduvaz::OnSupplierChanged() {
    if (TDistinteVodezAzeduvaz* bill = GetDistinteVuotiAcq())
        m_pLineEmpty->SetSupplier(bill->Supplier);
}

// Takes the unit values and flags of the chosen empty as the line's starting point, replacing what
// was typed there for the previous one.
void DDistinteVodezAzeduvaz::OnCodVuotoChanged() {
    TDistinteVodezAzeduvazRighe* line = GetDistinteVuotiAcqRighe(true);
    if (!line) return;
    m_pLineEmpty->FindRecord(&line->Empty);
    const cratestables::TAnagraficaVuotiAcq* empty = m_pLineEmpty->GetRecord();
    line->MarketListValue = empty->MarketListValue;
    line->DepositValue = empty->DepositValue;
    line->IsOneWay = empty->IsOneWay;
    line->IsDeposit = empty->IsDeposit;
    // The quantity goes back to 1 before the amounts are worked out, so they start equal to the
    // unit values; the deposit amount is 0 when the empty asks for none.
    line->Qty = 1.0;
    MarketListAmount(*line);
    DepositAmount(*line);
    LineChanged(*line);
}

// The quantity is a factor of both amounts, so both are recomputed, and an amount typed by hand is
// replaced.
void DDistinteVodezAzeduvaz::OnQuantityChanged() {
    TDistinteVodezAzeduvazRighe* line = GetDistinteVuotiAcqRighe(true);
    if (!line) return;
    MarketListAmount(*line);
    DepositAmount(*line);
    LineChanged(*line);
}

void DDistinteVodezAzeduvaz::OnValoreMercurialeChanged() {
    TDistinteVodezAzeduvazRighe* line = GetDistinteVuotiAcqRighe(true);
    if (!line) return;
    MarketListAmount(*line);
    LineChanged(*line);
}

void DDistinteVodezAzeduvaz::OnValoreCauzionaleChanged() {
    TDistinteVodezAzeduvazRighe* line = GetDistinteVuotiAcqRighe(true);
    if (!line) return;
    DepositAmount(*line);
    LineChanged(*line);
}

// The flag decides whether DepositAmount gives a product or 0, so a change of flag needs the same
// steps as a change of the deposit value.
void DDistinteVodezAzeduvaz::OnRichiediCauzioneChanged() {
    OnValoreCauzionaleChanged();
}

// An amount typed by hand stays until the quantity or its value changes.
void DDistinteVodezAzeduvaz::OnImpMercuChanged() {
    GeneraValoriDistinta();
}

void DDistinteVodezAzeduvaz::OnImpCauziChanged() {
    GeneraValoriDistinta();
}

// Sums from zero over all lines at each call, so repeated calls do not add up. Lines with market
// amounts 7.5 and 4 give a header value of 11.5; a bill with no lines gets 0 in both totals.
void DDistinteVodezAzeduvaz::GeneraValoriDistinta() {
    TDistinteVodezAzeduvaz* bill = GetDistinteVuotiAcq();
    DBTDistinteVodezAzeduvazRighe* lines = GetRigheDBT();
    if (!bill || !lines) return;
    double marketList = 0;
    double deposit = 0;
    for (int i = 0; i < lines->GetSize(); ++i) {
        // The amounts are read as they stand and not multiplied again, which is how an amount
        // typed by hand gets into the total.
        const TDistinteVodezAzeduvazRighe* line = lines->GetDistinteVuotiAcqRighe(i);
        marketList += line->MarketListTaxAmount;
        deposit += line->DepositTaxAmount;
    }
    bill->MarketListValue = marketList;
    bill->DepositValue = deposit;
    // The header changes even when only a line was edited, so it has to be marked for storing as
    // well.
    bill->SetStorable(true);
    UpdateDataView();
}

// A unit value of 2.5 and a quantity of 3 give 7.5. The result is kept only in the line; the
// caller must still refresh the totals.
void DDistinteVodezAzeduvaz::MarketListAmount(TDistinteVodezAzeduvazRighe& line) {
    line.MarketListTaxAmount = line.MarketListValue * line.Qty;
}

// Only an empty that asks for a deposit has a deposit amount.
void DDistinteVodezAzeduvaz::DepositAmount(TDistinteVodezAzeduvazRighe& line) {
    line.DepositTaxAmount = line.IsDeposit ? line.DepositValue * line.Qty : 0.0;
}

// Call this after the amounts have been set, since the totals are taken from them at once.
void DDistinteVodezAzeduvaz::LineChanged(TDistinteVodezAzeduvazRighe& line) {
    line.SetStorable(true);
    GeneraValoriDistinta();
}

}  // namespace cratesforms
