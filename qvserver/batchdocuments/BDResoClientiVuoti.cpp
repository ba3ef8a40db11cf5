/*
 * Lists a customer's container balances in one storage and turns the quantities typed against them
 * into one return document. The same command does both: OnBatchExecute loads the list while no row
 * holds a positive quantity and books the return once one does. The rows in m_pDBTSaldoVuoti carry
 * the state between runs, so they are emptied when the customer changes and after a committed
 * return, but kept when booking fails. Booking rechecks the balances inside a transaction, then
 * fills and saves a background document. OnAttachData must come first, as it creates the rows,
 * lookups and defaults used later.
 */
#include "qvserver/batchdocuments/BDResoClientiVuoti.h"

#include <cmath>
#include <ctime>

#include "erp/core/HKLCustSupp.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TCustSuppBranches.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "erp/inventory/TRItemsStorageQty.h"
#include "erp/items/HKLItems.h"
#include "erp/items/HKLItemsForRadarSales.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleDocShipping.h"
#include "qvserver/batchdocuments/ResoClientiVuotiIds.h"
#include "qvserver/dbl/HKLVuoti.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TRCSediCustomerAddOn.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "qvserver/dbl/TRComparableUoMAddOn.h"
#include "qvserver/dbl/TVuoti.h"
#include "qvserver/salesaddons/CDSalesGrigliaVuoti.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CTBContext.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CTransactionScope.h"
#include "tbges/CompanyInfo.h"
#include "tbges/DBTObject.h"
#include "tbges/NothingDone.h"
#include "tboledb/SqlTable.h"

