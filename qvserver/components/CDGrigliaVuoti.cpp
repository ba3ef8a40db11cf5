#include "qvserver/components/CDGrigliaVuoti.h"

#include <algorithm>
#include <initializer_list>

#include "erp/core/HKLCustSupp.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "erp/items/TItemCustomers.h"
#include "erp/items/TUItemCustomers.h"
#include "erp/sales/DCreditNote.h"
#include "erp/sales/DReturnsFromCustomer.h"
#include "qvserver/components/CDatiCliente.h"
#include "qvserver/components/CRapportoVuoti.h"
#include "qvserver/components/CRiferimentoFattura.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/components/DBTTestaVuoti.h"
#include "qvserver/components/EmptiesGridRows.h"
#include "qvserver/components/EmptiesLedger.h"
#include "qvserver/components/EmptiesLedgerWalk.h"
#include "qvserver/components/EmptiesLookups.h"
#include "qvserver/components/GridInclude.h"
#include "qvserver/components/GridLine.h"
#include "qvserver/components/LineExcisePrice.h"
#include "qvserver/components/LineProfitability.h"
#include "qvserver/components/LineQuantities.h"
#include "qvserver/components/PalletsNotice.h"
#include "qvserver/components/RegistrazioneMagazzinoVuoti.h"
#include "qvserver/dbl/HKLItemPallets.h"
#include "qvserver/dbl/HKLVuoti.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "qvserver/dbl/TRDistinteVuoti.h"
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
constexpr const char* kPedaneMessage =
    "Attenzione.. La Pedana selezionata non è legata ad un vuoto!!";
}  // namespace

IMPLEMENT_DYNAMIC(CDGrigliaVuoti, CClientDoc)

CDGrigliaVuoti::CDGrigliaVuoti() {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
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
    return m_pDBTTestaVuoti ? m_pDBTTestaVuoti->GetTestaVuoti() : nullptr;
}

TGrigliaVuotiDetail* CDGrigliaVuoti::GetVuotiDetail() const {
    return m_pDBTRigheVuoti ? m_pDBTRigheVuoti->GetDetailVuoti() : nullptr;
}

TGrigliaVuotiDetail* CDGrigliaVuoti::GetVuotiDetail(int nRow) const {
    return m_pDBTRigheVuoti ? m_pDBTRigheVuoti->GetDetailVuoti(nRow) : nullptr;
}

TCalicoreDefault* CDGrigliaVuoti::GetParameters() const {
    // The reader keeps one record for its life: every step of an edit asks for it.
    if (!m_pParameters && m_pTRCalicoreDefault) m_pParameters = m_pTRCalicoreDefault->GetRecord();
    return m_pParameters;
}

TGrigliaVuotiDetail* CDGrigliaVuoti::CurrentGridRow() const {
    return m_pDBTRigheVuoti ? dynamic_cast<TGrigliaVuotiDetail*>(m_pDBTRigheVuoti->GetCurrentRow())
                            : nullptr;
}

hubtables::TRVuoti& CDGrigliaVuoti::ContainersReader() {
    if (!m_pTRVuoti) m_pTRVuoti = std::make_unique<hubtables::TRVuoti>(m_pServerDocument);
    return *m_pTRVuoti;
}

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
    if (!GetParameters()->RicostruzioneVuoti) ShowRebuildGuard(false);

    m_pDBTRigheVuoti = new DBTRigheVuoti(RUNTIME_CLASS(TGrigliaVuotiDetail), document);
    m_pDBTTestaVuoti = new DBTTestaVuoti(RUNTIME_CLASS(TGrigliaVuoti), document);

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
    if (m_pDBTRigheVuoti && m_pDBTRigheVuoti->GetMaster()) m_pDBTRigheVuoti->Reload(false);
}

bool CDGrigliaVuoti::OnPrepareAuxData() {
    ReloadRows();
    // A record read again, or prepared new: whatever a rebuild meant to write went with it.
    m_PendingItemCustomers.clear();
    ForgetLedger();
    TCalicoreDefault* params = GetParameters();
    if (!params) return true;
    TGrigliaVuoti* pTestaVuoti = GetTestaVuoti();
    if (!TB_ASSERT(pTestaVuoti, "CDGrigliaVuoti::OnPrepareAuxData")) return true;

    if (m_pServerDocument && m_pServerDocument->GetFormMode() == CUiDocument::NEW) {
        pTestaVuoti->DeliveryReason = params->DeliveryReason;
        pTestaVuoti->ReturnReason = params->ReturnReason;
        pTestaVuoti->OneWayReason = params->OneWayReason;
    }
    pTestaVuoti->l_ContextDelivery =
        params->ContextDelivery && !pTestaVuoti->DeliveryReason.IsEmpty();
    // The sales grid decides it from the one-way rows just before posting.
    pTestaVuoti->l_ContextOneWay = false;
    pTestaVuoti->l_ContextReturn = params->ContextReturn && !pTestaVuoti->ReturnReason.IsEmpty();

    m_pHKLCausaleConsegna->FindRecord(&pTestaVuoti->DeliveryReason, false, false, false);
    m_pHKLCausaleReso->FindRecord(&pTestaVuoti->ReturnReason, false, false, false);
    return true;
}

