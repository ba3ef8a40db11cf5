/*
 * Keeps a grid of empties beside the lines of a sales document. OnAttachData makes the parameters
 * reader, the data blocks and the lookups that the rest relies on. A rebuild puts aside what a
 * person typed, turns document lines into includes, applies them to automatic rows, then brings
 * the typed values and the manual rows back. Edits in the grid go from the On...Changed handlers
 * to the Do...Changed methods and end in CalcolaTotaliVuoti. A save is refused until the rebuild
 * flag of the parameters is set, and it also stores which prices were typed.
 */
#include "qvserver/components/CDGrigliaVuoti.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "erp/core/HKLCustSupp.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "erp/items/TItemCustomers.h"
#include "erp/items/TUItemCustomers.h"
#include "erp/sales/DCreditNote.h"
#include "erp/sales/DReturnsFromCustomer.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/components/DBTTestaVuoti.h"
#include "qvserver/components/EmptiesGridRows.h"
#include "qvserver/components/EmptiesLookups.h"
#include "qvserver/components/GridInclude.h"
#include "qvserver/components/GridLine.h"
#include "qvserver/components/GridTypedValues.h"
#include "qvserver/components/RegistrazioneMagazzinoVuoti.h"
#include "qvserver/components/SalesGridRebuild.h"
#include "qvserver/dbl/HKLItemPallets.h"
#include "qvserver/dbl/HKLVuoti.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "qvserver/dbl/TRVuoti.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlRecord.h"