namespace hubbatches {

IMPLEMENT_DYNCREATE(BDResoClientiVuoti, CAbstractFormDoc)

namespace {

constexpr const char* kReturnsFromCustomer = "ERP.Sales.Documents.ReturnsFromCustomer";
constexpr int kMessageQtaResa = 1;

// Amounts closer to zero than Epsilon count as zero. The callers also pass differences, so
// Positive(a - b) means that a exceeds b by at least Epsilon.
bool Positive(double qty) {
    return qty >= DataQty::Epsilon;
}
bool Negative(double qty) {
    return qty <= -DataQty::Epsilon;
}

}  // namespace

BDResoClientiVuoti::BDResoClientiVuoti() {
    SetBatch();
    // The loop runs over pointers so that the setting reaches the members themselves and not
    // copies.
    for (DataStr* code :
         {&m_Customer, &m_Storage, &m_CausaleReso, &m_VuotoReso, &m_DaVuoto, &m_AVuoto})
        code->SetUpperCase();
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_RESO_CUSTOMER, [this] { OnClienteChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_RESO_SELVUOTI, [this] { OnSelezioneChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_RESO_FROMVUOTO, [this] { OnDaVuotoChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_RESO_BODY_QTYRESO, [this] { OnQtaResaChanged(); });
}

BDResoClientiVuoti::~BDResoClientiVuoti() = default;

bool BDResoClientiVuoti::OnAttachData() {
    SetFormTitle(_TB("Reso Clienti vuoti"));
    m_pDBTSaldoVuoti = std::make_unique<DBTEnhSaldoVuoti>(this);

    m_pHKLCustSupp = static_cast<erp::HKLCustSupp*>(AttachHotLink(new erp::HKLCustSupp, ""));
    m_pHKLCustSupp->SetSelCustSupp(0);
    m_pHKLCustSupp->EnableAddOnFly(false);
    m_pHKLCustSupp->MustExistData(true);
    for (hubtables::HKLVuoti** vuoti : {&m_pHKLDaVuoto, &m_pHKLAVuoto}) {
        *vuoti = static_cast<hubtables::HKLVuoti*>(AttachHotLink(new hubtables::HKLVuoti, ""));
        (*vuoti)->EnableAddOnFly(false);
        (*vuoti)->MustExistData(true);
    }
    m_pHKLVuotoReso = static_cast<erp::HKLItems*>(AttachHotLink(new erp::HKLItems, ""));
    m_pHKLBodyVuoto = static_cast<erp::HKLItems*>(AttachHotLink(new erp::HKLItems, ""));
    m_pHKLCausale =
        static_cast<erp::HKLInventoryReasons*>(AttachHotLink(new erp::HKLInventoryReasons, ""));

    m_pVuoti = std::make_unique<hubtables::TVuoti>();
    // The table is bound to m_pVuoti, so moving through its rows refills that one record. Both
    // live as long as the batch and are reused by each listing.
    m_pTblVuoti = std::make_unique<SqlTable>(m_pVuoti.get(), GetReadOnlySqlSession());

    m_pTRDefault = std::make_unique<hubtables::TRCalicoreDefault>(this);
    m_pTRDefault->FindRecord();
    const hubtables::TCalicoreDefault& params = *m_pTRDefault->GetRecord();
    // The parameters are copied once, when the batch attaches; a later change to them is not seen
    // by this batch.
    m_CausaleReso = params.ReturnOnSaleReason;
    m_BranchStorage = params.IsBranchStorage;
    m_DefaultStorage = params.EmptyStorage;
    m_Storage = params.EmptyStorage;
    m_VuotoReso = params.ReturnEmpty;
    m_PacksMovement = params.PacksUoMMoviment;
    m_BaseMovement = params.BaseUoMMoviment;
    // The storage can be chosen only when storages stand for customer branches; otherwise it stays
    // the one from the parameters.
    m_Storage.SetAlwaysReadOnly(!m_BranchStorage);
    DisableControlsForBatch();
    return true;
}

// Starts with all containers selected, so both range bounds are read-only until a selection is
// asked for.
void BDResoClientiVuoti::DisableControlsForBatch() {
    m_Selezione = false;
    m_Tutti = true;
    m_DaVuoto.SetReadOnly(!m_Selezione);
    m_AVuoto.SetReadOnly(!m_Selezione);
    m_DocDate = AfxGetApplicationDate();
    m_pHKLDaVuoto->FindRecord(&m_DaVuoto);
    m_pHKLAVuoto->FindRecord(&m_AVuoto);
    UpdateDataView();
}

// The listed balances belong to the previous customer and must not be booked for the new one. The
// storage goes back to the default too, since a branch storage chosen before belonged to that
// customer's choice.
void BDResoClientiVuoti::OnClienteChanged() {
    m_pDBTSaldoVuoti->RemoveAll();
    m_Storage = m_DefaultStorage;
    UpdateDataView();
}

void BDResoClientiVuoti::OnSelezioneChanged() {
    if (m_Tutti) {
        // Old bounds are dropped when all containers are wanted, and the lookups are run again so
        // that they follow the emptied fields.
        m_DaVuoto.Clear();
        m_AVuoto.Clear();
        m_pHKLDaVuoto->FindRecord(&m_DaVuoto);
        m_pHKLAVuoto->FindRecord(&m_AVuoto);
    }
    m_DaVuoto.SetReadOnly(!m_Selezione);
    m_AVuoto.SetReadOnly(!m_Selezione);
    UpdateDataView();
}

// A new lower bound also becomes the upper one, so typing one code selects that single container;
// the upper bound can then be changed to widen the range. Emptying the lower bound leaves the
// upper one alone.
void BDResoClientiVuoti::OnDaVuotoChanged() {
    if (!m_DaVuoto.IsEmpty()) {
        m_AVuoto = m_DaVuoto;
        m_pHKLAVuoto->FindRecord(&m_AVuoto);
    }
    UpdateDataView();
}

void BDResoClientiVuoti::OnQtaResaChanged() {
    const TEnhSaldoVuoti* row =
        dynamic_cast<const TEnhSaldoVuoti*>(m_pDBTSaldoVuoti->GetCurrentRow());
    // A customer may give back more than the books say: the typed value stays.
    if (row && Positive(row->l_QtyReso - row->l_BalanceQty)) {
        GetMessages()->Add(_TB("La Qta resa supera il Saldo per il Deposito."), kMessageQtaResa);
        GetMessages()->Show();
    }
    UpdateDataView();
}

void BDResoClientiVuoti::OnBatchExecute() {
    if (ControllaParametri()) {
        // A negative quantity would book a delivery on a return, a share of a crate a pack
        // that is not there.
        std::string why;
        // This test must come before EsisteQtaResa, which sees only positive quantities: a lone -2
        // would otherwise pass for nothing typed, and the reload would silently wipe it.
        if (const TEnhSaldoVuoti* refused = QtaResaRifiutata(why))
            GetMessages()->Add(
                cwsprintf(
                    _TB("La Qta resa del vuoto %s deve essere %s: reso non eseguito.").c_str(),
                    refused->Item.GetString().c_str(), why.c_str()),
                CDiagnostic::TYPE_ERROR);
        else if (!EsisteQtaResa())
            CaricaSaldi();
        else
            CreaResoCliente();
    }
    ShowMessages();
    UpdateDataView();
}

// Every message is shown, warnings too: a run that did nothing must say why.
void BDResoClientiVuoti::ShowMessages() {
    if (!GetMessages()->IsEmpty()) GetMessages()->Show();
}

// Reports only the first missing parameter, in the order reason, default storage, generic item.
// Both the listing and the booking wait for all three.
bool BDResoClientiVuoti::ControllaParametri() {
    const char* missing = nullptr;
    if (m_CausaleReso.IsEmpty())
        missing = "La causale di Reso Vendita è assente nei Parametri di Calicore.";
    else if (m_DefaultStorage.IsEmpty())
        missing = "Il deposito di riferimento per i Vuoti è assente nei Parametri di Calicore.";
    else if (m_VuotoReso.IsEmpty())
        missing =
            "L'articolo generico per la gestione dei Resi è assente nei Parametri di Calicore.";
    if (!missing) return true;
    // The run can do nothing without them: it fails, saying which is missing.
    GetMessages()->Add(_TB(missing), CDiagnostic::TYPE_ERROR);
    return false;
}

bool BDResoClientiVuoti::EsisteQtaResa() const {
    for (int i = 0; i < m_pDBTSaldoVuoti->GetSize(); ++i)
        if (Positive(m_pDBTSaldoVuoti->GetDetail(i)->l_QtyReso)) return true;
    return false;
}

const FieldRange& BDResoClientiVuoti::QtaResaRange() {
    // Built on the first call and shared by all batches afterwards.
    static const FieldRange range = FieldRange::Of("ResoClientiVuoti", "QtyReso").Count();
    return range;
}

const TEnhSaldoVuoti* BDResoClientiVuoti::QtaResaRifiutata(std::string& why) const {
    for (int i = 0; i < m_pDBTSaldoVuoti->GetSize(); ++i) {
        const TEnhSaldoVuoti* row = m_pDBTSaldoVuoti->GetDetail(i);
        // Each row overwrites the text, so after a full pass without a refusal it is empty again.
        why = QtaResaRange().Refusal(row->l_QtyReso);
        if (!why.empty()) return row;
    }
    return nullptr;
}

// Rebuilds the rows from the containers in code order, keeping those with a balance other than
// zero. The range counts only with m_Selezione on, and each bound is optional: a lower bound alone
// lists everything from that code onwards.
void BDResoClientiVuoti::CaricaSaldi() {
    m_pDBTSaldoVuoti->RemoveAll();
    hubtables::TVuoti& vuoto = *m_pVuoti;
    SqlTable& table = *m_pTblVuoti;
    table.ClearQuery();
    table.Open();
    table.SelectAll();
    table.AddFilterParam(vuoto.IsEmpty, "P1");
    const bool daVuoto = m_Selezione && !m_DaVuoto.IsEmpty();
    const bool aVuoto = m_Selezione && !m_AVuoto.IsEmpty();
    if (daVuoto) {
        table.AddFilterParam(vuoto.Empty, "P2", ">=");
    }
    if (aVuoto) {
        table.AddFilterParam(vuoto.Empty, "P3", "<=");
    }
    table.AddSortColumn(vuoto.Empty);
    table.SetParamValue("P1", DataBool(true));
    // A value is set only for a parameter whose filter was added above, which is why the same two
    // conditions guard both places.
    if (daVuoto) table.SetParamValue("P2", m_DaVuoto);
    if (aVuoto) table.SetParamValue("P3", m_AVuoto);
    table.Query();
    for (; !table.IsEOF(); table.MoveNext()) {
        const double saldo = Saldo(vuoto.Empty);
        // Negative balances are listed as well, so they can be seen, but AggiungiSaldo locks their
        // quantity.
        if (Positive(saldo) || Negative(saldo)) AggiungiSaldo(vuoto, saldo);
    }
    table.Close();
    // The first row becomes the current one, or -1 marks that there is none.
    m_pDBTSaldoVuoti->SetCurrentRow(m_pDBTSaldoVuoti->GetSize() > 0 ? 0 : -1);
    NothingDone(*GetMessages(), m_pDBTSaldoVuoti->GetSize(),
                cwsprintf(_TB("Il cliente %s non ha saldi vuoti nel deposito %s: nessun vuoto da "
                              "rendere.")
                              .c_str(),
                          m_Customer.Str().c_str(), m_Storage.Str().c_str()));
}

// Computes what the customer still holds: opening 20, delivered 15 and returned 5 give 30. The
// period is that of the application date, and the typed document date plays no part. Without
// company data or a stored row the result is 0, which CaricaSaldi leaves off the list.
double BDResoClientiVuoti::Saldo(const DataStr& vuoto) const {
    const CompanyInfo* company = AfxGetCompanyInfo();
    if (!company) return 0;
    // The reader takes a non-const document as its owner, hence the cast in a const method.
    erp::TRItemsStorageQty stock(const_cast<BDResoClientiVuoti*>(this));
    if (stock.FindRecord(DataInt(company->GetFiscalYearNo()),
                         DataInt(company->GetFiscalPeriodNo(AfxGetApplicationDate())), vuoto,
                         m_Storage, DataEnum(erp::enums::SpecificatorCustomer),
                         m_Customer) != TableReader::FOUND)
        return 0;
    const erp::TItemsStorageQty& qty = *stock.GetRecord();
    return qty.OpeningQty + qty.DeliveredQty - qty.ReturnedQty;
}

bool BDResoClientiVuoti::SaldiComeElencati() {
    for (int i = 0; i < m_pDBTSaldoVuoti->GetSize(); ++i) {
        const TEnhSaldoVuoti& row = *m_pDBTSaldoVuoti->GetDetail(i);
        const double typed = row.l_QtyReso;
        // Saldo reads the stored balance again. Listed 10, typed 8 and now 5 gives 8 - 5 = 3 over,
        // so the return stops. Typed 12 against a listed 10 is skipped by the second test, and a
        // row without a quantity by the first.
        if (!Positive(typed) || Positive(typed - row.l_BalanceQty) ||
            !Positive(typed - Saldo(row.Item)))
            continue;
        GetMessages()->Add(
            cwsprintf(_TB("Saldo del vuoto %s del cliente %s cambiato dopo l'elenco: %s.").c_str(),
                      row.Item.GetString().c_str(), m_Customer.GetString().c_str(),
                      DBTObject::kChangedByAnotherUser),
            CDiagnostic::TYPE_ERROR);
        return false;
    }
    return true;
}

void BDResoClientiVuoti::AggiungiSaldo(const hubtables::TVuoti& vuoto, double saldo) {
    auto* row = dynamic_cast<TEnhSaldoVuoti*>(m_pDBTSaldoVuoti->AddRecord());
    if (!row) return;
    // The row keeps the storage and customer of the listing along with the container.
    row->Item = vuoto.Empty;
    row->Storage = m_Storage;
    row->Specificator = m_Customer;
    row->l_Description = vuoto.Description;
    row->l_BalanceQty = saldo;
    // A customer who owes nothing back has nothing to return.
    if (Negative(saldo)) {
        row->l_QtyReso.SetAlwaysReadOnly();
        return;
    }
    hubtables::TRComparableUoMAddOn uom(this);
    // CompilaRighe takes the line's unit of measure from this same lookup. A container that is not
    // an alternative unit of the generic item therefore gets a warning and a locked quantity,
    // while its balance still shows.
    if (uom.FindRecord(m_VuotoReso, vuoto.Empty) == TableReader::FOUND) return;
    GetMessages()->Add(cwsprintf(_TB("L'articolo %s è privo del vuoto %s nelle Unità di misure "
                                     "alternative.")
                                     .c_str(),
                                 m_VuotoReso.Str().c_str(), vuoto.Empty.Str().c_str()),
                       CDiagnostic::TYPE_WARNING);
    row->l_QtyReso.SetAlwaysReadOnly();
}

void BDResoClientiVuoti::CreaResoCliente() {
    // Reset at the start, so a failed booking doesn't leave the id of an earlier return.
    m_nLastReturnId = 0;
    // Opened before the balances are checked, so that the check and the save belong to one
    // transaction.
    CTransactionScope transaction(*GetTBContext());
    if (!transaction.IsOpen()) {
        Message(_TB("Impossibile aprire una nuova transazione.\nReso da cliente non eseguito"),
                CDiagnostic::TYPE_WARNING);
        return;
    }
    // Under the write lock: the quantities were typed against the balances listed.
    if (!SaldiComeElencati()) {
        transaction.Rollback();
        GetMessages()->Add(_TB("Reso da cliente non eseguito"), CDiagnostic::TYPE_ERROR);
        return;
    }
    m_pADMReso = AfxGetTbCmdManager()->RunADMDocument(erp::ADMSaleDocObj::admADMSaleDocObj,
                                                      "BackGround", kReturnsFromCustomer);
    auto* reso = dynamic_cast<erp::ADMSaleDocObj*>(m_pADMReso);
    if (!reso) {
        m_pADMReso = nullptr;
        transaction.Rollback();
        GetMessages()->Add(_TB("Impossibile aprire il documento di Reso da cliente."),
                           CDiagnostic::TYPE_ERROR);
        return;
    }
    CDiagnostic* resoMessages = reso->GetDocument()->GetMessages();
    // The document collects its own messages in a session, which is closed before they are copied
    // to the batch.
    resoMessages->StartSession();
    const bool saved = RegistraReso(*reso);
    // Kept unless the whole return is in the database: the user can run again.
    if (saved && transaction.Commit()) {
        m_nLastReturnId = reso->GetHeader()->SaleDocId;
        // Emptying the rows keeps the next run from booking the same quantities again: it finds
        // none and lists the new balances.
        m_pDBTSaldoVuoti->RemoveAll();
    } else {
        transaction.Rollback();
        resoMessages->Add(_TB("Reso da cliente non eseguito"), CDiagnostic::TYPE_ERROR);
    }
    resoMessages->EndSession();
    // The messages and the id belong to the return document, so both must be taken before it is
    // closed. Success and failure both pass through here.
    GetMessages()->Copy(*resoMessages);
    AfxGetTbCmdManager()->CloseDocument(reso->GetDocument());
    m_pADMReso = nullptr;
    UpdateDataView();
}

// An empty return is never saved: only a started and filled document is.
bool BDResoClientiVuoti::RegistraReso(erp::ADMSaleDocObj& reso) {
    if (!reso.ADMNewDocument()) return false;
    CompilaTestata(reso);
    CompilaRighe(reso);
    return reso.ADMSaveDocument();
}

void BDResoClientiVuoti::CompilaTestata(erp::ADMSaleDocObj& reso) {
    // The document is numbered automatically only when the user typed no number.
    reso.SetAutomaticNumbering(m_NrDoc.IsEmpty());
    erp::TSaleDoc& header = *reso.GetHeader();
    erp::TSaleDocShipping* shipping = reso.GetShipping();

    header.CustSupp = m_Customer;
    erp::HKLCustSupp* customers = reso.GetHKLCustSupp();
    if (customers) customers->FindRecord(&header.CustSupp);
    // The customer comes first: the header field is set, the lookup is placed on it, and only then
    // is the change applied. The branch, reason, number and date follow, so the batch's values
    // stand over any that this call fills in.
    reso.DoCustomerChanged(customers);

    if (m_BranchStorage && shipping) {
        hubtables::TRCSediCustomerAddOn branch(this);
        // The storage identifies the customer's branch; when no branch matches, the document keeps
        // the one it has.
        if (branch.FindRecord(m_Customer, m_Storage) == TableReader::FOUND)
            shipping->Branch = branch.GetRecord()->Branch;
    }
    auto* grid = dynamic_cast<hubsaleshooks::CDSalesGrigliaVuoti*>(
        reso.GetDocument()->GetClientDoc(RUNTIME_CLASS(hubsaleshooks::CDSalesGrigliaVuoti)));
    // The empties grid is told of the branch only after it has been set. The grid is optional, as
    // the document may not carry that client document.
    if (grid) grid->DoSedeChanged();

    header.InventoryReason = m_CausaleReso;
    erp::HKLInventoryReasons reasons;
    reasons.FindRecord(&header.InventoryReason);

    if (!m_NrDoc.IsEmpty()) header.DocNo = m_NrDoc;
    // An empty date falls back to the application date.
    header.DocumentDate = m_DocDate.IsEmpty() ? AfxGetApplicationDate() : m_DocDate;
}

// Adds one line for each row with a positive quantity. The line's item is the generic return item,
// and the container shows only through the unit of measure: 3 crates become a line of the generic
// item with quantity 3 in that crate's unit.
void BDResoClientiVuoti::CompilaRighe(erp::ADMSaleDocObj& reso) {
    for (int i = 0; i < m_pDBTSaldoVuoti->GetSize(); ++i) {
        const TEnhSaldoVuoti& row = *m_pDBTSaldoVuoti->GetDetail(i);
        if (!Positive(row.l_QtyReso)) continue;
        erp::TSaleDocDetail* line = reso.AddaLine();
        if (!line) continue;
        line->Item = m_VuotoReso;
        erp::HKLItemsForRadarSales items;
        items.FindRecord(&line->Item);
        // The item change is applied before the units and quantities are written, so whatever it
        // fills in can't replace them.
        reso.DoItemChanged(line, &items, nullptr, true);

        hubtables::TRComparableUoMAddOn uom(this);
        if (uom.FindRecord(m_VuotoReso, row.Item) == TableReader::FOUND) {
            const DataStr& unit = uom.GetRecord()->ComparableUoM;
            // Packs are tested first and win when both settings are on. For 3 crates this branch
            // writes 3 packs and a quantity of 3; the other writes the base unit and the quantity,
            // and leaves the packs alone.
            if (m_PacksMovement) {
                line->PacksUoM = unit;
                line->Packs = std::trunc(row.l_QtyReso.GetValue());
                line->Qty = row.l_QtyReso;
            } else if (m_BaseMovement) {
                line->UoM = unit;
                line->Qty = row.l_QtyReso;
            }
        }
        // The line is recalculated last, once its item, unit and quantity are in place.
        reso.DoQuantityChanged(line, 0, 1, 0);
        reso.CalculateLine(line, 1, 0);
    }
}

}  // namespace hubbatches
