/*
 * Adds an empties grid, a header with detail rows, to a purchase-side document and is the entry
 * point for work on it. Much is passed on: m_pRebuild recalculates rows and totals, m_pPricing
 * handles excise and unit values, m_pPostings the stock movements, and short-lived objects carry
 * rows over or report balances. OnAttachData has to come first, as it loads the parameters and
 * creates the data blocks and lookups; OnPrepareAuxData then loads the rows and sets the posting
 * flags. At a save, OnBeforeOkTransaction can refuse and OnOkTransaction records which values were
 * typed by hand.
 */
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"

#include <cstdint>
#include <memory>

#include "erp/inventory/ADMTransactionsInventoryObj.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/purchases/DCreditNotes.h"
#include "qvserver/components/EmptiesGridRows.h"
#include "qvserver/components/EmptiesLookups.h"
#include "qvserver/components/GridLine.h"
#include "qvserver/components/LineQuantities.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandMap.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTBContext.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlConnection.h"
#include "vodezazeduvaz/dbl/HKLItemPalletsAcq.h"
#include "vodezazeduvaz/dbl/HKLVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/dbl/TPurchaseLineAddOn.h"
#include "vodezazeduvaz/dbl/TRVodezAzeduvazDefault.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/DBTGrigliaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/DBTGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseExcisePricing.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseGridBalances.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseGridCarryOver.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseGridPostings.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseGridRebuild.h"
#include "vodezazeduvaz/purchasesaddons/PurchasesGridIds.h"
#include "vodezazeduvaz/purchasesaddons/RegistrazioneMagazzinoVuoti.h"
#include "vodezazeduvaz/purchasesaddons/UpdateMngVuoti.h"