bool CDGrigliaVuoti::IsRebuildDone() {
    const TCalicoreDefault* params = GetParameters();
    if (!params) return false;
    if (params->RicostruzioneVuoti) return true;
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
    if (document->IsInUnattendedMode()) {
        document->GetMessages()->Add(kRebuildGuard,
                                     refusingSave ? CMessages::MSG_ERROR : CMessages::MSG_WARNING);
        return;
    }
    document->Message(kRebuildGuard);
}

bool CDGrigliaVuoti::OnBeforeOkTransaction() {
    if (!IsRebuildDone()) {
        ShowRebuildGuard(true);
        return false;
    }
    WritePendingItemCustomers();
    return true;
}

bool CDGrigliaVuoti::OnOkNewRecord() {
    return true;
}

bool CDGrigliaVuoti::OnOkDelete() {
    return true;
}

void CDGrigliaVuoti::OnGoInBrowseMode() {
    if (!m_pServerDocument) return;
    CDiagnostic* messages = m_pServerDocument->GetMessages();
    if (messages->HintFound()) messages->ClearMessages(false);
}

// Rebuild of the rows.

int CDGrigliaVuoti::CanDoRigheVuoti(int flag) {
    return flag == 0;
}

void CDGrigliaVuoti::CancellaRigheVuoti() {
    KeepManualValues();
    if (!m_pDBTRigheVuoti) return;
    for (int i = m_pDBTRigheVuoti->GetUpperBound(); i >= 0; --i) m_pDBTRigheVuoti->DeleteRecord(i);
}

void CDGrigliaVuoti::KeepManualValues() {
    // A rebuild starts: the master data read for an earlier one may have changed since.
    MasterData();
    m_VuotiManuali.RemoveAll();
    if (!m_pDBTRigheVuoti) return;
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
        if (static_cast<bool>(elem->GetIsAutomatic()) != static_cast<bool>(row->IsAutomatic) ||
            (byReference && !(elem->GetDocIdRef() == row->DocIdRef)) ||
            !(elem->GetEmpty() == row->Empty))
            continue;
        if (!kept || VuotiManualiArray::LessThen(*elem, *kept)) kept = elem;
    }
    if (kept) {
        MergeManualValues(*kept, *row);
        return;
    }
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
    m_VuotiManuali.Add(std::move(elem));
}

double CDGrigliaVuoti::NetQuantity(const TGrigliaVuotiDetail* row) const {
    return NetQuantityOf(*row, IsCreditNote());
}

void CDGrigliaVuoti::CompleteIncludedRow(TGrigliaVuotiDetail* row) {
    // The customer's own values win, then what the user typed comes back.
    CaricaInfoTipicheVuoto(row, row->Empty);
    RiportaVuotiManuali(row);
    CompleteRowAmounts(*row, IsCreditNote());
}

void CDGrigliaVuoti::ContainerIncludes(const DataStr& item, const DataStr& code, double quantity,
                                       const DataLng& refDocId, const DataInt& refLine,
                                       std::vector<GridInclude>& includes) {
    const TCalicoreDefault* params = GetParameters();
    if (!params) return;
    const std::vector<EmptiesLookups::BillLine>* bill = Lookups().FindBill(code);
    const EmptiesLookups::Container& container = Lookups().FindContainer(code);
    if (!bill && !container.found) return;
    // An empty ReturnEmpty names no item: lines without item are not returns for it.
    const bool returned = IsCreditNote() || IsReturnDocument() ||
                          (!params->ReturnEmpty.IsEmpty() && item == params->ReturnEmpty);
    const auto add = [&](const auto& values, const DataStr& description, double each) {
        GridInclude& include = AppendInclude(includes, values, description, each, returned);
        include.refDocId = refDocId;
        include.refLine = refLine;
    };
    if (bill)
        for (const EmptiesLookups::BillLine& line : *bill)
            add(line, Lookups().FindContainer(line.empty).description, quantity * line.qty);
    if (container.found) add(container, container.description, quantity);
}

void CDGrigliaVuoti::ApplyInclude(const GridInclude& include) {
    TGrigliaVuotiDetail* row = CaricaVuoto(include.empty, include.refDocId, include.refLine);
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
    return AutomaticRowOf<TGrigliaVuotiDetail>(
        *m_pDBTRigheVuoti, code, [otherDocument, &refDocId](const TGrigliaVuotiDetail& row) {
            return !otherDocument || row.DocIdRef == refDocId;
        });
}