namespace hubparts {

using hubtables::TCalicoreDefault;
using hubtables::TGrigliaVuoti;
using hubtables::TGrigliaVuotiDetail;

namespace {
constexpr const char* kRebuildGuard =
    "Per una corretta gestione della Griglia Vuoti eseguire la procedura di Ricostruzione "
    "Vuoti.\nCalicore Server - Servizi - Ricostruzione Vuoti";
// Said with the refusal of a save, which a company started empty meets at its first document:
// the menu's batch by its name, as calicore runs it.
constexpr const char* kRebuildHow =
    "Ricostruzione Vuoti: calicore run Calicore.QVServer.BatchDocuments.RicostruzioneVuoti "
    "(una volta sola; una società nuova può anche inserire i parametri del modulo, "
    "Calicore.QVServer.Documents.CalicoreDefault)";
}  // namespace

IMPLEMENT_DYNAMIC(CDGrigliaVuoti, CClientDoc)

CDGrigliaVuoti::CDGrigliaVuoti() {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
    // Three different line grids lead to one handler, so the same client document serves hosts
    // that show their lines in any of them. A row change in the empties grid itself rebuilds
    // nothing and just sets which cells are locked.
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_VUOTI_MANUAL_DELIVERED, [this] { OnQuantityVuotiChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_VUOTI_MANUAL_RETURNED, [this] { OnQuantityVuotiChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_VUOTI_DEPOSIT_VALUE, [this] { OnValoreCauzionaleChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_VUOTI_MARKET_VALUE, [this] { OnValoreMercurialeChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_VUOTI_DEPOSIT_AMOUNT,
                 [this] { OnTotaleCauzionaleChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_VUOTI_MARKET_AMOUNT, [this] { OnTotaleMercurialeChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_VUOTI_EMPTY, [this] { OnCodiceVuotiChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_VUOTI_IS_ONE_WAY, [this] { OnMercurialeChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_VUOTI_IS_DEPOSIT, [this] { OnCauzionatoChanged(); })
        .Control(BEN_ROW_CHANGED, IDC_SALES_LINES_GRID, [this] { OnLinesRowChanged(); })
        .Control(BEN_ROW_CHANGED, IDC_ORDER_LINES_GRID, [this] { OnLinesRowChanged(); })
        .Control(BEN_ROW_CHANGED, IDC_QUOTA_LINES_GRID, [this] { OnLinesRowChanged(); })
        .Control(BEN_ROW_CHANGED, IDC_GRIGLIA_VUOTI, [this] { GestisciReadOnlyCelle(); })
        .Command(ID_PEDANE_MESSAGE, [this] { OnPedaneMessage(); })
        .Command(ID_DATI_CLIENTE, [this] { OnDatiCliente(); })
        .Command(ID_ESTRATTO_CONTO_CLIENTE, [this] { OnEstrattoContoCliente(); });
}

CDGrigliaVuoti::~CDGrigliaVuoti() {
    // The lookups' readers read through the document's sessions: gone before the tables below.
    m_pLookups.reset();
    // The data blocks and lookups belong to the host document.
    delete m_pTRCalicoreDefault;
}

// Accessors.

TGrigliaVuoti* CDGrigliaVuoti::GetTestaVuoti() const {
    // Null when the data block has not been made, so callers test the result before they use it.
    return m_pDBTTestaVuoti ? m_pDBTTestaVuoti->GetTestaVuoti() : nullptr;
}

TGrigliaVuotiDetail* CDGrigliaVuoti::GetVuotiDetail() const {
    return m_pDBTRigheVuoti ? m_pDBTRigheVuoti->GetDetailVuoti() : nullptr;
}

TGrigliaVuotiDetail* CDGrigliaVuoti::GetVuotiDetail(int nRow) const {
    return m_pDBTRigheVuoti ? m_pDBTRigheVuoti->GetDetailVuoti(nRow) : nullptr;
}

// Keeps the pointer to the reader's record, not a copy of its values: when IsRebuildDone reads the
// parameters again, callers see the new values through the same pointer. Null while there is no
// reader.
TCalicoreDefault* CDGrigliaVuoti::GetParameters() const {
    // The reader keeps one record for its life: every step of an edit asks for it.
    if (!m_pParameters && m_pTRCalicoreDefault) m_pParameters = m_pTRCalicoreDefault->GetRecord();
    return m_pParameters;
}

// Null when there is no data block or no current row of this type; the edit handlers then do
// nothing.
TGrigliaVuotiDetail* CDGrigliaVuoti::CurrentGridRow() const {
    return m_pDBTRigheVuoti ? dynamic_cast<TGrigliaVuotiDetail*>(m_pDBTRigheVuoti->GetCurrentRow())
                            : nullptr;
}

// Made at first use and then kept, so that NotVuoto does not build a reader for each code it is
// asked about.
hubtables::TRVuoti& CDGrigliaVuoti::ContainersReader() {
    if (!m_pTRVuoti) m_pTRVuoti = std::make_unique<hubtables::TRVuoti>(m_pServerDocument);
    return *m_pTRVuoti;
}

// Goes by the runtime class, so a document derived from DCreditNote counts too. The answer goes
// into the net quantity and the row amounts, and in ContainerIncludes it makes containers count as
// returned.
bool CDGrigliaVuoti::IsCreditNote() const {
    return m_pServerDocument && m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DCreditNote));
}

bool CDGrigliaVuoti::IsReturnDocument() const {
    return m_pServerDocument &&
           m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DReturnsFromCustomer));
}

// Document events.

bool CDGrigliaVuoti::OnAttachData() {
    CAbstractFormDoc* document = m_pServerDocument;
    m_pTRCalicoreDefault = new hubtables::TRCalicoreDefault(document);
    m_pTRCalicoreDefault->FindRecord();
    // Here the message is just a warning and the document still opens. The same flag stops the
    // save later, in OnBeforeOkTransaction.
    if (!GetParameters()->RicostruzioneVuoti) ShowRebuildGuard(false);

    m_pDBTRigheVuoti = new DBTRigheVuoti(RUNTIME_CLASS(TGrigliaVuotiDetail), document);
    m_pDBTTestaVuoti = new DBTTestaVuoti(RUNTIME_CLASS(TGrigliaVuoti), document);

    // The host document takes the lookups when there is one; otherwise the client document holds
    // them itself. Either way the typed pointer comes from what the attach call gives back, not
    // from the object just made.
    const auto attach = [document, this](HotKeyLink* lookup) {
        return document ? document->AttachHotLink(lookup) : AttachHotLink(lookup);
    };
    m_pHKLVuoti = dynamic_cast<hubtables::HKLVuoti*>(attach(new hubtables::HKLVuoti));
    m_pHKLVuoti->MustExistData(true);
    m_pHKLVuoti->EnableAddOnFly(false);
    m_pHKLItemPallets =
        dynamic_cast<hubtables::HKLItemPallets*>(attach(new hubtables::HKLItemPallets));
    m_pHKLItemPallets->MustExistData(true);
    m_pHKLItemPallets->EnableAddOnFly(false);
    m_pHKLCausaleConsegna =
        dynamic_cast<erp::HKLInventoryReasons*>(attach(new erp::HKLInventoryReasons));
    m_pHKLCausaleConsegna->MustExistData(true);
    m_pHKLCausaleReso =
        dynamic_cast<erp::HKLInventoryReasons*>(attach(new erp::HKLInventoryReasons));
    m_pHKLCausaleReso->MustExistData(true);
    m_pHKLCustSupp = dynamic_cast<erp::HKLCustSupp*>(attach(new erp::HKLCustSupp));
    m_pHKLCustSupp->MustExistData(true);
    m_pHKLCustSupp->SetSelCustSupp(0);

    // Without a master data block the blocks stay with the client document, unattached.
    AttachDBTSlave(m_pDBTRigheVuoti);
    AttachDBTSlave(m_pDBTTestaVuoti);
    return true;
}

void CDGrigliaVuoti::ReloadRows() {
    // A block that was never attached has no master record to load its rows for, so it is left as
    // it is.
    if (m_pDBTRigheVuoti && m_pDBTRigheVuoti->GetMaster()) m_pDBTRigheVuoti->Reload(false);
}

bool CDGrigliaVuoti::OnPrepareAuxData() {
    // The rows come before the marks: ReadTypedValues writes on the rows that are loaded now, and
    // a reload after it would replace them with rows that have no marks.
    ReloadRows();
    ReadTypedValues();
    // A record read again, or prepared new: whatever a rebuild meant to write went with it.
    m_PendingItemCustomers.clear();
    // What the ledger remembers concerns the lines of the record shown until now; kept, it would
    // be held against the lines of another record.
    ForgetLedger();
    TCalicoreDefault* params = GetParameters();
    if (!params) return true;
    TGrigliaVuoti* pTestaVuoti = GetTestaVuoti();
    if (!TB_ASSERT(pTestaVuoti, "CDGrigliaVuoti::OnPrepareAuxData")) return true;

    // A new document takes its reasons from the parameters. A stored one keeps its own, so a later
    // change of the parameters does not alter it.
    if (m_pServerDocument && m_pServerDocument->GetFormMode() == CUiDocument::NEW) {
        pTestaVuoti->DeliveryReason = params->DeliveryReason;
        pTestaVuoti->ReturnReason = params->ReturnReason;
        pTestaVuoti->OneWayReason = params->OneWayReason;
    }
    // Needs both the parameter and a reason: with ContextDelivery on and an empty DeliveryReason
    // the result is false. The return flag below follows the same rule, and DoQuantityVuotiChanged
    // can still turn that one on later, when a reason has been filled in.
    pTestaVuoti->l_ContextDelivery =
        params->ContextDelivery && !pTestaVuoti->DeliveryReason.IsEmpty();
    // The sales grid decides it from the one-way rows just before posting.
    pTestaVuoti->l_ContextOneWay = false;
    pTestaVuoti->l_ContextReturn = params->ContextReturn && !pTestaVuoti->ReturnReason.IsEmpty();

    // Brings the two reason lookups to the reasons of this record, after a new document has
    // received its defaults above.
    m_pHKLCausaleConsegna->FindRecord(&pTestaVuoti->DeliveryReason, false, false, false);
    m_pHKLCausaleReso->FindRecord(&pTestaVuoti->ReturnReason, false, false, false);
    return true;
}

bool CDGrigliaVuoti::IsRebuildDone() {
    const TCalicoreDefault* params = GetParameters();
    if (!params) return false;
    if (params->RicostruzioneVuoti) return true;
    // A flag that is set is believed at once, but one that is not set is read again, since the
    // rebuild may have run while this document was open. Without this read the document would have
    // to be reopened before it could be saved.
    m_pTRCalicoreDefault->FindRecord();
    return GetParameters()->RicostruzioneVuoti;
}

void CDGrigliaVuoti::ShowRebuildGuard(bool refusingSave) {
    CAbstractFormDoc* document = m_pServerDocument;
    if (!document) {
        AfxTBMessageBox(kRebuildGuard, MB_OK);
        return;
    }
    // Nobody could answer a box: the caller reads the list.
    if (document->IsInUnattendedMode())
        document->GetMessages()->Add(kRebuildGuard,
                                     refusingSave ? CMessages::MSG_ERROR : CMessages::MSG_WARNING);
    else
        document->Message(kRebuildGuard);
    // Added to the list in attended mode too, so a refused save shows the message and also leaves
    // the instructions in the list. With refusingSave false, as on opening, they are left out.
    if (refusingSave) document->GetMessages()->Add(kRebuildHow, CMessages::MSG_ERROR);
}

bool CDGrigliaVuoti::OnBeforeOkTransaction() {
    if (!IsRebuildDone()) {
        ShowRebuildGuard(true);
        return false;
    }
    // Comes after the check, so a save refused by it writes none of the customer records that the
    // rebuild noted down.
    WritePendingItemCustomers();
    return true;
}

bool CDGrigliaVuoti::OnOkNewRecord() {
    return true;
}

bool CDGrigliaVuoti::OnOkTransaction() {
    // Stores the marks as part of the save, so they stay in step with the rows they describe.
    return RecordTypedValues();
}

bool CDGrigliaVuoti::OnOkDelete() {
    // Inside the deletion's transaction: what a person did on the rows goes with them.
    GridTypedValues(TGrigliaVuotiDetail::GetStaticName(), m_pServerDocument)
        .Forget(RitornaDocType().GetValue(), static_cast<std::int32_t>(RitornaDocument_Id()));
    return true;
}

// Each entry points at the container code and the two marks inside the row itself; the automatic
// flag alone is copied. Read can therefore set the marks straight on the rows, and the list must
// be used before a row is deleted or the block is reloaded.
std::vector<GridTypedValues::Row> CDGrigliaVuoti::TypedMarks() {
    std::vector<GridTypedValues::Row> rows;
    const int size = m_pDBTRigheVuoti ? m_pDBTRigheVuoti->GetSize() : 0;
    for (int i = 0; i < size; ++i)
        if (TGrigliaVuotiDetail* row = m_pDBTRigheVuoti->GetDetailVuoti(i))
            rows.push_back({&row->Empty, static_cast<bool>(row->IsAutomatic), &row->IsDepositTyped,
                            &row->IsMarketListTyped});
    return rows;
}

void CDGrigliaVuoti::ReadTypedValues() {
    // The key is the detail table's name, the document type and the document id. RecordTypedValues
    // and OnOkDelete use the same three, and a change in one place would leave marks that the
    // others no longer find.
    GridTypedValues(TGrigliaVuotiDetail::GetStaticName(), m_pServerDocument)
        .Read(RitornaDocType().GetValue(), static_cast<std::int32_t>(RitornaDocument_Id()),
              TypedMarks());
}

bool CDGrigliaVuoti::RecordTypedValues() {
    GridTypedValues(TGrigliaVuotiDetail::GetStaticName(), m_pServerDocument)
        .Record(RitornaDocType().GetValue(), static_cast<std::int32_t>(RitornaDocument_Id()),
                TypedMarks());
    return true;
}

void CDGrigliaVuoti::OnGoInBrowseMode() {
    if (!m_pServerDocument) return;
    CDiagnostic* messages = m_pServerDocument->GetMessages();
    // The list is cleared when a hint is among the messages; without one it stays, so that errors
    // and warnings can still be read.
    if (messages->HintFound()) messages->ClearMessages(false);
}

// Rebuild of the rows.

int CDGrigliaVuoti::CanDoRigheVuoti(int flag) {
    return flag == 0;
}

void CDGrigliaVuoti::CancellaRigheVuoti() {
    // Has to come before the deletion, because the kept values are read from the rows that are
    // about to go.
    KeepManualValues();
    if (!m_pDBTRigheVuoti) return;
    // Goes from the last row down, so that deleting a row does not shift the ones still to be
    // visited.
    for (int i = m_pDBTRigheVuoti->GetUpperBound(); i >= 0; --i) m_pDBTRigheVuoti->DeleteRecord(i);
}

void CDGrigliaVuoti::KeepManualValues() {
    // A rebuild starts: the master data read for an earlier one may have changed since.
    MasterData();
    // Starts from an empty list, so that values kept for an earlier rebuild cannot come back on
    // rows the person has changed since.
    m_VuotiManuali.RemoveAll();
    if (!m_pDBTRigheVuoti) return;
    // The direction matters: among equal kept values a row joins the one kept first, so going from
    // the first row up could merge rows differently.
    for (int i = m_pDBTRigheVuoti->GetUpperBound(); i >= 0; --i) {
        TGrigliaVuotiDetail* pLine = m_pDBTRigheVuoti->GetDetailVuoti(i);
        if (TB_ASSERT(pLine, "CDGrigliaVuoti::CancellaRigheVuoti")) RiempiArrayVuotiManuali(pLine);
    }
    // Kept in the order the rows' values are given back in, sorted once.
    m_VuotiManuali.Sort();
}

// The row joins the kept values it would find first were they sorted: the least in their order
// among those of its container and kind (of its document where the rows are divided by
// document), the one kept first among equals. Sorting them for each row would find the same.
void CDGrigliaVuoti::RiempiArrayVuotiManuali(TGrigliaVuotiDetail* row) {
    const TCalicoreDefault* params = GetParameters();
    if (!params || !row) return;
    const bool byReference = params->IsEmptyDivision;
    VuotiManualiArrayElem* kept = nullptr;
    for (int i = 0; i < m_VuotiManuali.GetSize(); ++i) {
        VuotiManualiArrayElem* elem = m_VuotiManuali.GetAt(i);
        // Two automatic rows of one container that point at documents 7 and 8 share one kept value
        // while IsEmptyDivision is off, and get one each when it is on. An automatic and a manual
        // row never share one.
        if (static_cast<bool>(elem->GetIsAutomatic()) != static_cast<bool>(row->IsAutomatic) ||
            (byReference && !(elem->GetDocIdRef() == row->DocIdRef)) ||
            !(elem->GetEmpty() == row->Empty))
            continue;
        if (!kept || VuotiManualiArray::LessThen(*elem, *kept)) kept = elem;
    }
    bool masterDeposit = false;
    bool masterMarketList = false;
    HoldsMasterValues(*row, masterDeposit, masterMarketList);
    if (kept) {
        MergeManualValues(*kept, *row);
        kept->SetMasterValues(masterDeposit, masterMarketList);
        return;
    }
    // A spare element, when the list has one, is filled again instead of making a new one. Both
    // branches must pass the same values in the same order, so a field added to one belongs in the
    // other too.
    std::unique_ptr<VuotiManualiArrayElem> elem = m_VuotiManuali.TakeSpare();
    if (elem)
        elem->SetValues(row->IsAutomatic, row->Empty, row->DocIdRef, row->LineRef,
                        row->ManualReturnedQty, row->ManualDeliveredQty, row->ReturnDate,
                        row->DepositValue, row->MarketListValue, row->Notes);
    else
        elem = std::make_unique<VuotiManualiArrayElem>(
            row->IsAutomatic, row->Empty, row->DocIdRef, row->LineRef, row->ManualReturnedQty,
            row->ManualDeliveredQty, row->ReturnDate, row->DepositValue, row->MarketListValue,
            row->Notes);
    // Set for both branches, since neither of them passes these two flags and a spare could still
    // carry those of an earlier row.
    elem->SetMasterValues(masterDeposit, masterMarketList);
    m_VuotiManuali.Add(std::move(elem));
}

// A manual row holds the values its master data gave it (the container's, or its customer's
// own) unless the person typed them, which the row records when it is done.
void CDGrigliaVuoti::HoldsMasterValues(const TGrigliaVuotiDetail& row, bool& deposit,
                                       bool& marketList) {
    // A manual row on which just the deposit was typed gives false for the deposit and true for
    // the market list. An automatic row gives false for both, typed or not.
    deposit = !row.IsAutomatic && !row.IsDepositTyped;
    marketList = !row.IsAutomatic && !row.IsMarketListTyped;
}

double CDGrigliaVuoti::NetQuantity(const TGrigliaVuotiDetail* row) const {
    return NetQuantityOf(*row, IsCreditNote());
}

void CDGrigliaVuoti::CompleteIncludedRow(TGrigliaVuotiDetail* row) {
    // The customer's own values win, then what the user typed comes back.
    CaricaInfoTipicheVuoto(row, row->Empty);
    RiportaVuotiManuali(row);
    // The amounts come last, because they rest on prices and quantities that the two calls above
    // may have changed.
    CompleteRowAmounts(*row, IsCreditNote());
}

// Turns one document line into includes: one for each line of the code's bill, and one for the
// code itself when it is a container. The includes are just appended; ApplyInclude puts them on
// the rows.
void CDGrigliaVuoti::ContainerIncludes(const DataStr& item, const DataStr& code, double quantity,
                                       const DataLng& refDocId, const DataInt& refLine,
                                       std::vector<GridInclude>& includes) {
    const TCalicoreDefault* params = GetParameters();
    if (!params) return;
    const std::vector<EmptiesLookups::BillLine>* bill = Lookups().FindBill(code);
    const EmptiesLookups::Container& container = Lookups().FindContainer(code);
    // A code that is neither a container nor has a bill, such as that of a plain item, adds
    // nothing.
    if (!bill && !container.found) return;
    // An empty ReturnEmpty names no item: lines without item are not returns for it.
    const bool returned = IsCreditNote() || IsReturnDocument() ||
                          (!params->ReturnEmpty.IsEmpty() && item == params->ReturnEmpty);
    // Shared by bill lines and containers, whose types differ, hence the generic parameter. It
    // also puts the reference to the document and line on the include, which decides the row in
    // CaricaVuoto.
    const auto add = [&](const auto& values, const DataStr& description, double each) {
        GridInclude& include = AppendInclude(includes, values, description, each, returned);
        include.refDocId = refDocId;
        include.refLine = refLine;
    };
    // For a quantity of 3 and a bill line with a qty of 24 this adds 72 of the part; if the code
    // is itself a container, 3 of it follow below. The description is looked up under the part's
    // own code.
    if (bill)
        for (const EmptiesLookups::BillLine& line : *bill)
            add(line, Lookups().FindContainer(line.empty).description, quantity * line.qty);
    if (container.found) add(container, container.description, quantity);
}

void CDGrigliaVuoti::ApplyInclude(const GridInclude& include) {
    TGrigliaVuotiDetail* row = CaricaVuoto(include.empty, include.refDocId, include.refLine);
    // CaricaVuoto gives null without parameters or data block, and the include is then dropped.
    if (!TB_ASSERT(row, "CDGrigliaVuoti::IncludiVuoto")) return;
    if (row->DocIdRef.IsEmpty()) row->DocIdRef = include.refDocId;
    if (row->LineRef.IsEmpty()) row->LineRef = include.refLine;
    AddInclude(*row, include);
    CompleteIncludedRow(row);
}

TGrigliaVuotiDetail* CDGrigliaVuoti::CaricaVuoto(DataStr code, DataLng refDocId, DataInt refLine) {
    const TCalicoreDefault* params = GetParameters();
    if (!params || !m_pDBTRigheVuoti) return nullptr;
    // A line refers to another document when it names one that is not this document; rows
    // being rebuilt carry no document id yet, so the document's own id decides.
    const bool otherDocument = params->IsEmptyDivision && !refDocId.IsEmpty() &&
                               !refLine.IsEmpty() && refDocId != RitornaDocument_Id();
    // With the division on and 10 as this document's id, a line that names document 7 accepts just
    // the rows whose DocIdRef is 7. A line that names 10, or no document, accepts a row whatever
    // its reference.
    return AutomaticRowOf<TGrigliaVuotiDetail>(
        *m_pDBTRigheVuoti, code, [otherDocument, &refDocId](const TGrigliaVuotiDetail& row) {
            return !otherDocument || row.DocIdRef == refDocId;
        });
}

void CDGrigliaVuoti::CaricaInfoTipicheVuoto(TGrigliaVuotiDetail* row, DataStr code) {
    if (!row) return;
    const DataStr customer = RitornaCustomer();
    // Without a customer the row keeps the container's own values.
    if (customer.IsEmpty()) return;
    const EmptiesLookups::CustomerValues& own = Lookups().FindCustomerValues(customer, code, true);
    if (own.found) {
        row->Customer = customer;
        // Overwrites what the row already took from the container, which is why DoVuotoChanged
        // takes the container's values first and calls this method after.
        TakeContainerValues(*row, own);
        EnsureItemCustomer(customer, code);
    }
    // This second lookup changes nothing on the row; it just makes sure that the customer's record
    // exists. When both lookups succeed the second request does no harm, since a noted pair is not
    // noted twice and a record that exists is not written again.
    if (Lookups().FindCustomerValues(customer, code, false).found)
        EnsureItemCustomer(customer, code);
}

void CDGrigliaVuoti::EnsureItemCustomer(const DataStr& customer, const DataStr& code) {
    // Inside a transaction the record is written at once. Outside one, as while the user is still
    // editing, the pair is noted and OnBeforeOkTransaction writes it; if the document is read
    // again first, OnPrepareAuxData drops it and nothing has been stored.
    if (m_pServerDocument && m_pServerDocument->GetTBContext()->IsInTransaction()) {
        WriteItemCustomer(customer, code);
        return;
    }
    const std::pair<std::string, std::string> pending{customer.GetString(), code.GetString()};
    // Several lines can lead to the same container, so the pair is looked for first and noted
    // once.
    if (std::find(m_PendingItemCustomers.begin(), m_PendingItemCustomers.end(), pending) ==
        m_PendingItemCustomers.end())
        m_PendingItemCustomers.push_back(pending);
}

void CDGrigliaVuoti::WritePendingItemCustomers() {
    // Kept until the record is read again: a save refused later rolls these writes back, and
    // the next attempt writes them again.
    for (const auto& [customer, code] : m_PendingItemCustomers)
        WriteItemCustomer(DataStr(customer), DataStr(code));
}

void CDGrigliaVuoti::WriteItemCustomer(const DataStr& customer, const DataStr& code) {
    erp::TUItemCustomers updater(m_pServerDocument);
    // A record that exists is left as it is. A missing one is created with the customer and the
    // item as the values set here.
    if (updater.FindRecord(customer, code, false) == TableReader::FOUND) return;
    erp::TItemCustomers* rec = updater.GetRecord();
    rec->Customer = customer;
    rec->Item = code;
    updater.UpdateRecord();
}

int CDGrigliaVuoti::NotVuoto(DataStr& code) {
    // Gives 1 when the code is not found among the containers and 0 when it is, so the sense is
    // the reverse of a plain find.
    return ContainersReader().FindRecord(code) != TableReader::FOUND;
}

void CDGrigliaVuoti::RiportaVuotiManuali(TGrigliaVuotiDetail* row) {
    const TCalicoreDefault* params = GetParameters();
    if (!params || !row) return;
    m_VuotiManuali.Sort();
    for (int i = 0; i < m_VuotiManuali.GetSize(); ++i) {
        const VuotiManualiArrayElem* elem = m_VuotiManuali.GetAt(i);
        // Kept values of manual rows are passed over here: those rows do not come from document
        // lines, and RiportaRigheManuali adds them again.
        if (!elem->GetIsAutomatic() || !(elem->GetEmpty() == row->Empty)) continue;
        if (params->IsEmptyDivision && elem->GetDocIdRef() != row->DocIdRef) continue;
        // The loop goes on after a match, so if several kept values fit the row they are applied
        // one after the other in sorted order.
        RestoreManualValues(*row, *elem);
    }
}

void CDGrigliaVuoti::RiportaRigheManuali() {
    if (!m_pDBTRigheVuoti) return;
    ReAddManualRows<TGrigliaVuotiDetail>(
        m_VuotiManuali, *m_pDBTRigheVuoti,
        [](TGrigliaVuotiDetail& row, const VuotiManualiArrayElem& elem) {
            row.Empty = elem.GetEmpty();
            // The marks are the opposite of the kept flags: a deposit that was typed comes back as
            // typed. DoVuotoChanged does not touch them, so without these lines the next rebuild
            // would take a typed price for one from the master data.
            row.IsDepositTyped = !elem.HasMasterDeposit();
            row.IsMarketListTyped = !elem.HasMasterMarketList();
        },
        [this](TGrigliaVuotiDetail* row) { DoVuotoChanged(row); },
        [this](TGrigliaVuotiDetail* row) { DoQuantityVuotiChanged(row); });
}

void CDGrigliaVuoti::CalcolaTotaliVuoti() {
    // Added up again from all the rows instead of adjusted by a difference, so calling this twice
    // gives the same totals and a deleted row leaves nothing behind.
    EmptiesTotals totals;
    const int rows = m_pDBTRigheVuoti ? m_pDBTRigheVuoti->GetSize() : 0;
    for (int i = 0; i < rows; ++i) {
        const TGrigliaVuotiDetail* pLine = m_pDBTRigheVuoti->GetDetailVuoti(i);
        if (TB_ASSERT(pLine, "CDGrigliaVuoti::CalcolaTotaliVuoti")) totals.Add(*pLine);
    }
    TGrigliaVuoti* pTestaVuoti = GetTestaVuoti();
    if (TB_ASSERT(pTestaVuoti, "CDGrigliaVuoti::CalcolaTotaliVuoti")) totals.WriteTo(*pTestaVuoti);
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

// Row edits.

void CDGrigliaVuoti::DoQuantityVuotiChanged(TGrigliaVuotiDetail* row) {
    const TCalicoreDefault* params = GetParameters();
    TGrigliaVuoti* testa = GetTestaVuoti();
    if (!params || !testa || !row) return;
    // The row's total quantities come first, because the test below and the amounts further down
    // depend on them.
    AddUpTotals(*row);
    if (!row->TotalReturnedQty.IsEmpty() && params->ContextReturn) {
        // The flag was worked out when the record was loaded; a return entered since then turns it
        // on, provided the document has a return reason. Nothing here turns it off again.
        if (!testa->ReturnReason.IsEmpty()) testa->l_ContextReturn = true;
        // The application date is a default for returns entered by hand: a date already on the row
        // stays, and a return that comes from document lines alone gets none.
        if (!row->ManualReturnedQty.IsEmpty() && row->ReturnDate.IsEmpty())
            row->ReturnDate = AfxGetApplicationDate();
    }
    DoValoreCauzionaleChanged(row);
    DoValoreMercurialeChanged(row);
    // Last, since the grid's totals add up the row amounts that the two calls above have just set.
    CalcolaTotaliVuoti();
}

// Works out the amount of this row and leaves the grid's totals alone, so the caller has to run
// CalcolaTotaliVuoti afterwards. The same holds for the market list amount below.
void CDGrigliaVuoti::DoValoreCauzionaleChanged(TGrigliaVuotiDetail* row) {
    if (row) DepositAmountOf(*row, NetQuantity(row));
}

void CDGrigliaVuoti::DoValoreMercurialeChanged(TGrigliaVuotiDetail* row) {
    if (row) MarketListAmountOf(*row, NetQuantity(row));
}

void CDGrigliaVuoti::DoVuotoChanged(TGrigliaVuotiDetail* row) {
    if (!row) return;
    MasterData();
    // Cleared before the container is looked up, so a row changed to an unknown code does not keep
    // quantities or prices of the former container.
    for (DataObj* column : std::initializer_list<DataObj*>{
             &row->DeliveredQty, &row->ReturnedQty, &row->ManualDeliveredQty,
             &row->ManualReturnedQty, &row->TotalDeliveredQty, &row->TotalReturnedQty,
             &row->MarketListValue, &row->DepositValue, &row->MarketListTaxAmount,
             &row->DepositTaxAmount})
        column->Clear();
    const EmptiesLookups::Container& container = Lookups().FindContainer(row->Empty);
    // With an unknown code the row stays cleared, and its description and automatic flag remain as
    // they were.
    if (!container.found) return;
    // A row whose container the user chose is the user's.
    row->IsAutomatic = false;
    row->Description = container.description;
    TakeContainerValues(*row, container);
    // After the container's values, so that the customer's own ones replace them.
    CaricaInfoTipicheVuoto(row, row->Empty);
    // Reached just for a container that was found, so an unknown code does not mark the row as one
    // to store.
    row->SetStorable(true);
}

void CDGrigliaVuoti::OnQuantityVuotiChanged() {
    TGrigliaVuotiDetail* row = CurrentGridRow();
    if (!row) return;
    DoQuantityVuotiChanged(row);
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

void CDGrigliaVuoti::OnValoreCauzionaleChanged() {
    TGrigliaVuotiDetail* row = CurrentGridRow();
    if (!row) return;
    // Marks the price as the person's own. HoldsMasterValues then no longer reports it as master
    // data, and the mark is stored with the document.
    row->IsDepositTyped = true;
    DoValoreCauzionaleChanged(row);
    CalcolaTotaliVuoti();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

void CDGrigliaVuoti::OnValoreMercurialeChanged() {
    TGrigliaVuotiDetail* row = CurrentGridRow();
    if (!row) return;
    // The same mark for the market list price, kept apart from the deposit's so that typing one
    // leaves the other to the master data.
    row->IsMarketListTyped = true;
    DoValoreMercurialeChanged(row);
    CalcolaTotaliVuoti();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

void CDGrigliaVuoti::OnCodiceVuotiChanged() {
    TGrigliaVuotiDetail* row = CurrentGridRow();
    if (!row) return;
    // Another container: its values are the master data's until the person types others.
    row->IsDepositTyped = false;
    row->IsMarketListTyped = false;
    DoVuotoChanged(row);
    // DoVuotoChanged has just cleared the row's quantities and amounts, so the totals still
    // include figures of the former container until this call.
    CalcolaTotaliVuoti();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

void CDGrigliaVuoti::OnTotaleCauzionaleChanged() {
    // The amount itself was edited, so just the totals are added up. Working out the row again
    // from its price and quantity would overwrite what was typed.
    CalcolaTotaliVuoti();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

void CDGrigliaVuoti::OnTotaleMercurialeChanged() {
    // As with the deposit amount, the edited amount on the row stays and just the totals follow
    // it.
    CalcolaTotaliVuoti();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

void CDGrigliaVuoti::OnCauzionatoChanged() {
    // The row's price and amount are left alone when this flag changes; the totals are added up
    // again.
    CalcolaTotaliVuoti();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

void CDGrigliaVuoti::OnMercurialeChanged() {
    CalcolaTotaliVuoti();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

void CDGrigliaVuoti::BUTTONRicalcolo() {
    // A record that is being browsed is not open for changes, so its rows are not generated again.
    if (!m_pServerDocument || m_pServerDocument->GetFormMode() == CUiDocument::BROWSE) return;
    // Unlike OnLinesRowChanged, which goes through RebuildForLine, this asks for the whole grid.
    // The result is remembered, and the totals are added up just when rows were generated.
    m_bRigheGenerate = GeneraRigheVuoti();
    if (m_bRigheGenerate) CalcolaTotaliVuoti();
}

void CDGrigliaVuoti::OnLinesRowChanged() {
    // Comes before the mode test, so that leaving a line is noted while browsing too.
    m_TypedItem.Left();
    if (!m_pServerDocument || m_pServerDocument->GetFormMode() == CUiDocument::BROWSE) return;
    // Runs with no particular line given, since the event does not tell which line was left.
    m_bRigheGenerate = RebuildForLine(nullptr);
    if (m_bRigheGenerate) CalcolaTotaliVuoti();
}

void CDGrigliaVuoti::GestisciReadOnlyCelle() {
    TGrigliaVuotiDetail* row = CurrentGridRow();
    if (!row) return;
    // An automatic row without a container code stays open, so that a code can still be chosen for
    // it. The manual quantities and the notes are not in the list below, so they are not locked on
    // an automatic row.
    const bool locked = !row->Empty.IsEmpty() && row->IsAutomatic;
    for (DataObj* column : std::initializer_list<DataObj*>{
             &row->Empty, &row->Description, &row->DepositValue, &row->MarketListValue,
             &row->DepositTaxAmount, &row->MarketListTaxAmount, &row->IsDeposit, &row->IsOneWay})
        column->SetReadOnly(locked);
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

// The ledger.

EmptiesLookups& CDGrigliaVuoti::Lookups() {
    // Asks for no refresh itself, so the rows of one rebuild can share what has been read.
    // MasterData and FreshLookups are the ways in that refresh first.
    if (!m_pLookups) m_pLookups = std::make_unique<EmptiesLookups>(m_pServerDocument);
    return *m_pLookups;
}

EmptiesLookups& CDGrigliaVuoti::MasterData() {
    // Called at the start of a rebuild and of a container change, before values are looked up. It
    // differs from FreshLookups in that m_TypedItem decides the argument of the refresh.
    Lookups().Refresh(m_TypedItem.Ask());
    return Lookups();
}

EmptiesLookups& CDGrigliaVuoti::FreshLookups() {
    // Another program's commits are looked for once an edit, as its rebuild starts.
    Lookups().Refresh(false);
    return Lookups();
}

void CDGrigliaVuoti::ForgetLedger() {
    m_TypedItem.Left();
    // The rebuild object itself stays and is used again for the next record; just its memory is
    // emptied.
    if (m_pRebuild) m_pRebuild->Forget();
}

void CDGrigliaVuoti::RebuildThroughLedger(DBTSlaveBuffered& lines,
                                          const std::function<bool(SqlRecord*, GridLine&)>& lineOf,
                                          bool palletsWithoutContainer, SqlRecord* edited,
                                          bool everyLine) {
    // Made at first use and kept between edits, so that what it remembers of the lines lasts from
    // one rebuild to the next, until ForgetLedger empties it.
    if (!m_pRebuild) m_pRebuild = std::make_unique<SalesGridRebuild>(*this);
    m_pRebuild->ThroughLedger(lines, lineOf, palletsWithoutContainer, edited, everyLine);
}

}  // namespace hubparts