namespace cratespurchaseshooks {

using cratestables::TGrigliaVuotiAcq;
using cratestables::TGrigliaVuotiAcqDetail;
using cratestables::TVodezAzeduvazDefault;

namespace {
// Used on two occasions: as a notice when the grid is attached and as the reason when a save is
// refused.
constexpr const char* kPurchaseRebuildGuard =
    "Per una corretta gestione della Griglia Vuoti eseguire la procedura di Ricostruzione "
    "Vuoti.\nCalicore Server - Servizi - Ricostruzione Vuoti";
}  // namespace

// Dynamic rather than dyncreate: the class can be recognised at run time but not created through
// its runtime class.
IMPLEMENT_DYNAMIC(CDGrigliaVuotiAcq, CClientDoc)

CDGrigliaVuotiAcq::CDGrigliaVuotiAcq()
    : m_pRebuild(std::make_unique<PurchaseGridRebuild>(*this)),
      m_pPricing(std::make_unique<PurchaseExcisePricing>(*this)),
      m_pPostings(std::make_unique<PurchaseGridPostings>(*this)) {
    // The three parts were given a reference to this object while it was still being built. Their
    // constructors can only keep it, because the parameters and data blocks do not exist before
    // OnAttachData.
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
}

// The data blocks and lookups belong to the host document.
CDGrigliaVuotiAcq::~CDGrigliaVuotiAcq() = default;

// Creates the lookups on first use and hands them out without a refresh. MasterData is the variant
// for callers that must see what others have committed since.
hubparts::EmptiesLookups& CDGrigliaVuotiAcq::Lookups() {
    if (!m_pLookups) m_pLookups = std::make_unique<hubparts::EmptiesLookups>(m_pServerDocument);
    return *m_pLookups;
}

hubparts::EmptiesLookups& CDGrigliaVuotiAcq::MasterData() {
    // Another program's commits are looked for once a command of the user, but for the unit or
    // quantity of the line whose item's command has just asked.
    Lookups().Refresh(m_TypedItem.Ask());
    return Lookups();
}

PurchaseExcisePricing& CDGrigliaVuotiAcq::Pricing() {
    return *m_pPricing;
}

const PurchaseExcisePricing& CDGrigliaVuotiAcq::Pricing() const {
    return *m_pPricing;
}

PurchaseGridRebuild& CDGrigliaVuotiAcq::Rebuild() {
    return *m_pRebuild;
}

// The grid's operations, each on the part that does it.

RegistrazioneMagazzinoVuoti* CDGrigliaVuotiAcq::GetRegistrazioneVuoti() const {
    return m_pPostings->GetRegistrazioneVuoti();
}

UpdateMngVuoti* CDGrigliaVuotiAcq::GetUpdateMngVuoti() const {
    return m_pPostings->GetUpdateMngVuoti();
}

void CDGrigliaVuotiAcq::AttachPostings() {
    m_pPostings->Attach();
}

void CDGrigliaVuotiAcq::PostingsInSave(bool ready, DataStr& number) {
    m_pPostings->InSave(ready, number);
}

bool CDGrigliaVuotiAcq::OnOkDelete() {
    m_pPostings->OnOkDelete();
    // The key is the document type together with the id as a 32-bit integer. OnOkTransaction and
    // OnPrepareAuxData build it the same way, and all three must stay alike, or marks recorded
    // under one key would not be found or removed under another.
    TypedValues().Forget(RitornaDocType().GetValue(),
                         static_cast<std::int32_t>(RitornaDocument_Id()));
    return CClientDoc::OnOkDelete();
}

bool CDGrigliaVuotiAcq::OnOkTransaction() {
    TypedValues().Record(RitornaDocType().GetValue(),
                         static_cast<std::int32_t>(RitornaDocument_Id()), TypedMarks());
    return CClientDoc::OnOkTransaction();
}

hubparts::GridTypedValues CDGrigliaVuotiAcq::TypedValues() {
    return hubparts::GridTypedValues(TGrigliaVuotiAcqDetail::GetStaticName(), m_pServerDocument);
}

// Collects pointers to each row's container code and its two typed flags, not copies; only
// IsAutomatic is taken by value. One list can thus serve both for recording the flags at a save
// and for filling them in after a load. The pointers hold only while the rows stay in m_pDBTRighe,
// so build the list right before use and never keep it across a reload.
std::vector<hubparts::GridTypedValues::Row> CDGrigliaVuotiAcq::TypedMarks() {
    std::vector<hubparts::GridTypedValues::Row> rows;
    const int size = m_pDBTRighe ? m_pDBTRighe->GetSize() : 0;
    for (int i = 0; i < size; ++i)
        if (TGrigliaVuotiAcqDetail* row = m_pDBTRighe->GetGrigliaVuotiAcqDetail(i))
            rows.push_back({&row->Empty, static_cast<bool>(row->IsAutomatic),
                            &row->DepositValueTyped, &row->MarketListValueTyped});
    return rows;
}

bool CDGrigliaVuotiAcq::OnExtraNewTransaction() {
    return m_pPostings->OnExtraNewTransaction();
}

bool CDGrigliaVuotiAcq::OnExtraEditTransaction() {
    return m_pPostings->OnExtraEditTransaction();
}

bool CDGrigliaVuotiAcq::OnExtraDeleteTransaction() {
    return m_pPostings->OnExtraDeleteTransaction();
}

// The text goes to the message list as a warning in every mode, without a box even when a user is
// present.
void CDGrigliaVuotiAcq::ReportExtraFailure(const char* failure) {
    m_pServerDocument->GetMessages()->Add(SourceStrings::Load("CDGrigliaVuotiAcq", failure),
                                          CDiagnostic::TYPE_WARNING);
}

DataMon CDGrigliaVuotiAcq::DoCalcoloAccisa(hubparts::GridLine& line) {
    return m_pPricing->DoCalcoloAccisa(line);
}

void CDGrigliaVuotiAcq::DoUnitValue(hubparts::GridLine& line) {
    m_pPricing->DoUnitValue(line);
}

void CDGrigliaVuotiAcq::CaricaDatiAccisa(hubparts::GridLine& line) {
    m_pPricing->CaricaDatiAccisa(line);
}

void CDGrigliaVuotiAcq::CalcolaTotaliVuoti() {
    m_pRebuild->Totals();
}

// The callback turns a document's own record type into a GridLine, so one rebuild can serve
// documents whose lines are different record classes.
void CDGrigliaVuotiAcq::RebuildThroughLedger(
    DBTSlaveBuffered& lines, const std::function<bool(SqlRecord*, hubparts::GridLine&)>& lineOf,
    const DataStr& supplier, SqlRecord* edited, bool everyLine) {
    m_pRebuild->ThroughLedger(lines, lineOf, supplier, edited, everyLine);
}

// Both are dropped together: the typed item decides in MasterData whether new commits are looked
// for, and that answer must not carry over from the document shown before.
void CDGrigliaVuotiAcq::ForgetLedger() {
    m_TypedItem.Left();
    m_pRebuild->ForgetLedger();
}

void CDGrigliaVuotiAcq::DoVuotoChanged(TGrigliaVuotiAcqDetail* row) {
    m_pRebuild->ContainerChanged(row);
}

void CDGrigliaVuotiAcq::DoQuantityVuotiChanged(TGrigliaVuotiAcqDetail* row) {
    m_pRebuild->QuantityChanged(row);
}

void CDGrigliaVuotiAcq::DoValoreCauzionaleChanged(TGrigliaVuotiAcqDetail* row) {
    m_pRebuild->DepositValueChanged(row);
}

void CDGrigliaVuotiAcq::DoValoreMercurialeChanged(TGrigliaVuotiAcqDetail* row) {
    m_pRebuild->MarketValueChanged(row);
}

void CDGrigliaVuotiAcq::RiportaVuotiManuali(SeldocumentType kind) {
    DataLng sourceId;
    DataEnum sourceType;
    // When no source is found for this kind, nothing is carried over and no message is given.
    if (SourceOf(kind, sourceId, sourceType)) RiportaVuotiManuali(kind, sourceId, sourceType);
}

void CDGrigliaVuotiAcq::RiportaVuotiManuali(SeldocumentType kind, const DataLng& sourceId,
                                            const DataEnum& sourceType) {
    PurchaseGridCarryOver(*this).CarryOver(kind, sourceId, sourceType);
}

// This and the next three methods each work through a new PurchaseGridBalances. That object keeps
// no position between calls, so the caller names the wanted row each time and gets the values in
// the reference parameters.
DataBool CDGrigliaVuotiAcq::RapportoVuotiAcq(DataInt row, DataStr& container, DataQty& delivered,
                                             DataQty& returned, DataQty& balance,
                                             DataMon& depositValue, DataMon& marketListValue) {
    return PurchaseGridBalances(*this).GridRow(row, container, delivered, returned, balance,
                                               depositValue, marketListValue);
}

DataBool CDGrigliaVuotiAcq::RapportoVuotiPlusAcq(DataInt row, DataStr& container,
                                                 DataStr& description, DataQty& delivered,
                                                 DataQty& returned, DataQty& balance,
                                                 DataMon& depositValue, DataMon& marketListValue) {
    return PurchaseGridBalances(*this).GridRowPlus(row, container, description, delivered, returned,
                                                   balance, depositValue, marketListValue);
}

DataBool CDGrigliaVuotiAcq::RapportoVuotiInDepositoAcq(DataInt row, DataStr& container,
                                                       DataStr& description, DataQty& initial,
                                                       DataQty& received, DataQty& issued,
                                                       DataQty& balance) {
    return PurchaseGridBalances(*this).HoldingRow(row, container, description, initial, received,
                                                  issued, balance);
}

DataBool CDGrigliaVuotiAcq::RapportoVuotiConStoricoAcq(DataInt row, DataStr& container,
                                                       DataStr& description, DataQty& initial,
                                                       DataQty& received, DataQty& issued,
                                                       DataQty& docDelivered, DataQty& docReturned,
                                                       DataQty& balance, DataMon& depositValue,
                                                       DataMon& marketListValue) {
    return PurchaseGridBalances(*this).HoldingRowWithHistory(
        row, container, description, initial, received, issued, docDelivered, docReturned, balance,
        depositValue, marketListValue);
}

// Accessors.

TGrigliaVuotiAcq* CDGrigliaVuotiAcq::GetGrigliaVuotiAcq() const {
    // Null until OnAttachData has created the data blocks. The row accessors below behave alike
    // and GetRowCount then gives 0, so loops over the rows simply do not run.
    return m_pDBTTesta ? m_pDBTTesta->GetGrigliaVuotiAcq() : nullptr;
}

TGrigliaVuotiAcqDetail* CDGrigliaVuotiAcq::GetGrigliaVuotiAcqDetail() const {
    return m_pDBTRighe ? m_pDBTRighe->GetGrigliaVuotiAcqDetail() : nullptr;
}

TGrigliaVuotiAcqDetail* CDGrigliaVuotiAcq::GetGrigliaVuotiAcqDetail(int row) const {
    return m_pDBTRighe ? m_pDBTRighe->GetGrigliaVuotiAcqDetail(row) : nullptr;
}

int CDGrigliaVuotiAcq::GetRowCount() const {
    return m_pDBTRighe ? m_pDBTRighe->GetSize() : 0;
}

TVodezAzeduvazDefault* CDGrigliaVuotiAcq::GetParameters() const {
    return m_pParameters;
}

TGrigliaVuotiAcqDetail* CDGrigliaVuotiAcq::GetCurrentRow() const {
    return m_pDBTRighe ? dynamic_cast<TGrigliaVuotiAcqDetail*>(m_pDBTRighe->GetCurrentRow())
                       : nullptr;
}

void CDGrigliaVuotiAcq::OnCodiceVuotiChanged() {
    TGrigliaVuotiAcqDetail* row = GetCurrentRow();
    if (!row) return;
    // The supplier is taken from the document again and copied to the row before the rebuild sees
    // it; otherwise the row could be worked out for a supplier that has been replaced since.
    m_Supplier = RitornaSupplier();
    row->Supplier = m_Supplier;
    // Another container: its own values, none typed.
    row->DepositValueTyped = false;
    row->MarketListValueTyped = false;
    // Comes after the supplier is set and both typed flags are cleared, because the rebuild gets
    // the row as it stands and a flag left on would mark the new container's value as typed. The
    // totals follow so that they take in what changed here.
    DoVuotoChanged(row);
    CalcolaTotaliVuoti();
}

// Gives the container lookup the document's present supplier on each change of row, in case it was
// changed meanwhile, and then lets OnLineVuotiChanged set the row's read-only state.
void CDGrigliaVuotiAcq::OnGridRowChanged() {
    m_Supplier = RitornaSupplier();
    if (GetHKLVodezAzeduvaz()) GetHKLVodezAzeduvaz()->SetSupplier(m_Supplier);
    OnLineVuotiChanged();
}

// Without a host document the box is shown, here and in OnImportMessage, whereas ShowRebuildGuard
// stays silent in that case.
void CDGrigliaVuotiAcq::OnPedaneMessage() {
    if (m_pServerDocument && m_pServerDocument->IsInUnattendedMode())
        m_pServerDocument->GetMessages()->Add(kPalletWithoutEmptyText, CDiagnostic::TYPE_WARNING);
    else
        AfxTBMessageBox(kPalletWithoutEmptyText, MB_OK);
}

void CDGrigliaVuotiAcq::OnImportMessage() {
    if (m_pServerDocument && m_pServerDocument->IsInUnattendedMode())
        m_pServerDocument->GetMessages()->Add(kEmptiesUpdatedText, CDiagnostic::TYPE_INFO);
    else
        AfxTBMessageBox(kEmptiesUpdatedText, MB_ICONINFORMATION);
}

bool CDGrigliaVuotiAcq::IsReturnDocument() const {
    return m_pServerDocument && m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DCreditNotes));
}