void CDGrigliaVuoti::CaricaInfoTipicheVuoto(TGrigliaVuotiDetail* row, DataStr code) {
    if (!row) return;
    const DataStr customer = RitornaCustomer();
    if (customer.IsEmpty()) return;
    const EmptiesLookups::CustomerValues& own = Lookups().FindCustomerValues(customer, code, true);
    if (own.found) {
        row->Customer = customer;
        TakeContainerValues(*row, own);
        EnsureItemCustomer(customer, code);
    }
    if (Lookups().FindCustomerValues(customer, code, false).found)
        EnsureItemCustomer(customer, code);
}

void CDGrigliaVuoti::EnsureItemCustomer(const DataStr& customer, const DataStr& code) {
    if (m_pServerDocument && m_pServerDocument->GetTBContext()->IsInTransaction()) {
        WriteItemCustomer(customer, code);
        return;
    }
    const std::pair<std::string, std::string> pending{customer.GetString(), code.GetString()};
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
    if (updater.FindRecord(customer, code, false) == TableReader::FOUND) return;
    erp::TItemCustomers* rec = updater.GetRecord();
    rec->Customer = customer;
    rec->Item = code;
    updater.UpdateRecord();
}

int CDGrigliaVuoti::NotVuoto(DataStr& code) {
    return ContainersReader().FindRecord(code) != TableReader::FOUND;
}

void CDGrigliaVuoti::RiportaVuotiManuali(TGrigliaVuotiDetail* row) {
    const TCalicoreDefault* params = GetParameters();
    if (!params || !row) return;
    m_VuotiManuali.Sort();
    for (int i = 0; i < m_VuotiManuali.GetSize(); ++i) {
        const VuotiManualiArrayElem* elem = m_VuotiManuali.GetAt(i);
        if (!elem->GetIsAutomatic() || !(elem->GetEmpty() == row->Empty)) continue;
        if (params->IsEmptyDivision && elem->GetDocIdRef() != row->DocIdRef) continue;
        RestoreManualValues(*row, *elem);
    }
}

void CDGrigliaVuoti::RiportaRigheManuali() {
    if (!m_pDBTRigheVuoti) return;
    ReAddManualRows<TGrigliaVuotiDetail>(
        m_VuotiManuali, *m_pDBTRigheVuoti,
        [](TGrigliaVuotiDetail& row, const VuotiManualiArrayElem& elem) {
            row.Empty = elem.GetEmpty();
        },
        [this](TGrigliaVuotiDetail* row) { DoVuotoChanged(row); },
        [this](TGrigliaVuotiDetail* row) { DoQuantityVuotiChanged(row); });
}

void CDGrigliaVuoti::CalcolaTotaliVuoti() {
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
    AddUpTotals(*row);
    if (!row->TotalReturnedQty.IsEmpty() && params->ContextReturn) {
        if (!testa->ReturnReason.IsEmpty()) testa->l_ContextReturn = true;
        if (!row->ManualReturnedQty.IsEmpty() && row->ReturnDate.IsEmpty())
            row->ReturnDate = AfxGetApplicationDate();
    }
    DoValoreCauzionaleChanged(row);
    DoValoreMercurialeChanged(row);
    CalcolaTotaliVuoti();
}

void CDGrigliaVuoti::DoValoreCauzionaleChanged(TGrigliaVuotiDetail* row) {
    if (row) DepositAmountOf(*row, NetQuantity(row));
}

void CDGrigliaVuoti::DoValoreMercurialeChanged(TGrigliaVuotiDetail* row) {
    if (row) MarketListAmountOf(*row, NetQuantity(row));
}