void CDGrigliaVuotiAcq::SetGeneratedReadOnly(TGrigliaVuotiAcqDetail& row, bool readOnly) {
    // The hubparts qualifier is needed: without it the name would find this member first and the
    // call would recurse without end.
    hubparts::SetGeneratedReadOnly(row, readOnly);
}

// Document events.

bool CDGrigliaVuotiAcq::OnAttachData() {
    CAbstractFormDoc* document = m_pServerDocument;
    m_pDBTTesta = new DBTGrigliaVuotiAcq(document);
    m_pDBTRighe = new DBTGrigliaVuotiAcqDetail(document);

    m_pDefaults = std::make_unique<cratestables::TRVodezAzeduvazDefault>(document);
    m_pDefaults->FindRecord();
    // A pointer to the record of m_pDefaults, not a copy, so m_pDefaults must be kept as long as
    // the parameters are in use.
    m_pParameters = m_pDefaults->GetRecord();
    // Here the guard only informs and attaching goes on; refusing is left to
    // OnBeforeOkTransaction.
    if (!IsRicostruzioneDone()) ShowRebuildGuard(false);

    const CompanyInfo* company = AfxGetCompanyInfo();
    // Year and period are taken once, when the grid is attached. The period follows the
    // application date, not the date of the document.
    m_FiscalYear = company->GetFiscalYearNo();
    m_FiscalPeriod = company->GetFiscalPeriodNo(AfxGetApplicationDate());
    m_EmptyStorage = GetParameters()->EmptyStorage;

    // The same two settings go on each of the four lookups before it is attached: no adding of
    // records on the fly, and only existing codes accepted. The result is cast back to the
    // lookup's own type by the callers and is null if that does not fit.
    const auto attach = [this](HotKeyLink* lookup) {
        lookup->EnableAddOnFly(false);
        lookup->MustExistData(true);
        return AttachHotLink(lookup);
    };
    m_pHKLCausaleConsegna =
        dynamic_cast<erp::HKLInventoryReasons*>(attach(new erp::HKLInventoryReasons));
    m_pHKLCausaleReso =
        dynamic_cast<erp::HKLInventoryReasons*>(attach(new erp::HKLInventoryReasons));
    m_pHKLVuoti =
        dynamic_cast<cratestables::HKLVodezAzeduvaz*>(attach(new cratestables::HKLVodezAzeduvaz));
    m_pHKLItemPallets =
        dynamic_cast<cratestables::HKLItemPalletsAcq*>(attach(new cratestables::HKLItemPalletsAcq));

    // Documents without a master data block (the loaders, the batches) get no grid: the
    // blocks then stay with the client document, unattached.
    AttachDBTSlave(m_pDBTRighe);
    // The outcome of both calls is not kept. Code that reloads a block tests GetMaster() instead,
    // which tells an attached block from an unattached one.
    AttachDBTSlave(m_pDBTTesta);
    return true;
}

// A block without a master is left as it is, since it has no document record to read its rows for.
void CDGrigliaVuotiAcq::ReloadRows() {
    if (m_pDBTRighe && m_pDBTRighe->GetMaster()) m_pDBTRighe->Reload(false);
}

bool CDGrigliaVuotiAcq::OnValueTyped(CParsedCtrl*, DataObj* value) {
    hubparts::GridLine line;
    // With no current line the answer is true and LineQuantities is not asked, as `line` has then
    // not been filled.
    return !CurrentLine(line) ||
           hubparts::LineQuantities(m_pServerDocument).TakesTypedPallets(line, value);
}

bool CDGrigliaVuotiAcq::OnPrepareAuxData() {
    // The order counts. The ledger of the previous document goes first, then the rows are loaded,
    // and only then are the typed flags read, because TypedMarks points into the loaded rows. Read
    // before the reload, the flags would go to rows about to be replaced.
    ForgetLedger();
    ReloadRows();
    TypedValues().Read(RitornaDocType().GetValue(), static_cast<std::int32_t>(RitornaDocument_Id()),
                       TypedMarks());
    TVodezAzeduvazDefault* params = GetParameters();
    TGrigliaVuotiAcq* header = GetGrigliaVuotiAcq();
    if (!params || !TB_ASSERT(header, "CDGrigliaVuotiAcq::OnPrepareAuxData")) return true;
    // Only a new document takes its reasons from the parameters. An existing one keeps the reasons
    // stored in its header, even if the parameters have been changed since.
    if (m_pServerDocument && m_pServerDocument->GetFormMode() == CUiDocument::NEW) {
        header->DeliveryReason = params->DeliveryReason;
        header->ReturnReason = params->ReturnReason;
        header->OneWayReason = params->OneWayReason;
    }
    // Both conditions must hold: with ContextDelivery on but an empty DeliveryReason the flag is
    // false, as a movement could not be given a reason. The return flag follows the same rule with
    // its own pair.
    header->l_ContextDelivery = params->ContextDelivery && !header->DeliveryReason.IsEmpty();
    // Set only from the lines, just before the postings.
    header->l_ContextOneWay = false;
    header->l_ContextReturn = params->ContextReturn && !header->ReturnReason.IsEmpty();
    // Comes after the general rule in order to override it: a credit note delivers nothing, so the
    // delivery flag is put back to false whatever the parameters say and locked against being
    // switched on by the user.
    if (m_pServerDocument && m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DCreditNotes))) {
        header->l_ContextDelivery = false;
        header->l_ContextDelivery.SetAlwaysReadOnly(true);
        header->l_ContextOneWay = false;
    }
    // The reason lookups are positioned last, once a new document's header has received its
    // defaults; earlier they would search for an empty reason.
    m_pHKLCausaleConsegna->FindRecord(&header->DeliveryReason, false, false, false);
    m_pHKLCausaleReso->FindRecord(&header->ReturnReason, false, false, false);
    return true;
}