void CDGrigliaVuoti::DoVuotoChanged(TGrigliaVuotiDetail* row) {
    if (!row) return;
    MasterData();
    for (DataObj* column : std::initializer_list<DataObj*>{
             &row->DeliveredQty, &row->ReturnedQty, &row->ManualDeliveredQty,
             &row->ManualReturnedQty, &row->TotalDeliveredQty, &row->TotalReturnedQty,
             &row->MarketListValue, &row->DepositValue, &row->MarketListTaxAmount,
             &row->DepositTaxAmount})
        column->Clear();
    const EmptiesLookups::Container& container = Lookups().FindContainer(row->Empty);
    if (!container.found) return;
    // A row whose container the user chose is the user's.
    row->IsAutomatic = false;
    row->Description = container.description;
    TakeContainerValues(*row, container);
    CaricaInfoTipicheVuoto(row, row->Empty);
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
    DoValoreCauzionaleChanged(row);
    CalcolaTotaliVuoti();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

void CDGrigliaVuoti::OnValoreMercurialeChanged() {
    TGrigliaVuotiDetail* row = CurrentGridRow();
    if (!row) return;
    DoValoreMercurialeChanged(row);
    CalcolaTotaliVuoti();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

void CDGrigliaVuoti::OnCodiceVuotiChanged() {
    TGrigliaVuotiDetail* row = CurrentGridRow();
    if (!row) return;
    DoVuotoChanged(row);
    CalcolaTotaliVuoti();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

void CDGrigliaVuoti::OnTotaleCauzionaleChanged() {
    CalcolaTotaliVuoti();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

void CDGrigliaVuoti::OnTotaleMercurialeChanged() {
    CalcolaTotaliVuoti();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

void CDGrigliaVuoti::OnCauzionatoChanged() {
    CalcolaTotaliVuoti();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

void CDGrigliaVuoti::OnMercurialeChanged() {
    CalcolaTotaliVuoti();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

void CDGrigliaVuoti::BUTTONRicalcolo() {
    if (!m_pServerDocument || m_pServerDocument->GetFormMode() == CUiDocument::BROWSE) return;
    m_bRigheGenerate = GeneraRigheVuoti();
    if (m_bRigheGenerate) CalcolaTotaliVuoti();
}

void CDGrigliaVuoti::OnLinesRowChanged() {
    m_TypedItem.Left();
    if (!m_pServerDocument || m_pServerDocument->GetFormMode() == CUiDocument::BROWSE) return;
    m_bRigheGenerate = RebuildForLine(nullptr);
    if (m_bRigheGenerate) CalcolaTotaliVuoti();
}

void CDGrigliaVuoti::GestisciReadOnlyCelle() {
    TGrigliaVuotiDetail* row = CurrentGridRow();
    if (!row) return;
    const bool locked = !row->Empty.IsEmpty() && row->IsAutomatic;
    for (DataObj* column : std::initializer_list<DataObj*>{
             &row->Empty, &row->Description, &row->DepositValue, &row->MarketListValue,
             &row->DepositTaxAmount, &row->MarketListTaxAmount, &row->IsDeposit, &row->IsOneWay})
        column->SetReadOnly(locked);
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

// Quantities, packs and pallets of a document line.

double CDGrigliaVuoti::PacksToUoMFactor(const DataStr& item, const DataStr& fromUoM,
                                        const DataStr& toUoM) {
    return LineQuantities(m_pServerDocument, &FreshLookups())
        .PacksToUoMFactor(item, fromUoM, toUoM);
}

void CDGrigliaVuoti::DoBaseQuantity(const DataStr& item, const DataStr& packsUoM,
                                    const DataInt& packs, DataStr& lineUoM, DataQty& quantity,
                                    int packsAuto) {
    LineQuantities(m_pServerDocument, &FreshLookups())
        .DoBaseQuantity(item, packsUoM, packs, lineUoM, quantity, packsAuto);
}

void CDGrigliaVuoti::DoQuantity(const DataStr& item, const DataInt& packs, const DataStr& palletUoM,
                                const DataBool& palletAuto, DataQty& pallets) {
    if (LineQuantities(m_pServerDocument).DoQuantity(item, packs, palletUoM, palletAuto, pallets) &&
        m_pServerDocument)
        m_pServerDocument->UpdateDataView();
}

void CDGrigliaVuoti::DoNrPedane(const DataStr& item, const DataStr& palletUoM,
                                const DataBool& palletAuto, const DataQty& pallets,
                                DataInt& packs) {
    if (LineQuantities(m_pServerDocument).DoNrPedane(item, palletUoM, palletAuto, pallets, packs))
        CalcolaQtaVuoti();
    m_bRigheGenerate = GeneraRigheVuoti();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

void CDGrigliaVuoti::PreparaLinePerGestioneVuoti(const DataEnum& lineType, const DataStr& item,
                                                 DataQty& quantity, DataInt& packs,
                                                 DataStr& packsUoM) {
    LineQuantities(m_pServerDocument, &FreshLookups())
        .PreparaLinePerGestioneVuoti(lineType, item, quantity, packs, packsUoM);
}

void CDGrigliaVuoti::CalculatePesiVolumi(DataStr& item, DataStr& lineUoM, DataQty& quantity,
                                         DataStr& packingUoM, DataInt& packs) {
    LineQuantities(m_pServerDocument)
        .CalculatePesiVolumi(item, lineUoM, quantity, packingUoM, packs);
}

void CDGrigliaVuoti::DoItem(const DataStr& item, DataMon& inlandDuty, DataMon& markState,
                            DataMon& conai, DataMon& transport, DataStr& palletUoM,
                            DataQty& pallets, DataBool& palletAuto) {
    const TCalicoreDefault* params = GetParameters();
    if (!params) return;
    const bool returnItem = !params->ReturnEmpty.IsEmpty() && item == params->ReturnEmpty;
    // The pallet columns are editable again on a line whose item is no longer the return item.
    palletUoM.SetReadOnly(returnItem);
    pallets.SetReadOnly(returnItem);
    palletAuto.SetReadOnly(returnItem);
    if (!returnItem) {
        // No unit has an empty code: the lookup is left as one that found nothing, without
        // asking the database on every line of a document that carries no pallets.
        if (palletUoM.IsEmpty()) {
            if (m_pHKLItemPallets) m_pHKLItemPallets->GetAttachedRecord()->Init();
            pallets = 0.0;
        } else if (m_pHKLItemPallets) {
            m_pHKLItemPallets->FindRecord(&palletUoM, false, false, false);
        }
        palletAuto = true;
    }
    LineQuantities(m_pServerDocument, &FreshLookups())
        .LoadExcise(item, inlandDuty, markState, conai, transport);
}

void CDGrigliaVuoti::NotifyPalletsChanged(int tabManagerId, int controlId, int targetId) {
    hubparts::NotifyPalletsChanged(m_pServerDocument, static_cast<UINT>(tabManagerId),
                                   static_cast<UINT>(controlId), static_cast<UINT>(targetId));
}

void CDGrigliaVuoti::OnPedaneMessage() {
    if (m_pServerDocument)
        m_pServerDocument->Message(kPedaneMessage, CDiagnostic::TYPE_WARNING);
    else
        AfxTBMessageBox(kPedaneMessage, MB_ICONEXCLAMATION);
}

// Profitability and excise price of a document line.

void CDGrigliaVuoti::CalcolaRedditivita(DataStr& item, DataMon& price, DataMon& absProfit,
                                        DataPerc& percProfit) {
    LineProfitability(m_pServerDocument, GetParameters())
        .Calculate(item, price, absProfit, percProfit);
}

DataMon CDGrigliaVuoti::DoCalcoloAccisa(const DataStr& item, const DataStr& priceList,
                                        const DataEnum& lineType, const DataInt& packs,
                                        const DataQty& quantity, const DataMon& unitValue,
                                        const DataStr& discountFormula, const DataStr& lineUoM,
                                        DataMon& netGoods, DataMon& netPrice, DataMon& salePrice,
                                        DataMon& inlandDuty, const DataMon& markState,
                                        const DataMon& transport, const DataMon& conai) {
    return LineExcisePrice(m_pServerDocument)
        .Calculate(item, priceList, lineType, packs, quantity, unitValue, discountFormula, lineUoM,
                   netGoods, netPrice, salePrice, inlandDuty, markState, transport, conai);
}

// Report functions.

std::unique_ptr<CRapportoVuoti> CDGrigliaVuoti::NewRapporto() {
    const TCalicoreDefault* params = GetParameters();
    if (!params) return nullptr;
    return std::make_unique<CRapportoVuoti>(
        RitornaCustomer(), RitornaDocument_Id(), RitornaDocType(), *params,
        m_pServerDocument ? m_pServerDocument->GetReadOnlySqlSession() : nullptr);
}

DataBool CDGrigliaVuoti::RapportoVuoti(DataInt row, DataStr& container, DataQty& delivered,
                                       DataQty& returned, DataQty& balance, DataMon& depositValue,
                                       DataMon& marketListValue) {
    const auto rapporto = NewRapporto();
    return rapporto ? rapporto->RapportoVuoti(row, container, delivered, returned, balance,
                                              depositValue, marketListValue)
                    : DataBool(false);
}

DataBool CDGrigliaVuoti::RapportoVuotiPlus(DataInt row, DataStr& container, DataStr& description,
                                           DataQty& delivered, DataQty& returned, DataQty& balance,
                                           DataMon& depositValue, DataMon& marketListValue) {
    const auto rapporto = NewRapporto();
    return rapporto ? rapporto->RapportoVuotiPlus(row, container, description, delivered, returned,
                                                  balance, depositValue, marketListValue)
                    : DataBool(false);
}

DataBool CDGrigliaVuoti::RapportoVuotiInStorageCustomer(DataInt row, DataStr& container,
                                                        DataStr& description, DataQty& inventory,
                                                        DataQty& delivered, DataQty& returned,
                                                        DataQty& balance) {
    const auto rapporto = NewRapporto();
    return rapporto ? rapporto->RapportoVuotiInStorageCustomer(
                          row, container, description, inventory, delivered, returned, balance)
                    : DataBool(false);
}

DataBool CDGrigliaVuoti::RapportoVuotiConStorico(DataInt row, DataStr& container,
                                                 DataStr& description, DataQty& inventory,
                                                 DataQty& delivered, DataQty& returned,
                                                 DataQty& docDelivered, DataQty& docReturned,
                                                 DataQty& balance, DataMon& depositValue,
                                                 DataMon& marketListValue) {
    const auto rapporto = NewRapporto();
    return rapporto ? rapporto->RapportoVuotiConStorico(
                          row, container, description, inventory, delivered, returned, docDelivered,
                          docReturned, balance, depositValue, marketListValue)
                    : DataBool(false);
}

DataDate CDGrigliaVuoti::RitornaDataRiferimento() {
    return CRiferimentoFattura::RitornaDataRiferimento(m_pServerDocument, RitornaDocument_Id());
}

DataBool CDGrigliaVuoti::DoPrintPDF() {
    CRiferimentoFattura riferimento;
    const DataBool answer = riferimento.DoPrintPDF(m_pServerDocument);
    // Set once for the print, as the reference object keeps it; nothing here clears it.
    if (riferimento.IsPrintPDF()) m_bPrintPDF = true;
    return answer;
}

// The customer's accounting balance and notes, and his statement.

void CDGrigliaVuoti::CalcoloSaldoCustomer() {
    CDatiCliente::CalcoloSaldoCustomer(m_pServerDocument, m_pHKLCustSupp, RitornaCustomer(),
                                       m_SaldoCliente, m_NoteCliente);
}

void CDGrigliaVuoti::OnDatiCliente() {
    CDatiCliente::OnDatiCliente(m_pServerDocument, m_pHKLCustSupp, RitornaCustomer(),
                                m_SaldoCliente, m_NoteCliente);
}

void CDGrigliaVuoti::OnEstrattoContoCliente() {
    CDatiCliente::OnEstrattoContoCliente(m_pServerDocument, GetParameters(), RitornaCustomer());
}

// Document lines.

bool CDGrigliaVuoti::IsReturnEmptyItem(const DataStr& item) const {
    const hubtables::TCalicoreDefault* params = GetParameters();
    return params && !params->ReturnEmpty.IsEmpty() && item == params->ReturnEmpty;
}

bool CDGrigliaVuoti::ContainerOfUoM(const DataStr& item, const DataStr& uom, DataStr& container) {
    MasterData();
    return Lookups().UnitContainer(item, uom, container);
}

bool CDGrigliaVuoti::IsContainerOrBill(const DataStr& code) {
    if (code.IsEmpty()) return false;
    if (hubtables::TRVuoti(m_pServerDocument).FindRecord(code) == TableReader::FOUND) return true;
    return hubtables::TRDistinteVuoti(m_pServerDocument).FindRecord(code) == TableReader::FOUND;
}

void CDGrigliaVuoti::DefaultPallet(const DataStr& item, DataStr* pallet) {
    const hubtables::TCalicoreDefault* params = GetParameters();
    if (!params || !params->PalletManagement) return;
    const EmptiesLookups::Goods& goods = FreshLookups().FindGoods(item);
    if (goods.hasPallet && pallet && !IsReturnEmptyItem(item)) *pallet = goods.palletIssueUoM;
    if (m_pHKLItemPallets) m_pHKLItemPallets->SetItem(item);
}

bool CDGrigliaVuoti::HasExcise(const DataStr& item) {
    return FreshLookups().FindExcise(item).found;
}

void CDGrigliaVuoti::LockReturnPallets(const GridLine& line) {
    if (!line.extras || !IsReturnEmptyItem(*line.item)) return;
    line.extras->pallet->SetReadOnly(true);
    line.extras->palletNo->SetReadOnly(true);
    line.extras->palletAuto->SetReadOnly(true);
}

void CDGrigliaVuoti::IncludiRiga(GridLine& line, bool palletsWithoutContainer) {
    LockReturnPallets(line);
    std::vector<GridInclude> includes;
    IncludesOf(line, palletsWithoutContainer, includes);
    for (const GridInclude& include : includes) ApplyInclude(include);
    if (!includes.empty()) ReloadRows();
}

void CDGrigliaVuoti::IncludesOf(const GridLine& line, bool palletsWithoutContainer,
                                std::vector<GridInclude>& includes) {
    const hubtables::TCalicoreDefault& params = *GetParameters();
    const GridLineExtras* extras = line.extras ? &*line.extras : nullptr;
    DataLng refDocId = *line.docId;
    DataInt refLine = *line.line;
    if (params.IsEmptyDivision) {
        if (!line.refDocId->IsEmpty()) refDocId = *line.refDocId;
        if (!line.refLine->IsEmpty()) refLine = *line.refLine;
    }

    // The base unit's container, when the base unit moves empties, wins over the packs'.
    DataStr container;
    DataQty quantity;
    DataStr found;
    if (params.PacksUoMMoviment && Lookups().UnitContainer(*line.item, *line.packsUoM, found)) {
        container = found;
        quantity = *line.packs;
    }
    if (params.BaseUoMMoviment && Lookups().UnitContainer(*line.item, *line.uom, found)) {
        container = found;
        quantity = *line.qty;
    }
    if (container.IsEmpty()) {
        if (!palletsWithoutContainer) return;
    } else {
        ContainerIncludes(*line.item, container, quantity, refDocId, refLine, includes);
    }

    if (!params.PalletManagement || !extras || extras->pallet->IsEmpty() ||
        extras->palletNo->IsEmpty())
        return;
    DataStr palletContainer;
    if (Lookups().UnitContainer(*line.item, *extras->pallet, palletContainer) &&
        !palletContainer.IsEmpty())
        ContainerIncludes(*line.item, palletContainer, *extras->palletNo, refDocId, refLine,
                          includes);
}

// The ledger.

EmptiesLookups& CDGrigliaVuoti::Lookups() {
    if (!m_pLookups) m_pLookups = std::make_unique<EmptiesLookups>(m_pServerDocument);
    return *m_pLookups;
}

EmptiesLookups& CDGrigliaVuoti::MasterData() {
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
    if (m_pLedgerWalk) m_pLedgerWalk->Forget();
    m_BuiltRowsKey.clear();
}

void CDGrigliaVuoti::RebuildThroughLedger(DBTSlaveBuffered& lines,
                                          const std::function<bool(SqlRecord*, GridLine&)>& lineOf,
                                          bool palletsWithoutContainer, SqlRecord* edited,
                                          bool everyLine) {
    if (!m_pLedgerWalk) m_pLedgerWalk = std::make_unique<EmptiesLedgerWalk>();
    const EmptiesLedgerWalk::Lines& walked = WalkedLines(lineOf, palletsWithoutContainer);
    // Only lines added at the end, none of which brings anything whatever the master data say
    // (a line without item), and the rows as written: the rows stay, with nothing read. The
    // next edit of a line looks for changes of the master data.
    if (!edited && !everyLine) {
        const LedgerKeys& kept = LedgerKeysNow(palletsWithoutContainer);
        if (m_pLedgerWalk->IsUpToDate(lines, kept.ledger, nullptr, walked,
                                      [](const GridLine& line) { return line.item->IsEmpty(); }) &&
            AreRowsAsBuilt(kept.written)) {
            CalcolaTotaliVuoti();
            return;
        }
    }
    MasterData();
    // What the includes were worked out under; a change starts the ledger again.
    const LedgerKeys& keys = LedgerKeysNow(palletsWithoutContainer);
    m_pLedgerWalk->Walk(lines, keys.ledger, edited, everyLine, walked);
    EmptiesLedger& ledger = m_pLedgerWalk->GetLedger();

    // Nothing changed in the lines, nor in the rows since they were written: they stay.
    const std::string& writtenKey = keys.written;
    if (!ledger.TakeChanged() && AreRowsAsBuilt(writtenKey)) {
        CalcolaTotaliVuoti();
        return;
    }

    // Rows written last time under the same master data and parameters, none added, removed
    // or changed since, and no manual row: each automatic row is written from what the
    // ledger gives it and from itself, so one given the same stays as it is. A save writes
    // every row again, which writes the customer's values of each container as it goes.
    const bool keepSame =
        writtenKey == m_BuiltRowsKey && m_pDBTRigheVuoti->GetRowsVersion() == m_nBuiltRowsVersion &&
        static_cast<std::size_t>(m_pDBTRigheVuoti->GetSize()) == m_BuiltRows.size() &&
        !(m_pServerDocument && m_pServerDocument->GetTBContext()->IsInTransaction());

    // The rows as the rebuild line by line leaves them: what the user typed kept, the
    // automatic rows in the order their container first appears, then the manual ones.
    // The automatic rows are written over the rows there are, as new ones.
    KeepManualValues();
    ReloadRows();
    const std::vector<EmptiesLedger::Row> rows = ledger.Rows();
    // What each row is written from is kept in place: a rebuild allocates nothing for it.
    const std::size_t keptRows = keepSame ? m_BuiltRows.size() : 0;
    m_BuiltRows.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EmptiesLedger::Row& built = rows[i];
        BuiltRow& source = m_BuiltRows[i];
        const int position = static_cast<int>(i);
        if (i < keptRows && source.last == *built.last &&
            source.deliveredQty.GetDbValue() == built.DeliveredQty.GetDbValue() &&
            source.returnedQty.GetDbValue() == built.ReturnedQty.GetDbValue() &&
            source.docIdRef.GetDbValue() == built.DocIdRef.GetDbValue() &&
            source.lineRef.GetDbValue() == built.LineRef.GetDbValue() && !IsRowChanged(position))
            continue;
        source.last = *built.last;
        source.deliveredQty = built.DeliveredQty;
        source.returnedQty = built.ReturnedQty;
        source.docIdRef = built.DocIdRef;
        source.lineRef = built.LineRef;
        TGrigliaVuotiDetail* row = m_pDBTRigheVuoti->GetDetailVuoti(position);
        if (row) {
            row->Init();
            row->Line = position + 1;
        } else {
            row = dynamic_cast<TGrigliaVuotiDetail*>(m_pDBTRigheVuoti->AddRecord());
        }
        if (!TB_ASSERT(row, "CDGrigliaVuoti::RebuildThroughLedger")) continue;
        row->IsAutomatic = true;
        TakeBuiltRow(*row, built);
        row->DocIdRef = built.DocIdRef;
        row->LineRef = built.LineRef;
        CompleteIncludedRow(row);
    }
    for (int i = m_pDBTRigheVuoti->GetUpperBound(); i >= static_cast<int>(rows.size()); --i)
        m_pDBTRigheVuoti->DeleteRecord(i);
    RiportaRigheManuali();
    // On the last row, as adding the rows one by one leaves the grid.
    m_pDBTRigheVuoti->SetCurrentRow(m_pDBTRigheVuoti->GetUpperBound());
    CalcolaTotaliVuoti();
    MarkRowsBuilt(writtenKey);
}

const EmptiesLedgerWalk::Lines& CDGrigliaVuoti::WalkedLines(
    const std::function<bool(SqlRecord*, GridLine&)>& lineOf, bool palletsWithoutContainer) {
    WalkedLinesOf& kept = m_WalkedLines[palletsWithoutContainer ? 1 : 0];
    if (!kept.made) {
        kept.made = true;
        kept.lines = {
            lineOf, [this](GridLine& line, bool) { LockReturnPallets(line); },
            [this, palletsWithoutContainer](GridLine& line, std::vector<GridInclude>& includes) {
                IncludesOf(line, palletsWithoutContainer, includes);
            }};
    }
    return kept.lines;
}

// Built again only when what they are made of changes: an edit rebuilds the rows several
// times, under the same keys each time.
const CDGrigliaVuoti::LedgerKeys& CDGrigliaVuoti::LedgerKeysNow(bool palletsWithoutContainer) {
    const TCalicoreDefault& params = *GetParameters();
    const unsigned long generation = Lookups().Generation();
    const std::string flags = {
        params.PacksUoMMoviment ? 'P' : '-', params.BaseUoMMoviment ? 'B' : '-',
        params.PalletManagement ? 'M' : '-', IsCreditNote() ? 'C' : '-',
        IsReturnDocument() ? 'R' : '-',      palletsWithoutContainer ? 'W' : '-'};
    const DataStr customer = RitornaCustomer();
    LedgerKeys& keys = m_LedgerKeys;
    if (keys.built && keys.generation == generation && keys.flags == flags &&
        keys.returnEmpty == params.ReturnEmpty.GetString() && keys.customer == customer.GetString())
        return keys;
    keys.built = true;
    keys.generation = generation;
    keys.flags = flags;
    keys.returnEmpty = params.ReturnEmpty.GetString();
    keys.customer = customer.GetString();
    keys.ledger = std::to_string(generation) + '|' + flags + '|' + keys.returnEmpty;
    keys.written = std::to_string(generation) + '|' + keys.customer + '|' + keys.ledger;
    return keys;
}

bool CDGrigliaVuoti::AreRowsAsBuilt(const std::string& key) const {
    if (key != m_BuiltRowsKey || m_pDBTRigheVuoti->GetRowsVersion() != m_nBuiltRowsVersion)
        return false;
    for (int i = 0; i < m_pDBTRigheVuoti->GetSize(); ++i)
        if (IsRowChanged(i)) return false;
    return true;
}

bool CDGrigliaVuoti::IsRowChanged(int row) const {
    const SqlRecord* record = m_pDBTRigheVuoti->GetRow(row);
    if (!record) return true;
    for (const SqlRecord::Column& column : record->GetColumns())
        if (column.obj->IsModified()) return true;
    return false;
}

void CDGrigliaVuoti::MarkRowsBuilt(const std::string& key) {
    m_BuiltRowsKey = key;
    m_nBuiltRowsVersion = m_pDBTRigheVuoti->GetRowsVersion();
    for (int i = 0; i < m_pDBTRigheVuoti->GetSize(); ++i) {
        for (const SqlRecord::Column& column : m_pDBTRigheVuoti->GetRow(i)->GetColumns())
            column.obj->SetModified(false);
    }
}

}  // namespace hubparts