// Reads the record anew at each call and does not keep it, so a rebuild completed while the
// document is open counts at the next save. A missing record counts as not done.
bool CDGrigliaVuotiAcq::IsRicostruzioneDone() {
    hubtables::TRCalicoreDefault core(m_pServerDocument);
    core.FindRecord();
    return core.GetRecord() && core.GetRecord()->RicostruzioneVuoti;
}

void CDGrigliaVuotiAcq::ShowRebuildGuard(bool refusingSave) {
    CAbstractFormDoc* document = m_pServerDocument;
    // Nobody could answer a box: the caller reads the list.
    if (!document || document->IsInUnattendedMode()) {
        // The severity tells the caller what happened: an error means that the save was refused, a
        // warning only that the grid was attached before the rebuild had been done.
        if (document)
            document->GetMessages()->Add(kPurchaseRebuildGuard, refusingSave
                                                                    ? CDiagnostic::TYPE_ERROR
                                                                    : CDiagnostic::TYPE_WARNING);
        return;
    }
    AfxTBMessageBox(kPurchaseRebuildGuard, MB_OK);
}

bool CDGrigliaVuotiAcq::OnBeforeOkTransaction() {
    // What an earlier, rolled back attempt marked is no longer this save's.
    m_pPostings->ForgetMark();
    if (IsRicostruzioneDone()) return true;
    ShowRebuildGuard(true);
    return false;
}

void CDGrigliaVuotiAcq::GridOfSaveBuilt() {
    // Stands for the save in progress. ForgetGridOfSave is called on a rollback and on the return
    // to browse mode; without a connection only the second of these remains.
    m_bGridOfSave = true;
    // A refused save builds the grid again on the next attempt: the lines may change meanwhile.
    if (SqlConnection* connection =
            m_pServerDocument ? m_pServerDocument->GetTBContext()->GetConnection() : nullptr)
        connection->OnRollback([this, alive = std::weak_ptr<const bool>(m_pAlive)] {
            // The callback stays with the connection and may run after this object is gone. The
            // weak pointer expires with m_pAlive, so the captured `this` is used only while the
            // object still exists.
            if (!alive.expired()) ForgetGridOfSave();
        });
}

void CDGrigliaVuotiAcq::OnGoInBrowseMode() {
    ForgetGridOfSave();
    if (!m_pServerDocument) return;
    CDiagnostic* messages = m_pServerDocument->GetMessages();
    // The list is cleared only if it contains a hint; otherwise it stays as it is for the user to
    // read.
    if (messages->HintFound()) messages->ClearMessages(false);
}

// Uses m_Supplier as it stands and does not ask the document again, unlike OnGridRowChanged, so
// the caller must have set it before.
void CDGrigliaVuotiAcq::DoSupplierChanged() {
    if (m_pHKLVuoti) m_pHKLVuoti->SetSupplier(m_Supplier);
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

// Read-only applies to an automatic row that has a container code. A manual row, or an automatic
// one whose code is still empty, is set back to editable, so the state left by an earlier call
// does not stick.
void CDGrigliaVuotiAcq::OnLineVuotiChanged() {
    if (TGrigliaVuotiAcqDetail* row = GetCurrentRow())
        SetGeneratedReadOnly(*row, !row->Empty.IsEmpty() && row->IsAutomatic);
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

// The posted movements.

void CDGrigliaVuotiAcq::OnOpenMovMagConsegnaVuoti() {
    // The flag picks the id in the header: true opens Delivery_Id, and false, in the next method,
    // Return_Id.
    DoOpenMovimento("Nessun movimento di Consegna associato!", true);
}

void CDGrigliaVuotiAcq::OnOpenMovMagResoClientiVuoti() {
    DoOpenMovimento("Nessun movimento di Reso associato!", false);
}

// The header is read again first: a posting may have written its ids since.
void CDGrigliaVuotiAcq::DoOpenMovimento(const char* missing, bool delivery) {
    if (m_pDBTTesta && m_pDBTTesta->GetMaster()) m_pDBTTesta->Reload(false);
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
    const TGrigliaVuotiAcq* header = GetGrigliaVuotiAcq();
    if (!header) return;
    const DataLng entryId = delivery ? header->Delivery_Id : header->Return_Id;
    const std::string text = SourceStrings::Load("CDGrigliaVuotiAcq", missing);
    // An empty id means that no movement was posted. The user gets the text in a box, an
    // unattended run in its message list, and no inventory document is started.
    if (entryId.IsEmpty()) {
        if (m_pServerDocument && m_pServerDocument->IsInUnattendedMode())
            m_pServerDocument->GetMessages()->Add(text, CDiagnostic::TYPE_WARNING);
        else
            AfxTBMessageBox(text, MB_OK);
        return;
    }
    auto* entries =
        dynamic_cast<erp::ADMTransactionsInventoryObj*>(AfxGetTbCmdManager()->RunADMDocument(
            "ADMTransactionsInventoryObj", "Default", "ERP.Inventory.Documents.InventoryEntries",
            m_pServerDocument));
    // Also null when the document that was started is of another type; the method then ends
    // without a message.
    if (!entries) return;
    // The id has to be in the header before the fetch, which uses it as the key of the entry to
    // load.
    entries->GetHeader()->EntryId = entryId;
    entries->ADMFetchDocument();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

// The postings' questions.

bool CDGrigliaVuotiAcq::HasQuantity(bool delivered) const {
    // Stops at the first row with a total on the side asked for. One-way rows are passed over, as
    // CercaVuotiPerdere answers for them: a one-way row with 10 delivered beside a returnable row
    // with an empty total gives false, while 3 delivered on the returnable row gives true.
    for (int i = 0; i < GetRowCount(); ++i) {
        const TGrigliaVuotiAcqDetail* row = GetGrigliaVuotiAcqDetail(i);
        if (!row || row->IsOneWay) continue;
        if (!(delivered ? row->TotalDeliveredQty : row->TotalReturnedQty).IsEmpty()) return true;
    }
    return false;
}

void CDGrigliaVuotiAcq::FillEntryFromDocument(erp::TInventoryEntries& entry,
                                              const erp::TInventoryReasons& /*reason*/) {
    // Both dates of the movement are the document's date, not the day of the save, so a document
    // entered late is posted on its own day. The reason has no influence here.
    entry.PostingDate = RitornaDocDate();
    entry.DocumentDate = entry.PostingDate;
}

// Asks the parameter and the rows, not the header's l_ContextDelivery, so the answer does not say
// whether a delivery reason is present. CercaVuotiResi works the same way for returns.
bool CDGrigliaVuotiAcq::CercaVuotiConsegnati() {
    const TVodezAzeduvazDefault* params = GetParameters();
    return params && params->ContextDelivery && HasQuantity(true);
}

bool CDGrigliaVuotiAcq::CercaVuotiResi() {
    const TVodezAzeduvazDefault* params = GetParameters();
    return params && params->ContextReturn && HasQuantity(false);
}

bool CDGrigliaVuotiAcq::CercaVuotiPerdere() {
    TGrigliaVuotiAcq* header = GetGrigliaVuotiAcq();
    const TVodezAzeduvazDefault* params = GetParameters();
    if (!header || !params) return false;
    // The start values matter for a grid without rows, which ends with anyOneWay false and
    // allOneWay true; allOneWay alone therefore does not prove that there is a one-way row. One
    // one-way and one returnable row give true and false, two one-way rows give true and true.
    bool anyOneWay = false;
    bool allOneWay = true;
    for (int i = 0; i < GetRowCount(); ++i) {
        const TGrigliaVuotiAcqDetail* row = GetGrigliaVuotiAcqDetail(i);
        if (!row) continue;
        anyOneWay = anyOneWay || row->IsOneWay;
        allOneWay = allOneWay && row->IsOneWay;
    }
    // The header is passed modifiable along with both findings, the parameter and PostsOneWay(),
    // so the choice between one-way and ordinary posting is made in one place.
    return hubparts::DecideOneWayPosting(*header, anyOneWay, allOneWay, params->ContextOneWay,
                                         PostsOneWay());
}

// Reduces the add-on to a set of field pointers, so that lines of another type can get the same
// columns through AddLineColumns. Without an add-on the grid stays as it is.
void CDGrigliaVuotiAcq::AddColonneRiga(CBodyEdit* bodyEdit, cratestables::TPurchaseLineAddOn* addOn,
                                       const char* source) {
    if (addOn) AddLineColumns(bodyEdit, hubparts::ExtrasOf(*addOn), source);
}

// The extra columns of a document's lines: packs and pallets, net goods, excise and the price
// with excise, under the titles of `source`.
void CDGrigliaVuotiAcq::AddLineColumns(CBodyEdit* bodyEdit, const hubparts::GridLineExtras& extras,
                                       const char* source) {
    const TVodezAzeduvazDefault* params = GetParameters();
    // A set without priceWithExcise counts as having no extras, and no column is added. A caller
    // that does set it must fill the other pointers too, since they are dereferenced below.
    if (!bodyEdit || !params || !extras.priceWithExcise) return;
    const auto add = [bodyEdit, source](const char* name, const char* title, UINT id,
                                        DataObj& column, const CRuntimeClass* control) {
        return bodyEdit->AddColumn(name, SourceStrings::Load(source, title), 0, id, &column,
                                   control, nullptr, 0xFFFF);
    };
    add("NrColliAuto", "C.A.", IDC_LINE_PACKS_AUTO, *extras.packsAuto, RUNTIME_CLASS(CBoolButton));
    if (params->PalletManagement) {
        // Added directly because this column needs the pallet lookup, while the helper above
        // passes none. The three pallet columns stand or fall together with PalletManagement.
        bodyEdit->AddColumn("Pedana", SourceStrings::Load(source, "Pedana"), 2, IDC_LINE_PALLET_ACQ,
                            extras.pallet, RUNTIME_CLASS(CStrCombo), GetHKLItemPallets(), 0);
        add("Nr.Pedane", "Nr.Pedane", IDC_LINE_PALLET_NO_ACQ, *extras.palletNo,
            RUNTIME_CLASS(CQuantityEdit));
        add("PedaneAuto", "P.A.", IDC_LINE_PALLET_AUTO_ACQ, *extras.palletAuto,
            RUNTIME_CLASS(CBoolButton));
    }
    add("NettoMerce", "Prezzo Netto", IDC_LINE_NET_GOODS, *extras.netGoods,
        RUNTIME_CLASS(CMoneyStatic));
    // The control class decides whether the value can be typed: excise only with EditInlandDuty,
    // transport and Conai in every case, net price and purchase price in none. The choice is made
    // when the columns are added, so a later change of the parameter does not reach a grid already
    // set up.
    add("Accisa", "Accisa", IDC_LINE_INLAND_DUTY, *extras.inlandDuty,
        params->EditInlandDuty ? RUNTIME_CLASS(CMoneyEdit) : RUNTIME_CLASS(CMoneyStatic));
    add("Contrassegno", "Contrassegno", IDC_LINE_MARK_STATE, *extras.markState,
        RUNTIME_CLASS(CMoneyStatic));
    add("Trasporto", "Trasporto", IDC_LINE_TRANSPORT, *extras.transport, RUNTIME_CLASS(CMoneyEdit));
    add("Conai", "Conai", IDC_LINE_CONAI, *extras.conai, RUNTIME_CLASS(CMoneyEdit));
    add("PrezzoAcquisto", "Prezzo Acquisto", IDC_LINE_PURCHASE_PRICE, *extras.priceWithExcise,
        RUNTIME_CLASS(CMoneyStatic));
}

// The grid rows' controls, as every document of the grid handles them.

void CDGrigliaVuotiAcq::MapGridRowControls(CCommandMap& map) {
    // The one-way and deposit flags only call for new totals; a container, quantity or value also
    // needs its row worked out, hence the separate handlers. The lambdas hold `this`, so the map
    // must not be used after this object is gone.
    map.Control(EN_VALUE_CHANGED, IDC_ACQ_IS_ONE_WAY, [this] { OnGridTotalsChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_ACQ_IS_DEPOSIT, [this] { OnGridTotalsChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_ACQ_EMPTY, [this] { OnCodiceVuotiChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_ACQ_MANUAL_DELIVERED, [this] { OnQuantityVuotiChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_ACQ_MANUAL_RETURNED, [this] { OnQuantityVuotiChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_ACQ_DEPOSIT_VALUE, [this] { OnValoreCauzionaleChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_ACQ_MARKET_VALUE, [this] { OnValoreMercurialeChanged(); })
        .Command(ID_PEDANE_ACQ_MESSAGE, [this] { OnPedaneMessage(); });
}

// Kept apart from the row controls so that a document can map either set without the other.
void CDGrigliaVuotiAcq::MapMovementCommands(CCommandMap& map) {
    map.Command(ID_MOV_CONSEGNA_VUOTI_ACQ, [this] { OnOpenMovMagConsegnaVuoti(); })
        .Command(ID_MOV_RESO_VUOTI_ACQ, [this] { OnOpenMovMagResoClientiVuoti(); });
}

void CDGrigliaVuotiAcq::OnGridTotalsChanged() {
    CalcolaTotaliVuoti();
}

void CDGrigliaVuotiAcq::OnQuantityVuotiChanged() {
    TGrigliaVuotiAcqDetail* row = GetCurrentRow();
    const TVodezAzeduvazDefault* params = GetParameters();
    cratestables::TGrigliaVuotiAcq* header = GetGrigliaVuotiAcq();
    if (!row || !params || !header) return;
    // The totals are added up first because the test below reads TotalReturnedQty, which would
    // otherwise still be the figure from before the typing.
    hubparts::AddUpTotals(*row);
    // A returned quantity switches the return posting on only if the parameter allows it and the
    // header has a reason; without the reason the flag keeps its value.
    if (!row->TotalReturnedQty.IsEmpty() && params->ContextReturn) {
        if (!header->ReturnReason.IsEmpty()) header->l_ContextReturn = true;
        // Only a quantity typed by hand stamps the date. A row whose returned total does not come
        // from ManualReturnedQty keeps the date it has.
        if (!row->ManualReturnedQty.IsEmpty()) row->ReturnDate = AfxGetApplicationDate();
    }
    DoQuantityVuotiChanged(row);
}

// A value typed on a row is the person's from now on, recorded as such on the row.
void CDGrigliaVuotiAcq::OnValoreCauzionaleChanged() {
    TGrigliaVuotiAcqDetail* row = GetCurrentRow();
    // An automatic row is not marked, so its value does not count as typed by a person even when
    // this handler runs for it. The mark is set before the rebuild gets the row, which can then
    // take it into account.
    if (row && !row->IsAutomatic) row->DepositValueTyped = true;
    DoValoreCauzionaleChanged(row);
    CalcolaTotaliVuoti();
}

void CDGrigliaVuotiAcq::OnValoreMercurialeChanged() {
    TGrigliaVuotiAcqDetail* row = GetCurrentRow();
    // A separate flag from the one for the deposit value, so typing one of the two values leaves
    // the other free to be worked out.
    if (row && !row->IsAutomatic) row->MarketListValueTyped = true;
    DoValoreMercurialeChanged(row);
    CalcolaTotaliVuoti();
}

}  // namespace cratespurchaseshooks
