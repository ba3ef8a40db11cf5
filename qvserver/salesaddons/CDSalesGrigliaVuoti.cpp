#include "qvserver/salesaddons/CDSalesGrigliaVuoti.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <system_error>

#include "erp/core/HostEnums.h"
#include "erp/core/TCustSuppBranches.h"
#include "erp/core/TRCustSuppBranches.h"
#include "erp/inventory/ADMTransactionsInventoryObj.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "erp/inventory/TRInventoryReasons.h"
#include "erp/inventory/TRItemsStorageQty.h"
#include "erp/inventory/TUItemsStorageQty.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemCustomers.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/items/TRItems.h"
#include "erp/items/TRItemsComparableUoM.h"
#include "erp/items/TRItemsGoodsData.h"
#include "erp/items/TUItemCustomers.h"
#include "erp/sales/CCurrencyDoc.h"
#include "erp/sales/CDSaleDocShipping.h"
#include "erp/sales/DAccompanyingInvoice.h"
#include "erp/sales/DBTSaleDocCrossReferences.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DCreditNote.h"
#include "erp/sales/DDN.h"
#include "erp/sales/DReturnsFromCustomer.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/DSaleInvoice.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/TCrossReferences.h"
#include "erp/sales/TRSaleDoc.h"
#include "erp/sales/TRSaleDocShipping.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleDocShipping.h"
#include "erp/sales/TSaleDocSummary.h"
#include "qvserver/components/CDGrigliaVuotiTabDlg.h"
#include "qvserver/components/CRiferimentoFattura.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/components/DBTTestaVuoti.h"
#include "qvserver/components/GridLine.h"
#include "qvserver/components/LineQuantities.h"
#include "qvserver/components/RegistrazioneMagazzinoVuoti.h"
#include "qvserver/dbl/HKLItemPallets.h"
#include "qvserver/dbl/TAddOnItemsGoodsData.h"
#include "qvserver/dbl/TAddOnUoMDerivate.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TCustomerInfo.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "qvserver/dbl/TRCustomerInfo.h"
#include "qvserver/dbl/TRDistinteVuoti.h"
#include "qvserver/dbl/TRVuoti.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "qvserver/dbl/TSediCustomerAddOn.h"
#include "qvserver/salesaddons/CAccisaEventMng.h"
#include "qvserver/salesaddons/CDScadenze.h"
#include "qvserver/salesaddons/UpdateMngVuoti.h"
#include "rizezudu/dbl/TFreeLoanDefault.h"
#include "rizezudu/dbl/TRFreeLoanDefault.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CDocInvocationInfo.h"
#include "tbges/CTBContext.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CTransactionScope.h"
#include "tbges/CUpdateManager.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlException.h"
#include "tboledb/SqlTable.h"
#include "tbwoormviewer/CWoormInfo.h"
#include "tbwoormviewer/ReportRunner.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TRAccisaArticolo.h"

namespace hubsaleshooks {

using hubtables::TCalicoreDefault;
using hubtables::TGrigliaVuoti;
using hubtables::TGrigliaVuotiDetail;
using hubtables::TSaleDocDetailAddOn;

namespace {
constexpr const char* kNoTransaction =
    "Impossibile aprire una nuova transazione.\nDocumento non movimentato";
constexpr const char* kAskTypicalPrice = "Vuoi Sostituire il prezzo Tipico Cliente/Articolo?";
constexpr const char* kAskTypicalDiscount = "Vuoi Sostituire lo sconto Tipico Cliente/Articolo?";
constexpr const char* kNoDeliveryEntry = "Nessun movimento di Consegna associato!";
constexpr const char* kNoReturnEntry = "Nessun movimento di Reso associato!";
constexpr const char* kInventoryEntries = "ERP.Inventory.Documents.InventoryEntries";
constexpr const char* kNoDepositItem =
    "Manca l'articolo legato alle cauzioni nei parametri... La riga cauzioni non verrà generata.";
constexpr const char* kDepositIncluded =
    "L'importo delle cauzioni è stato incluso nel corpo del documento!";
constexpr const char* kReturnsAboveStock =
    "%s: quantità di resi dal Cliente = %s\nsuperiore alla giacenza = %s\n";
constexpr const char* kRule = "================================================================";
constexpr const char* kSeparator =
    "__________________________________________________________________________";
constexpr const char* kLotRecalculation =
    "Elaborazione non consentita.\nPer gestire il ricalcolo lotti cancellare e reinserire la "
    "riga corrente come ultima riga del corpo documento";
constexpr const char* kNotPosted = "Il movimento dei vuoti non è stato registrato correttamente";
constexpr const char* kNotUpdated = "Il movimento dei vuoti non è stato aggiornato correttamente";
constexpr const char* kCarriedElsewhere =
    "I vuoti di un documento collegato sono già stati riportati in un'altra fattura.";
constexpr const char* kEmptiesUpdated = "Aggiornata la situazione vuoti.";
constexpr const char* kNotDeleted = "Il movimento dei vuoti non è stato cancellato correttamente";

// Deposits are written on the invoice-like documents; stamp duty on the invoices proper.
constexpr std::initializer_list<DWORD> kDepositTypes{
    erp::enums::SaleDocInvoice, erp::enums::SaleDocAccompanyingInvoice,
    erp::enums::SaleDocCreditNote, erp::enums::SaleDocReceipt};
constexpr std::initializer_list<DWORD> kStampTypes{erp::enums::SaleDocInvoice,
                                                   erp::enums::SaleDocAccompanyingInvoice,
                                                   erp::enums::SaleDocCreditNote};

// The host's line ids: each field as the grid's column and its twin on the detail form.
constexpr UINT kItemControls[] = {16169, 16172};
constexpr UINT kQuantityControls[] = {16044, 16293, 16038, 16707, 16026, 16710, 16025, 16274};
constexpr UINT kValueControls[] = {16060, 16310, 16028, 16277, 41213, 41212, 41214, 41216};
constexpr UINT kDiscountControls[] = {16030, 16280};

constexpr UINT IDC_LINE_PROFIT_ABS = 41205;
constexpr UINT IDC_LINE_PROFIT_PERC = 41206;
constexpr UINT IDC_LINE_PACKS_AUTO = 41210;
constexpr UINT IDC_LINE_NET_GOODS = 41211;
constexpr UINT IDC_LINE_MARK_STATE = 41212;
constexpr UINT IDC_LINE_INLAND_DUTY = 41213;
constexpr UINT IDC_LINE_TRANSPORT = 41214;
constexpr UINT IDC_LINE_SALE_PRICE = 41215;
constexpr UINT IDC_LINE_CONAI = 41216;
constexpr const char* kSaleDocTabManager = "CSaleDocTabManager";
constexpr int kEmptiesTabPlace = 6021;
constexpr const char* kSaleDocBodyEdit = "CSaleDocBodyEditRows";
constexpr const char* kInvoiceReport = "Report.ERP.Sales.Documents.Invoice";

// A line whose units move no container brings no pallets to a sales document's grid.
constexpr bool kPalletsWithoutContainer = false;

// By name: the empties-only documents belong to the documents library, which this one does
// not need otherwise.
bool IsClassNamed(const CObject* object, const char* className) {
    for (const CRuntimeClass* cls = object ? object->GetRuntimeClass() : nullptr; cls;
         cls = cls->m_pBaseClass)
        if (EqualNoCase(cls->m_lpszClassName, className)) return true;
    return false;
}

// Letters, digits, blanks, '-' and '_' only: a text never names another folder or a hidden
// file.
std::string SafeFileText(const std::string& text) {
    std::string safe;
    for (const unsigned char c : text)
        safe += std::isalnum(c) || c == ' ' || c == '-' || c == '_' ? static_cast<char>(c) : '_';
    const size_t first = safe.find_first_not_of(' ');
    const size_t last = safe.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : safe.substr(first, last - first + 1);
}

// A document number as part of a file name: letters, digits, '-' and '_' as they are, any
// other byte as %XX. Two numbers never give one name ("1/2" is "1%2F2", "1_2" stays), so a
// copy never overwrites another document's, and the name never leaves its folder.
std::string EscapedFileText(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_') {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0x0F];
        }
    }
    return escaped;
}

}  // namespace

IMPLEMENT_DYNCREATE(CDSalesGrigliaVuoti, hubparts::CDGrigliaVuoti)

CDSalesGrigliaVuoti::CDSalesGrigliaVuoti() {
    CCommandMap& map = BeginMessageMap();
    for (UINT id : kItemControls) map.Control(EN_VALUE_CHANGED, id, [this] { OnItemChanged(); });
    for (UINT id : kQuantityControls)
        map.Control(EN_VALUE_CHANGED, id, [this] { OnQuantityChanged(); });
    for (UINT id : kValueControls)
        map.Control(EN_VALUE_CHANGED, id, [this] { OnUnitValueChanged(); });
    for (UINT id : kDiscountControls)
        map.Control(EN_VALUE_CHANGED, id, [this] { OnDiscountChanged(); });
    map.Control(EN_VALUE_CHANGED, IDC_LINE_PALLET, [this] { OnCodicePedanaChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_NO, [this] { OnNrPedaneChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_AUTO, [this] { OnPedaneAutoChanged(); })
        .Command(ID_MOV_MAG_CONSEGNA_VUOTI, [this] { OnOpenMovMagConsegnaVuoti(); })
        .Command(ID_MOV_MAG_RESO_VUOTI, [this] { OnOpenMovMagResoClientiVuoti(); })
        .Command(ID_CONTROLLO_PREZZO, [this] { OnControlloPrezzo(); })
        .Command(ID_CONTROLLO_DISCOUNT, [this] { OnControlloDiscount(); })
        .Command(ID_GENERA_RIGHE_VUOTI, [this] { OnGeneraRigheVuoti(); })
        .Command(ID_RECALCULATE_ACCISA, [this] { OnRecalculateAccisa(); })
        .Command(ID_CONTROLLO_SPESE_INCASSO, [this] { OnControlloSpeseIncasso(); })
        .Command(ID_SEDE_CHANGED, [this] { OnSedeChanged(); })
        .Control(EN_VALUE_CHANGED, erp::ids::SaleDocCustomer, [this] { RefreshRows(); })
        .Control(EN_VALUE_CHANGED, erp::ids::SaleDocInventoryReason, [this] { OnInvRsnChanged(); })
        .Command(ID_RICALCOLO_IMPORT_FATTURE, [this] { RicalcoloPerImportazioneFatture(); })
        .Command(ID_RICALCOLO_IMPORT_ORDINE, [this] { RicalcoloPerImportazioneOrdine(); })
        .Command(ID_RICALCOLO_RETURN_CUSTOMER, [this] { RicalcoloPerReturnCustomer(); })
        .Command(ID_RICALCOLO_IMPORT_RFC, [this] { RicalcoloPerImportazioneRFC(); })
        .Command(ID_RICALCOLO_IMPORT_BOLLE, [this] { RicalcoloPerImportBolle(); })
        .Command(ID_RICALCOLO_IMPORT_FTP_ORDINE, [this] { RicalcoloPerImportazioneFTPOrdine(); });
}

CDSalesGrigliaVuoti::~CDSalesGrigliaVuoti() {
    // The posting object is this grid's; the data blocks and lookups are the document's.
    delete m_pRegistrazioneVuoti;
}

// Host document.

erp::DSaleDoc* CDSalesGrigliaVuoti::GetSaleDoc() const {
    return dynamic_cast<erp::DSaleDoc*>(m_pServerDocument);
}

erp::TSaleDoc* CDSalesGrigliaVuoti::GetHeader() const {
    const erp::DSaleDoc* document = GetSaleDoc();
    return document ? document->GetHeader() : nullptr;
}

erp::TSaleDocDetail* CDSalesGrigliaVuoti::GetCurrentLine() const {
    const erp::DSaleDoc* document = GetSaleDoc();
    const erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    return lines ? lines->GetCurrentDetail() : nullptr;
}

TSaleDocDetailAddOn* CDSalesGrigliaVuoti::AddOnOf(erp::TSaleDocDetail* line) {
    return line ? dynamic_cast<TSaleDocDetailAddOn*>(
                      line->GetAddOnFields(RUNTIME_CLASS(TSaleDocDetailAddOn)))
                : nullptr;
}

// Attach.

bool CDSalesGrigliaVuoti::OnAttachData() {
    const bool attached = CDGrigliaVuoti::OnAttachData();
    m_pSaleDocument = m_pServerDocument;
    Attach(new CAccisaEventMng(this));
    if (!m_pSaleDocument) return attached;
    // The module's own layouts and the loan reasons of the browse filters serve a document
    // with a window.
    if (!m_pSaleDocument->IsInUnattendedMode()) {
        SwitchReports();
        ReadLoanReasons();
    }
    if (!m_pSaleDocument->GetMaster() || m_pRegistrazioneVuoti) return attached;
    m_pRegistrazioneVuoti = new hubparts::RegistrazioneMagazzinoVuoti(
        m_pSaleDocument, GetHeader(), GetTestaVuoti(), GetDBTTestaVuoti(), GetDBTRigheVuoti());
    // The update manager owns its operation.
    auto* operation = new UpdateMngVuoti(this);
    m_pSaleDocument->GetUpdateManager()->AttachObject(operation, "");
    m_pUpdateMngVuoti = operation;
    return attached;
}

// The first class the document is a kind of decides; delivery notes and receipts keep the
// host's reports.
void CDSalesGrigliaVuoti::SwitchReports() {
    const struct {
        const CRuntimeClass* documentClass;
        const char* reports;
    } kReports[] = {
        {RUNTIME_CLASS(erp::DReturnsFromCustomer), "Calicore.QVServer.Documents.ReturnCust"},
        {RUNTIME_CLASS(erp::DSaleInvoice), "Calicore.QVServer.Documents.Invoice"},
        {RUNTIME_CLASS(erp::DCreditNote), "Calicore.QVServer.Documents.CreditNote"},
        {RUNTIME_CLASS(erp::DAccompanyingInvoice), "Calicore.QVServer.Documents.AccInvoice"},
    };
    for (const auto& r : kReports)
        if (m_pSaleDocument->IsKindOf(r.documentClass)) {
            m_pSaleDocument->ChangeReports(r.reports);
            return;
        }
}

void CDSalesGrigliaVuoti::ReadLoanReasons() {
    lendtables::TRFreeLoanDefault reader(m_pSaleDocument);
    if (reader.FindRecord() != TableReader::FOUND) return;
    const lendtables::TFreeLoanDefault* loan = reader.GetRecord();
    if (!loan) return;
    m_LoanDeliveryReason = loan->DeliveryReason;
    m_LoanReturnReason = loan->ReturnReason;
    m_LoanSellReason = loan->SellReason;
    m_LoanInventoryReason = loan->InventoryReason;
}

// Rebuild.

int CDSalesGrigliaVuoti::GeneraRigheVuoti() {
    const erp::TSaleDoc* header = GetHeader();
    erp::DSaleDoc* document = GetSaleDoc();
    if (!header || !document || !GetParameters()) return 0;
    if (!CanDoRigheVuoti(header->Invoiced ? 1 : 0)) return 0;
    erp::DBTSaleDocDetail* lines = document->GetLinesDBT();
    if (!lines) return 0;
    lines->Reload(false);
    CancellaRigheVuoti();
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TSaleDocDetail* pLineDoc = lines->GetDetail(i);
        if (!TB_ASSERT(pLineDoc, "CDSalesGrigliaVuoti::GeneraRigheVuoti")) continue;
        // A row the save will not store is no line of the document.
        if (!pLineDoc->IsStorable()) continue;
        hubparts::GridLine line =
            hubparts::MakeGridLine(*pLineDoc, pLineDoc->SaleDocId, AddOnOf(pLineDoc));
        IncludiRiga(line, kPalletsWithoutContainer);
    }
    RiportaRigheManuali();
    CalcolaTotaliVuoti();
    document->UpdateDataView();
    return 1;
}

void CDSalesGrigliaVuoti::OnGeneraRigheVuoti() {
    m_bRigheGenerate = GeneraRigheVuoti();
}

// Document data.

DataStr CDSalesGrigliaVuoti::RitornaCustomer() {
    const erp::TSaleDoc* header = GetHeader();
    return header ? header->CustSupp : DataStr();
}

DataLng CDSalesGrigliaVuoti::RitornaDocument_Id() {
    const erp::TSaleDoc* header = GetHeader();
    return header ? header->SaleDocId : DataLng();
}

DataEnum CDSalesGrigliaVuoti::RitornaDocType() {
    const erp::TSaleDoc* header = GetHeader();
    return header ? header->DocumentType : DataEnum();
}

DataDate CDSalesGrigliaVuoti::RitornaDocDate() {
    const erp::TSaleDoc* header = GetHeader();
    return header ? header->DocumentDate : DataDate();
}

DataStr CDSalesGrigliaVuoti::RitornaDocNumber() {
    const erp::TSaleDoc* header = GetHeader();
    return header ? header->DocNo : DataStr();
}

DataStr CDSalesGrigliaVuoti::RitornaTransporter() {
    erp::TRSaleDocShipping shipping(m_pServerDocument);
    if (shipping.FindRecord(RitornaDocument_Id()) != TableReader::FOUND) return {};
    return shipping.GetRecord()->Carrier;
}

DataStr CDSalesGrigliaVuoti::RitornaStorageVuoti() {
    const TCalicoreDefault* params = GetParameters();
    if (!params) return {};
    const erp::DSaleDoc* document = GetSaleDoc();
    const erp::TSaleDoc* header = GetHeader();
    const erp::TSaleDocShipping* shipping = document ? document->GetShipping() : nullptr;
    if (!params->IsBranchStorage || !header || !shipping || shipping->Branch.IsEmpty())
        return params->EmptyStorage;
    erp::TRCustSuppBranches branches(m_pServerDocument);
    if (branches.FindRecord(header->CustSuppType, header->CustSupp, shipping->Branch) !=
        TableReader::FOUND)
        return params->EmptyStorage;
    const auto* branch = dynamic_cast<const hubtables::TSediCustomerAddOn*>(
        branches.GetRecord()->GetAddOnFields(RUNTIME_CLASS(hubtables::TSediCustomerAddOn)));
    return branch && !branch->BranchStorage.IsEmpty() ? branch->BranchStorage
                                                      : params->EmptyStorage;
}

// Reading the grid.

bool CDSalesGrigliaVuoti::HasRow(bool delivered) {
    const TCalicoreDefault* params = GetParameters();
    if (!params || !(delivered ? params->ContextDelivery : params->ContextReturn)) return false;
    const TGrigliaVuoti* pTestaVuoti = GetTestaVuoti();
    if (!TB_ASSERT(pTestaVuoti, "CDSalesGrigliaVuoti::HasRow")) return false;
    const int rows = GetDBTRigheVuoti() ? GetDBTRigheVuoti()->GetSize() : 0;
    for (int i = 0; i < rows; ++i) {
        const TGrigliaVuotiDetail* pLineVuoti = GetVuotiDetail(i);
        if (!TB_ASSERT(pLineVuoti, "CDSalesGrigliaVuoti::HasRow")) continue;
        const DataQty& quantity =
            delivered ? pLineVuoti->TotalDeliveredQty : pLineVuoti->TotalReturnedQty;
        if (!quantity.IsEmpty() && !pLineVuoti->IsOneWay) return true;
    }
    return false;
}

int CDSalesGrigliaVuoti::CercaVuotiConsegnati() {
    return HasRow(true) ? 1 : 0;
}

int CDSalesGrigliaVuoti::CercaVuotiResi() {
    return HasRow(false) ? 1 : 0;
}

// The customer's empties stock.

TableReader::FindResult CDSalesGrigliaVuoti::FindStock(erp::TUItemsStorageQty& stock,
                                                       const DataStr& container, bool lock) {
    const TGrigliaVuoti* testa = GetTestaVuoti();
    const CompanyInfo* company = AfxGetCompanyInfo();
    if (!testa || !company) return TableReader::EMPTY_QUERY;
    const DataInt year(company->GetFiscalYearNo());
    const DataInt period(company->GetFiscalPeriodNo());
    const DataStr customer = RitornaCustomer();
    const DataEnum type(erp::enums::SpecificatorCustomer);
    const TableReader::FindResult found =
        stock.FindRecord(year, period, container, testa->StoragePhase1, type, customer, lock);
    if (found != TableReader::NOT_FOUND) return found;
    erp::TItemsStorageQty* record = stock.GetRecord();
    record->FiscalYear = year;
    record->FiscalPeriod = period;
    record->Item = container;
    record->Storage = testa->StoragePhase1;
    record->SpecificatorType = type;
    record->Specificator = customer;
    return found;
}

void CDSalesGrigliaVuoti::MoveStock(const StockMove& move) {
    erp::TUItemsStorageQty stock(m_pServerDocument);
    stock.SetAutocommit();
    // Locked: inside the save it joins the save's transaction, outside it writes at once.
    if (stock.FindRecord(DataInt(move.year), DataInt(move.period), move.item, move.storage,
                         DataEnum(erp::enums::SpecificatorCustomer), move.customer,
                         true) != TableReader::FOUND)
        return;
    erp::TItemsStorageQty* record = stock.GetRecord();
    record->DeliveredQty = record->DeliveredQty + move.delivered;
    record->ReturnedQty = record->ReturnedQty + move.returned;
    stock.UpdateRecord();
    if (m_bRecordStock) m_ProvisionalStock.push_back(move);
}

void CDSalesGrigliaVuoti::RiempiQtaVuoti(TGrigliaVuotiDetail* row, int subtract) {
    const TGrigliaVuoti* testa = GetTestaVuoti();
    const CompanyInfo* company = AfxGetCompanyInfo();
    if (!row || !testa || !company) return;
    const double sign = subtract ? -1.0 : 1.0;
    MoveStock({company->GetFiscalYearNo(), company->GetFiscalPeriodNo(), row->Empty,
               testa->StoragePhase1, RitornaCustomer(), sign * row->TotalDeliveredQty,
               sign * row->TotalReturnedQty});
}

void CDSalesGrigliaVuoti::UndoProvisionalStock() {
    if (!m_bAggiornamentoVuotiTmp) return;
    // Exactly what the save moved, whatever the rows, the date or the storage are by now.
    const std::vector<StockMove> moves = std::move(m_ProvisionalStock);
    m_ProvisionalStock.clear();
    m_bAggiornamentoVuotiTmp = false;
    for (auto it = moves.rbegin(); it != moves.rend(); ++it)
        MoveStock({it->year, it->period, it->item, it->storage, it->customer, -it->delivered,
                   -it->returned});
}

void CDSalesGrigliaVuoti::RiempiVuotiTmp(int subtract) {
    const hubparts::DBTRigheVuoti* rows = GetDBTRigheVuoti();
    if (!rows) return;
    for (int i = rows->GetUpperBound(); i >= 0; --i) RiempiQtaVuoti(GetVuotiDetail(i), subtract);
}

// Line calculations.

void CDSalesGrigliaVuoti::RecalculateLine(erp::TSaleDocDetail* line) {
    if (erp::DSaleDoc* document = GetSaleDoc()) document->CalculateLine(line);
}

void CDSalesGrigliaVuoti::RefreshTotals() {
    erp::DSaleDoc* document = GetSaleDoc();
    if (!document) return;
    document->InvalidateCalculations(0);
    document->UpdateCalculations(0);
}

void CDSalesGrigliaVuoti::CalcolaQtaVuoti(erp::TSaleDocDetail* line, int /*detailFlag*/) {
    const TCalicoreDefault* params = GetParameters();
    if (line && params && (params->PacksUoMMoviment || params->PalletManagement)) {
        const TSaleDocDetailAddOn* addOn = AddOnOf(line);
        const DataInt packs(hubparts::WholePacks(line->Packs));
        DoBaseQuantity(line->Item, line->PacksUoM, packs, line->UoM, line->Qty,
                       addOn && addOn->IsPacksAuto ? 1 : 0);
        RecalculateLine(line);
        RefreshTotals();
    }
    m_bRigheGenerate = GeneraRigheVuoti();
}

void CDSalesGrigliaVuoti::CalcolaQtaVuoti() {
    erp::TSaleDocDetail* line = GetCurrentLine();
    const TCalicoreDefault* params = GetParameters();
    if (!line) return;
    if (params && (params->PacksUoMMoviment || params->PalletManagement) && IsLotManaged(*line))
        RicalcoloLotto(*line);
    CalcolaQtaVuoti(line, 1);
}

bool CDSalesGrigliaVuoti::IsLotManaged(const erp::TSaleDocDetail& line) {
    if (line.LineType.GetValue() != erp::enums::SaleLineGoods) return false;
    erp::TRItemsGoodsData goods(m_pServerDocument);
    return goods.FindRecord(line.Item) == TableReader::FOUND && goods.GetRecord()->LotManaged;
}

// A quantity derived again changes what the line's lot must hold: the lot is chosen again,
// which only the last line may do; any other line keeps its lot and the user is told how.
void CDSalesGrigliaVuoti::RicalcoloLotto(erp::TSaleDocDetail& line) {
    erp::DSaleDoc* document = GetSaleDoc();
    erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    const bool last =
        lines && lines->GetSize() > 0 && lines->GetDetail(lines->GetSize() - 1) == &line;
    if (line.Lot.IsEmpty() || last) {
        line.Lot.Clear();
        return;
    }
    AfxTBMessageBox(kLotRecalculation);
}

void CDSalesGrigliaVuoti::PreparaLinePerGestioneVuoti(erp::TSaleDocDetail* line) {
    if (!line) return;
    DataInt packs(hubparts::WholePacks(line->Packs));
    CDGrigliaVuoti::PreparaLinePerGestioneVuoti(line->LineType, line->Item, line->Qty, packs,
                                                line->PacksUoM);
    line->Packs = static_cast<int>(packs);
    CalcolaQtaVuoti(line, 1);
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

void CDSalesGrigliaVuoti::PreparaLinePerGestioneVuoti() {
    erp::TSaleDocDetail* line = GetCurrentLine();
    if (!line) return;
    DataInt packs(hubparts::WholePacks(line->Packs));
    CDGrigliaVuoti::PreparaLinePerGestioneVuoti(line->LineType, line->Item, line->Qty, packs,
                                                line->PacksUoM);
    line->Packs = static_cast<int>(packs);
    CalcolaQtaVuoti();
}

void CDSalesGrigliaVuoti::DoQuantity(erp::TSaleDocDetail* line) {
    TSaleDocDetailAddOn* addOn = AddOnOf(line);
    if (!addOn) return;
    const DataInt packs(hubparts::WholePacks(line->Packs));
    CDGrigliaVuoti::DoQuantity(line->Item, packs, addOn->Pallet, addOn->IsPalletAuto,
                               addOn->PalletNo);
}

void CDSalesGrigliaVuoti::DoNrPedane(erp::TSaleDocDetail* line) {
    TSaleDocDetailAddOn* addOn = AddOnOf(line);
    if (!addOn) return;
    // The host keeps packs as a quantity: the line takes them before its quantity follows.
    DataInt packs(hubparts::WholePacks(line->Packs));
    if (hubparts::LineQuantities(m_pServerDocument)
            .DoNrPedane(line->Item, addOn->Pallet, addOn->IsPalletAuto, addOn->PalletNo, packs) &&
        hubparts::WholePacks(line->Packs) != static_cast<int>(packs)) {
        line->Packs = static_cast<int>(packs);
        CalcolaQtaVuoti(line, 1);
    } else {
        m_bRigheGenerate = GeneraRigheVuoti();
    }
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

void CDSalesGrigliaVuoti::DoCodicePedana(erp::TSaleDocDetail* line) {
    TSaleDocDetailAddOn* addOn = AddOnOf(line);
    if (!addOn) return;
    erp::TRItemsComparableUoM units(m_pServerDocument);
    if (units.FindRecord(line->Item, addOn->Pallet) != TableReader::FOUND) {
        addOn->PalletNo = 0.0;
        DoNrPedane(line);
        return;
    }
    const double packsPerPallet = units.GetRecord()->PacksQty;
    DataStr container;
    ContainerOfUoM(line->Item, addOn->Pallet, container);
    if (!IsContainerOrBill(container)) {
        CCmdTarget* target = m_pServerDocument->GetMasterFrame();
        AfxPostCommand(target ? target : m_pServerDocument, hubparts::ID_PEDANE_MESSAGE);
    } else {
        addOn->PalletNo = 1.0;
        // A pallet unit that holds no pack gives no count: the line keeps its one pallet.
        if (line->Packs > 1 && addOn->IsPalletAuto && std::fabs(packsPerPallet) >= DataQty::Epsilon)
            addOn->PalletNo = hubparts::LineQuantities::PalletsForPacks(
                hubparts::WholePacks(line->Packs), packsPerPallet);
    }
    DoNrPedane(line);
    RecalculateLine(line);
    AggiornaPesiVolumi(*line, true);
    RefreshTotals();
    m_pServerDocument->UpdateDataView();
}

// A goods line's packs counted from its pallets (with IsPalletWeight on), its weights and
// volume, and the document's goods totals, through the host's shipping client document.
// Without IsPalletWeight only the totals, and those only when `totalsAlways`.
void CDSalesGrigliaVuoti::AggiornaPesiVolumi(erp::TSaleDocDetail& line, bool totalsAlways) {
    auto* shipping = dynamic_cast<erp::CDSaleDocShipping*>(
        m_pServerDocument->GetClientDoc(RUNTIME_CLASS(erp::CDSaleDocShipping)));
    TSaleDocDetailAddOn* addOn = AddOnOf(&line);
    const TCalicoreDefault* params = GetParameters();
    if (!shipping || !addOn || !params || line.LineType.GetValue() != erp::enums::SaleLineGoods)
        return;
    if (params->IsPalletWeight) {
        DataInt packs(hubparts::WholePacks(line.Packs));
        CalculatePesiVolumi(line.Item, line.UoM, line.Qty, addOn->Pallet, packs);
        line.Packs = static_cast<int>(packs);
        shipping->CalculatePesiVolumi(line);
    } else if (!totalsAlways) {
        return;
    }
    shipping->CalculateTotalsGoods();
}

void CDSalesGrigliaVuoti::DoItem(erp::TSaleDocDetail* line) {
    TSaleDocDetailAddOn* addOn = AddOnOf(line);
    if (!addOn) return;
    PreparaLinePerGestioneVuoti();
    CDGrigliaVuoti::DoItem(line->Item, addOn->InlandDuty, addOn->MarkState, addOn->Conai,
                           addOn->Transport, addOn->Pallet, addOn->PalletNo, addOn->IsPalletAuto);
    DoUnitValue(line, 0);
}

void CDSalesGrigliaVuoti::ApplyExcise(erp::TSaleDocDetail& line) {
    TSaleDocDetailAddOn* addOn = AddOnOf(&line);
    erp::DSaleDoc* document = GetSaleDoc();
    const erp::TSaleDoc* header = GetHeader();
    if (!addOn || !document || !header) return;
    const DataInt packs(hubparts::WholePacks(line.Packs));
    const DataMon amount = DoCalcoloAccisa(
        line.Item, header->PriceList, line.LineType, packs, line.Qty, line.UnitValue,
        line.DiscountFormula, line.UoM, addOn->NetGoods, line.NetPrice, addOn->SalePrice,
        addOn->InlandDuty, addOn->MarkState, addOn->Transport, addOn->Conai);
    CalcolaRedditivita(line.Item, addOn->SalePrice, addOn->AbsProfit, addOn->PercProfit);
    // The host's two line amounts are one: both carry the amount with excise.
    line.TaxableAmount = erp::CCurrencyDoc::RoundOff(amount);
    line.TotalAmount = line.TaxableAmount;
    line.SetStorable(true);
    for (const int item : {0, 2, 4, 1}) document->InvalidateCalculations(item);
    document->UpdateCalculations(1);
    document->UpdateDataView();
}

void CDSalesGrigliaVuoti::DoUnitValue(erp::TSaleDocDetail* line, int fromValueChange) {
    TSaleDocDetailAddOn* addOn = AddOnOf(line);
    erp::DSaleDoc* document = GetSaleDoc();
    const TCalicoreDefault* params = GetParameters();
    if (!addOn || !document || !params) return;
    document->CalculateValues(line);
    CalcolaRedditivita(line->Item, line->NetPrice, addOn->AbsProfit, addOn->PercProfit);
    // The question waits for the change to end; a document without a window asks nobody.
    if (fromValueChange && params->IsStandardPrice) {
        if (CAbstractFormView* view = document->GetFirstView())
            AfxPostCommand(view, ID_CONTROLLO_PREZZO);
    }
    AggiornaPesiVolumi(*line, false);
    document->UpdateDataView();
    if (params->IsInlandDuty && HasExcise(line->Item)) ApplyExcise(*line);
}

void CDSalesGrigliaVuoti::CaricaDatiAccisa(erp::TSaleDocDetail* line) {
    TSaleDocDetailAddOn* addOn = AddOnOf(line);
    if (!addOn || !hubparts::IsExciseLine(line->LineType)) return;
    cratestables::TRAccisaArticolo reader(m_pServerDocument);
    if (reader.FindRecord(line->Item) != TableReader::FOUND) {
        for (DataMon* column :
             {&addOn->InlandDuty, &addOn->MarkState, &addOn->Conai, &addOn->Transport})
            *column = 0.0;
        return;
    }
    const cratestables::TAccisaArticolo& excise = *reader.GetRecord();
    // What the user entered stays.
    const auto fill = [](DataMon& column, const DataMon& value) {
        if (column.IsEmpty()) column = value;
    };
    fill(addOn->InlandDuty, excise.InlandDutyAmount);
    fill(addOn->MarkState, excise.MarkState);
    fill(addOn->Conai, excise.Conai);
    fill(addOn->Transport, excise.Transport);
}

void CDSalesGrigliaVuoti::CopyExciseFromReference(erp::TSaleDocDetail& line) {
    TSaleDocDetailAddOn* addOn = AddOnOf(&line);
    if (!addOn || line.ReferenceDocId.IsEmpty()) return;
    erp::TSaleDocDetail source;
    SqlTable table(&source,
                   m_pServerDocument ? m_pServerDocument->GetReadOnlySqlSession() : nullptr);
    table.SelectAll();
    table.AddFilterColumn(source.SaleDocId, "");
    table.AddFilterColumn(source.Line, "");
    table.AddParam("P1", source.SaleDocId);
    table.AddParam("P2", source.Line);
    table.Open();
    table.SetParamValue("P1", line.ReferenceDocId);
    table.SetParamValue("P2", line.ReferenceLine);
    table.Query();
    const TSaleDocDetailAddOn* from = AddOnOf(&source);
    if (table.IsEOF() || !from) return;
    addOn->InlandDuty = from->InlandDuty;
    addOn->MarkState = from->MarkState;
    addOn->Conai = from->Conai;
    addOn->Transport = from->Transport;
}

void CDSalesGrigliaVuoti::RicalcolaAccisa(int copyFromReference) {
    erp::DSaleDoc* document = GetSaleDoc();
    const TCalicoreDefault* params = GetParameters();
    erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!lines || !params) return;
    lines->Reload(false);
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TSaleDocDetail* line = lines->GetDetail(i);
        TSaleDocDetailAddOn* addOn = AddOnOf(line);
        if (!addOn || !hubparts::IsExciseLine(line->LineType)) continue;
        document->CalculateValues(line);
        CalcolaRedditivita(line->Item, line->NetPrice, addOn->AbsProfit, addOn->PercProfit);
        if (!params->IsInlandDuty || !HasExcise(line->Item)) continue;
        if (copyFromReference) CopyExciseFromReference(*line);
        ApplyExcise(*line);
    }
}

void CDSalesGrigliaVuoti::ReCalculateLine() {
    erp::DSaleDoc* document = GetSaleDoc();
    erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    for (int i = 0; lines && i < lines->GetSize(); ++i) {
        erp::TSaleDocDetail* line = lines->GetDetail(i);
        if (!line || !hubparts::IsExciseLine(line->LineType)) continue;
        RecalculateLine(line);
        RefreshTotals();
        document->UpdateDataView();
    }
}

void CDSalesGrigliaVuoti::OnCalculateCustomAccisa(erp::TSaleDocDetail* line) {
    DoUnitValue(line, 1);
}

void CDSalesGrigliaVuoti::OnCaricaDatiAccisa(erp::TSaleDocDetail* line) {
    CaricaDatiAccisa(line);
}

// Handlers.

void CDSalesGrigliaVuoti::OnItemChanged() {
    erp::TSaleDocDetail* line = GetCurrentLine();
    const TCalicoreDefault* params = GetParameters();
    if (!line || !params) return;
    if (params->PalletManagement) {
        erp::TRItemsGoodsData goods(m_pServerDocument);
        const auto* goodsAddOn = goods.FindRecord(line->Item) == TableReader::FOUND
                                     ? dynamic_cast<const hubtables::TAddOnItemsGoodsData*>(
                                           goods.GetRecord()->GetAddOnFields(
                                               RUNTIME_CLASS(hubtables::TAddOnItemsGoodsData)))
                                     : nullptr;
        TSaleDocDetailAddOn* addOn = AddOnOf(line);
        if (goodsAddOn && addOn && !IsReturnEmptyItem(line->Item))
            addOn->Pallet = goodsAddOn->PalletIssueUoM;
        if (m_pHKLItemPallets) m_pHKLItemPallets->SetItem(line->Item);
    }
    if (IsDepositItem(line->Item)) RestoreFromItem(*line);
    if (params->IsInlandDuty) CaricaDatiAccisa(line);
    CalcolaQtaVuoti();
    DoItem(line);
    m_pServerDocument->UpdateDataView();
}

void CDSalesGrigliaVuoti::DoEntryReasonHeadData(const erp::TInventoryReasons* reason) {
    erp::TSaleDoc* header = GetHeader();
    if (!header || m_pServerDocument->GetFormMode() != CUiDocument::NEW ||
        header->DocumentType.GetValue() != erp::enums::SaleDocReturnFromCustomer)
        return;
    header->ToBeInvoiced = reason && reason->Invoiceable;
}

// The reason as the header names it now; none when it names none or one not stored.
void CDSalesGrigliaVuoti::ApplyHeaderReason() {
    const erp::TSaleDoc* header = GetHeader();
    if (!header) return;
    erp::TRInventoryReasons reasons(m_pServerDocument);
    const bool found = !header->InventoryReason.IsEmpty() &&
                       reasons.FindRecord(header->InventoryReason) == TableReader::FOUND;
    DoEntryReasonHeadData(found ? reasons.GetRecord() : nullptr);
}

void CDSalesGrigliaVuoti::OnInvRsnChanged() {
    if (!m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DReturnsFromCustomer))) return;
    ApplyHeaderReason();
    m_pServerDocument->UpdateDataView();
}

bool CDSalesGrigliaVuoti::IsDepositItem(const DataStr& item) {
    const TCalicoreDefault* params = GetParameters();
    return params && !params->DepositItem.IsEmpty() && item == params->DepositItem;
}

// The deposit line shows its item's own description, whatever the host derived for the line
// from the customer or the price list.
void CDSalesGrigliaVuoti::RestoreFromItem(erp::TSaleDocDetail& line) {
    erp::TRItems items(m_pServerDocument);
    if (items.FindRecord(line.Item) == TableReader::FOUND)
        line.Description = items.GetRecord()->Description;
}

void CDSalesGrigliaVuoti::RefreshRows() {
    erp::DSaleDoc* document = GetSaleDoc();
    erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!lines) return;
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TSaleDocDetail* line = lines->GetDetail(i);
        if (line && IsDepositItem(line->Item)) RestoreFromItem(*line);
    }
    document->UpdateDataView();
}

void CDSalesGrigliaVuoti::OnQuantityChanged() {
    erp::TSaleDocDetail* line = GetCurrentLine();
    const TCalicoreDefault* params = GetParameters();
    if (!line || !params) return;
    if (params->PalletManagement) DoQuantity(line);
    CalcolaQtaVuoti();
    DoUnitValue(line, 0);
}

void CDSalesGrigliaVuoti::OnUnitValueChanged() {
    DoUnitValue(GetCurrentLine(), 1);
}

void CDSalesGrigliaVuoti::OnDiscountChanged() {
    const TCalicoreDefault* params = GetParameters();
    if (params && params->IsStandardPrice && m_pServerDocument) {
        if (CAbstractFormView* view = m_pServerDocument->GetFirstView())
            AfxPostCommand(view, ID_CONTROLLO_DISCOUNT);
    }
    DoUnitValue(GetCurrentLine(), 0);
}

void CDSalesGrigliaVuoti::OnCodicePedanaChanged() {
    DoCodicePedana(GetCurrentLine());
    NotifyPalletsChanged(IDC_SALE_DOC_TAB_MANAGER, hubparts::IDC_SALES_LINES_GRID,
                         erp::ids::SaleLineQty);
}

void CDSalesGrigliaVuoti::OnNrPedaneChanged() {
    erp::TSaleDocDetail* line = GetCurrentLine();
    if (!line) return;
    DoNrPedane(line);
    DoUnitValue(line, 0);
    NotifyPalletsChanged(IDC_SALE_DOC_TAB_MANAGER, hubparts::IDC_SALES_LINES_GRID,
                         erp::ids::SaleLineQty);
    m_pServerDocument->UpdateDataView();
}

void CDSalesGrigliaVuoti::OnPedaneAutoChanged() {
    const TSaleDocDetailAddOn* addOn = AddOnOf(GetCurrentLine());
    if (!addOn || !addOn->IsPalletAuto) return;
    NotifyPalletsChanged(IDC_SALE_DOC_TAB_MANAGER, hubparts::IDC_SALES_LINES_GRID,
                         IDC_LINE_PALLET_NO);
    m_pServerDocument->UpdateDataView();
}

void CDSalesGrigliaVuoti::OnRecalculateAccisa() {
    RicalcolaAccisa(0);
}

// The customer's typical price and discount.

void CDSalesGrigliaVuoti::ControlloTipico(bool price) {
    erp::TSaleDocDetail* line = GetCurrentLine();
    const erp::TSaleDoc* header = GetHeader();
    if (!line || !header || line->Item.IsEmpty() || header->CustSupp.IsEmpty()) return;
    DataMon typicalPrice = line->UnitValue;
    if (price) {
        erp::TRItemsComparableUoM units(m_pServerDocument);
        if (units.FindRecord(line->Item, line->UoM) == TableReader::FOUND) {
            const erp::TItemsComparableUoM& unit = *units.GetRecord();
            const double per = unit.ComparableQty.IsEmpty() ? 1.0 : unit.ComparableQty.GetValue();
            const double factor = unit.BaseUoMQty / per;
            if (factor > 0) typicalPrice = line->UnitValue / factor;
        }
    }
    // Asked before anything is locked: the answer may take its time.
    {
        erp::TUItemCustomers reader(m_pServerDocument);
        if (reader.FindRecord(header->CustSupp, line->Item, false) == TableReader::FOUND) {
            const erp::TItemCustomers& stored = *reader.GetRecord();
            const bool same = price ? std::fabs(stored.Price - typicalPrice) < DataMon::Epsilon
                                    : stored.DiscountFormula == line->DiscountFormula;
            if (same) return;
        }
    }
    if (AfxTBMessageBox(price ? kAskTypicalPrice : kAskTypicalDiscount, MB_YESNO) != IDYES) return;

    {
        CTransactionScope transaction(*m_pServerDocument->GetTBContext());
        if (!transaction.IsOpen()) {
            m_pServerDocument->Message(kNoTransaction);
            return;
        }
        erp::TUItemCustomers updater(m_pServerDocument);
        if (updater.FindRecord(header->CustSupp, line->Item, true) != TableReader::FOUND) {
            updater.GetRecord()->Item = line->Item;
            updater.GetRecord()->Customer = header->CustSupp;
        }
        if (price)
            updater.GetRecord()->Price = typicalPrice;
        else
            updater.GetRecord()->DiscountFormula = line->DiscountFormula;
        if (updater.UpdateRecord()) transaction.Commit();
    }
    m_pServerDocument->UpdateDataView();
}

void CDSalesGrigliaVuoti::OnControlloPrezzo() {
    ControlloTipico(true);
}

void CDSalesGrigliaVuoti::OnControlloDiscount() {
    ControlloTipico(false);
}

// The posted empties entries.

void CDSalesGrigliaVuoti::OpenMovMag(const DataLng& entryId, const char* missing) {
    if (entryId.IsEmpty()) {
        AfxTBMessageBox(missing, MB_ICONEXCLAMATION);
        return;
    }
    DoOpenMovMag(entryId);
}

void CDSalesGrigliaVuoti::OnOpenMovMagConsegnaVuoti() {
    const TGrigliaVuoti* testa = GetTestaVuoti();
    if (testa) OpenMovMag(testa->Delivery_Id, kNoDeliveryEntry);
}

void CDSalesGrigliaVuoti::OnOpenMovMagResoClientiVuoti() {
    const TGrigliaVuoti* testa = GetTestaVuoti();
    if (testa) OpenMovMag(testa->Return_Id, kNoReturnEntry);
}

void CDSalesGrigliaVuoti::DoOpenMovMag(const DataLng& entryId) {
    if (GetDBTTestaVuoti()) GetDBTTestaVuoti()->Reload(false);
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
    auto* entries =
        dynamic_cast<erp::ADMTransactionsInventoryObj*>(AfxGetTbCmdManager()->RunADMDocument(
            "ADMTransactionsInventoryObj", "Default", kInventoryEntries, m_pServerDocument));
    if (!entries) return;
    entries->GetHeader()->EntryId = entryId;
    entries->ADMFetchDocument();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

// The host's flags.

bool CDSalesGrigliaVuoti::IsIssued() const {
    const erp::TSaleDoc* header = GetHeader();
    return header && header->Issued;
}

bool CDSalesGrigliaVuoti::MovesInventory() const {
    const erp::TSaleDoc* header = GetHeader();
    return header && !header->InventoryReason.IsEmpty();
}

bool CDSalesGrigliaVuoti::IsEditMode() const {
    return m_pServerDocument && m_pServerDocument->GetFormMode() == CUiDocument::EDIT;
}

bool CDSalesGrigliaVuoti::IsDocType(std::initializer_list<DWORD> types) const {
    const erp::TSaleDoc* header = GetHeader();
    if (!header) return false;
    for (const DWORD type : types)
        if (header->DocumentType.GetValue() == type) return true;
    return false;
}

UpdateMngVuoti* CDSalesGrigliaVuoti::GetUpdateMngVuoti() const {
    return dynamic_cast<UpdateMngVuoti*>(m_pUpdateMngVuoti);
}

int CDSalesGrigliaVuoti::AlmenoUnVuoto() {
    m_bRigheGenerate = GeneraRigheVuoti();
    const hubparts::DBTRigheVuoti* rows = GetDBTRigheVuoti();
    if (!rows || rows->GetSize() == 0) return 0;
    return MovesInventory() ? 1 : 0;
}

// Save checks.

void CDSalesGrigliaVuoti::RefreshFromFulfilment() {
    erp::DSaleDoc* document = GetSaleDoc();
    erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    erp::TRItemsGoodsData goods(m_pServerDocument);
    for (int i = 0; lines && i < lines->GetSize(); ++i) {
        erp::TSaleDocDetail* line = lines->GetDetail(i);
        if (!line) continue;
        if (line->PacksUoM.IsEmpty() && goods.FindRecord(line->Item) == TableReader::FOUND)
            line->PacksUoM = goods.GetRecord()->PacksUoM;
        CaricaDatiAccisa(line);
        RecalculateLine(line);
        DoQuantity(line);
        CalcolaQtaVuoti(line, 0);
        DoUnitValue(line, 0);
    }
}

void CDSalesGrigliaVuoti::MostraGiacenze(const DataStr& text, bool refuse) {
    // Without a window the box is a line of the document's messages.
    AfxTBMessageBox(text.GetString(), refuse ? MB_ICONSTOP : MB_ICONEXCLAMATION);
}

bool CDSalesGrigliaVuoti::OnBeforeOkTransaction() {
    const TCalicoreDefault* params = GetParameters();
    if (!params || !GetHeader()) return CDGrigliaVuoti::OnBeforeOkTransaction();
    if (m_nFromFulfilment) RefreshFromFulfilment();
    RicalcolaAccisa(0);
    if (const CDocInvocationInfo* invocation = m_pServerDocument->GetDocInvocationInfo())
        m_pCallerDoc = invocation->GetCallerDocument();
    // The collected documents' manual empties go on top of the rows of this document's lines.
    if ((m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DSaleInvoice)) ||
         m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DCreditNote))) &&
        GeneraRigheVuoti())
        RiportaVuotiCollegati();
    m_bRigheGenerate = GeneraRigheVuoti();

    const int mode = m_pServerDocument->GetFormMode();
    if ((mode == CUiDocument::NEW || mode == CUiDocument::EDIT) && params->AutomaticDeposit &&
        !params->DisableDeposit && IsDocType(kDepositTypes) && AggiungiCauzioni()) {
        if (params->CalcDepositStamps && IsDocType(kStampTypes)) AggiungiBolloCauzioni();
        AggiornaScadenze();
    }
    ControlloSpeseIncasso();
    ControlloMagazzinoVuoti();

    if (params->PostBookInvReturn) {
        const DataStr text = ControllaGiacenze();
        if (!text.IsEmpty()) {
            MostraGiacenze(text, true);
            return false;
        }
    }
    if (!params->MsgBookInvReturn) {
        const DataStr text = ControllaGiacenze();
        if (!text.IsEmpty()) MostraGiacenze(text, false);
    }
    if (!m_bRigheGenerate) {
        CDiagnostic* messages = m_pServerDocument->GetMessages();
        for (const char* line : {kRule, "Il Documento è già riepilogato in fattura",
                                 "LA GRIGLIA VUOTI NON VERRA' AGGIORNATA", kRule})
            messages->Add(line, CDiagnostic::TYPE_INFO);
    }
    return CDGrigliaVuoti::OnBeforeOkTransaction();
}

bool CDSalesGrigliaVuoti::IsDepositDisabledCustomer() {
    hubtables::TRCustomerInfo reader(m_pServerDocument);
    return reader.FindRecord(RitornaCustomer()) == TableReader::FOUND &&
           reader.GetRecord()->DisableDeposit;
}

bool CDSalesGrigliaVuoti::IsDepositLine(const erp::TSaleDocDetail& line) const {
    const TCalicoreDefault* params = GetParameters();
    return params && !params->DepositItem.IsEmpty() && line.Item == params->DepositItem;
}

void CDSalesGrigliaVuoti::CancellaRigheCauzioni() {
    erp::DSaleDoc* document = GetSaleDoc();
    erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!lines) return;
    for (int i = lines->GetUpperBound(); i >= 0; --i) {
        const erp::TSaleDocDetail* line = lines->GetDetail(i);
        if (!line || !IsDepositLine(*line)) continue;
        lines->DeleteRecord(i);
        document->UpdateDataView();
    }
}

void CDSalesGrigliaVuoti::RiscriviRigaCauzioni(erp::TSaleDocDetail& line, double amount) {
    erp::DSaleDoc* document = GetSaleDoc();
    const TCalicoreDefault& params = *GetParameters();
    line.OffsetAccount = RecuperaOffSetCauzioni();
    line.NoPrint = params.PrintDepositLine;
    line.InStatistics = params.DepositStatistics;
    line.UnitValue = amount;
    line.TaxableAmount = amount;
    line.TotalAmount = amount;
    line.DiscountFormula.Clear();
    document->CalculateValues(&line);
    document->CalculateTotalAmount();
    document->InvalidateCalculations(0);
    document->UpdateCalculations(0);
    line.SetStorable(true);
}

bool CDSalesGrigliaVuoti::AppendiRigheCauzioni(double amount) {
    erp::DSaleDoc* document = GetSaleDoc();
    const TCalicoreDefault& params = *GetParameters();
    erp::TSaleDocDetail* companion = document->AddaLine();
    if (!companion) return false;
    companion->LineType = erp::enums::SaleLineDescriptive;
    companion->NoPrint = params.PrintDepositLine;
    companion->SetStorable(true);
    erp::TSaleDocDetail* line = document->AddaLine();
    if (!line) return false;
    line->LineType = erp::enums::SaleLineService;
    line->Item = params.DepositItem;
    erp::TRItems items(m_pServerDocument);
    if (items.FindRecord(params.DepositItem) == TableReader::FOUND) {
        line->Description = items.GetRecord()->Description;
        line->UoM = items.GetRecord()->BaseUoM;
    }
    line->Qty = 1.0;
    RiscriviRigaCauzioni(*line, amount);
    MessaggioCauzioni();
    return true;
}

bool CDSalesGrigliaVuoti::AggiungiCauzioni() {
    erp::DSaleDoc* document = GetSaleDoc();
    if (!document || document->IsKindOf(RUNTIME_CLASS(erp::DDN)) ||
        document->IsKindOf(RUNTIME_CLASS(erp::DReturnsFromCustomer)))
        return false;
    const TGrigliaVuoti* pTestaVuoti = GetTestaVuoti();
    if (!TB_ASSERT(GetHeader(), "pTesta") || !TB_ASSERT(pTestaVuoti, "pTestaVuoti")) return false;
    const TCalicoreDefault& params = *GetParameters();
    if (params.DepositItem.IsEmpty()) {
        AfxTBMessageBox(kNoDepositItem, MB_ICONSTOP);
        return false;
    }
    const double amount = pTestaVuoti->BeDepositTotAmount;
    if (GetDBTRigheVuoti()->GetSize() == 0 || IsDepositDisabledCustomer() ||
        std::fabs(amount) < DataMon::Epsilon) {
        CancellaRigheCauzioni();
        return true;
    }
    erp::DBTSaleDocDetail* lines = document->GetLinesDBT();
    lines->Reload(false);
    bool rewritten = false;
    bool changed = false;
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TSaleDocDetail* line = lines->GetDetail(i);
        if (!line || !IsDepositLine(*line)) continue;
        changed = changed || std::fabs(line->UnitValue - amount) >= DataMon::Epsilon;
        RiscriviRigaCauzioni(*line, amount);
        rewritten = true;
    }
    // Instalments set by hand for the old deposit no longer add up: the schedule is computed
    // again.
    if (changed && IsEditMode())
        if (CDScadenze* scadenze = GetScadenze()) scadenze->SetRateManuali(false);
    if (rewritten) {
        MessaggioCauzioni();
    } else if (!AppendiRigheCauzioni(amount)) {
        return false;
    }
    document->UpdateDataView();
    return true;
}

CDScadenze* CDSalesGrigliaVuoti::GetScadenze() const {
    return dynamic_cast<CDScadenze*>(m_pServerDocument->GetClientDoc(RUNTIME_CLASS(CDScadenze)));
}

// The deposit and its stamp duty changed what is payable: the schedule follows, unless the
// user set its instalments by hand.
void CDSalesGrigliaVuoti::AggiornaScadenze() {
    CDScadenze* scadenze = GetScadenze();
    erp::DSaleDoc* document = GetSaleDoc();
    if (!scadenze || !document || scadenze->RateManuali()) return;
    document->RecalculatePaymentSchedule();
    document->UpdateDataView();
}

bool CDSalesGrigliaVuoti::MessaggioCauzioni() {
    const TCalicoreDefault* params = GetParameters();
    if (params && !params->DisableMsgDeposit && m_pServerDocument &&
        !m_pServerDocument->IsInUnattendedMode())
        AfxTBMessageBox(kDepositIncluded, MB_ICONINFORMATION);
    return true;
}

DataStr CDSalesGrigliaVuoti::RecuperaOffSetCauzioni() {
    // The host's items keep no sales offset account: the customer's is the only one.
    hubtables::TRCustomerInfo reader(m_pServerDocument);
    if (reader.FindRecord(RitornaCustomer()) != TableReader::FOUND) return {};
    return reader.GetRecord()->DepositOffset;
}

bool CDSalesGrigliaVuoti::IsBolloDovuto(double amount) {
    const TCalicoreDefault& params = *GetParameters();
    if (IsDepositDisabledCustomer()) return false;
    if (amount > 0) return amount > params.CreditAmount;
    // The debit limit is read by its size, whichever sign it was typed with.
    return amount < 0 && -amount > std::fabs(params.DebitAmount.GetValue());
}

void CDSalesGrigliaVuoti::AggiungiBolloCauzioni() {
    erp::DSaleDoc* document = GetSaleDoc();
    erp::TSaleDocSummary* summary = document ? document->GetSummary() : nullptr;
    const TGrigliaVuoti* pTestaVuoti = GetTestaVuoti();
    if (!summary || !GetParameters()) return;
    const double charge = GetParameters()->DepositStampsCharges;
    const double amount = pTestaVuoti ? pTestaVuoti->BeDepositTotAmount.GetValue() : 0.0;
    // The charge an earlier save added is taken out before it is added again, and only that
    // one: stamp duty typed on the document stays.
    if (!m_bBolloCauzioni) {
        const auto* stored =
            GetDBTTestaVuoti()
                ? dynamic_cast<const TGrigliaVuoti*>(GetDBTTestaVuoti()->GetOldRecord())
                : nullptr;
        m_bBolloCauzioni = IsEditMode() && stored && IsBolloDovuto(stored->BeDepositTotAmount);
    }
    const auto recalculate = [document] {
        document->InvalidateCalculations(3);
        document->UpdateCalculations(1);
        document->UpdateDataView();
    };
    if (*m_bBolloCauzioni && summary->StampsCharges >= charge - DataMon::Epsilon) {
        summary->StampsCharges = summary->StampsCharges - charge;
        m_bBolloCauzioni = false;
        recalculate();
    }
    if (!IsBolloDovuto(amount)) return;
    summary->StampsCharges = summary->StampsCharges + charge;
    m_bBolloCauzioni = true;
    recalculate();
}

bool CDSalesGrigliaVuoti::ControlloSpeseIncasso() {
    if (!IsDocType(kDepositTypes)) return true;
    erp::DSaleDoc* document = GetSaleDoc();
    erp::TSaleDocSummary* summary = document ? document->GetSummary() : nullptr;
    if (!summary) return false;
    if (summary->CollectionCharges.IsEmpty()) return true;
    RefreshTotals();
    // The host keeps no taxes: the taxable total is the document's total.
    if (summary->TaxableAmount < -DataMon::Epsilon) {
        summary->CollectionCharges = 0.0;
        RefreshTotals();
    }
    document->UpdateDataView();
    return true;
}

void CDSalesGrigliaVuoti::OnControlloSpeseIncasso() {
    ControlloSpeseIncasso();
}

bool CDSalesGrigliaVuoti::ControlloMagazzinoVuoti() {
    if (!TB_ASSERT(GetTestaVuoti(), "pTestaVuoti")) return false;
    const hubparts::DBTRigheVuoti* rows = GetDBTRigheVuoti();
    for (int i = 0; rows && i < rows->GetSize(); ++i) {
        const TGrigliaVuotiDetail* row = GetVuotiDetail(i);
        if (!row) continue;
        erp::TUItemsStorageQty stock(m_pServerDocument);
        if (FindStock(stock, row->Empty, true) == TableReader::NOT_FOUND) stock.UpdateRecord();
    }
    return true;
}

DataStr CDSalesGrigliaVuoti::ControllaGiacenze() {
    std::string text;
    const hubparts::DBTRigheVuoti* rows = GetDBTRigheVuoti();
    for (int i = 0; rows && i < rows->GetSize(); ++i) {
        const TGrigliaVuotiDetail* row = GetVuotiDetail(i);
        if (!row || row->TotalReturnedQty.IsEmpty()) continue;
        erp::TUItemsStorageQty stock(m_pServerDocument);
        if (FindStock(stock, row->Empty, false) != TableReader::FOUND) continue;
        const erp::TItemsStorageQty& record = *stock.GetRecord();
        double available = record.InventoryQty + record.DeliveredQty - record.ReturnedQty;
        // What the stored document returned is already in the stock.
        for (int j = 0; IsEditMode() && j < rows->GetOldSize(); ++j) {
            const auto* old = dynamic_cast<const TGrigliaVuotiDetail*>(rows->GetOldRow(j));
            if (old && old->Empty == row->Empty) available += old->TotalReturnedQty;
        }
        if (row->TotalReturnedQty - available > DataQty::Epsilon)
            text += cwsprintf(kReturnsAboveStock, row->Empty.GetString().c_str(),
                              row->TotalReturnedQty.FormatData().c_str(),
                              DataQty(available).FormatData().c_str());
    }
    return DataStr(text);
}

// Postings after the save.

bool CDSalesGrigliaVuoti::OnPrepareAuxData() {
    const bool prepared = CDGrigliaVuoti::OnPrepareAuxData();
    // A record read or prepared: the stamp duty of its stored version is found again.
    m_bBolloCauzioni.reset();
    if (!m_bImporting) m_CarriedRows.clear();
    TGrigliaVuoti* pTestaVuoti = GetTestaVuoti();
    const TCalicoreDefault* params = GetParameters();
    if (!pTestaVuoti || !params) return false;
    if (m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DCreditNote)) ||
        m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DReturnsFromCustomer))) {
        pTestaVuoti->l_ContextDelivery = false;
        pTestaVuoti->l_ContextDelivery.SetAlwaysReadOnly(true);
        pTestaVuoti->l_ContextOneWay = false;
        ApplyHeaderReason();
    }
    DoSedeChanged();
    return prepared;
}

// Branch change.

void CDSalesGrigliaVuoti::DoSedeChanged() {
    TGrigliaVuoti* pTestaVuoti = GetTestaVuoti();
    if (!pTestaVuoti || !GetParameters()) return;
    // A branch that cannot be read, or has no storage of its own, falls back to the
    // parameters' storage, as the postings' storage does: the storage of a branch typed
    // before would move the wrong yard.
    pTestaVuoti->StoragePhase1 = RitornaStorageVuoti();
}

void CDSalesGrigliaVuoti::OnSedeChanged() {
    DoSedeChanged();
}

bool CDSalesGrigliaVuoti::CercaVuotiPerdere() {
    TGrigliaVuoti* pTestaVuoti = GetTestaVuoti();
    const TCalicoreDefault* params = GetParameters();
    if (!pTestaVuoti || !params) return false;
    pTestaVuoti->l_ContextOneWay = false;
    const hubparts::DBTRigheVuoti* rows = GetDBTRigheVuoti();
    bool allOneWay = true;
    for (int i = 0; rows && i < rows->GetSize(); ++i) {
        const TGrigliaVuotiDetail* row = GetVuotiDetail(i);
        if (!row) continue;
        if (row->IsOneWay)
            pTestaVuoti->l_ContextOneWay = true;
        else
            allOneWay = false;
    }
    if (!rows || rows->GetSize() == 0 || allOneWay) pTestaVuoti->l_ContextDelivery = false;
    if (!params->ContextOneWay) pTestaVuoti->l_ContextOneWay = false;
    return pTestaVuoti->l_ContextOneWay;
}

void CDSalesGrigliaVuoti::ClearUnissuedNumber() {
    erp::TSaleDoc* header = GetHeader();
    if (header && !IsIssued() && !IsIssueNow()) header->DocNo.Clear();
}

void CDSalesGrigliaVuoti::AggiornaVuotiTmp(int subtract) {
    const hubparts::DBTRigheVuoti* rows = GetDBTRigheVuoti();
    if (!rows) return;
    for (int i = rows->GetUpperBound(); i >= 0; --i) RiempiQtaVuoti(GetVuotiDetail(i), subtract);
    // The stored rows are in the stock only when the stored document moved goods.
    const erp::DSaleDoc* document = GetSaleDoc();
    const erp::TSaleDoc* stored = document ? document->GetOldHeader() : nullptr;
    if (stored && !stored->SaleDocId.IsEmpty() && stored->InventoryReason.IsEmpty()) return;
    for (int i = rows->GetOldSize() - 1; i >= 0; --i) {
        auto* pOldLine = dynamic_cast<TGrigliaVuotiDetail*>(rows->GetOldRow(i));
        if (!TB_ASSERT(pOldLine, "pOldLine")) continue;
        RiempiQtaVuoti(pOldLine, !subtract);
    }
}

bool CDSalesGrigliaVuoti::OnOkTransaction() {
    // Whatever an earlier, failed save moved went with its transaction.
    m_ProvisionalStock.clear();
    m_bAggiornamentoVuotiTmp = false;
    if (!TB_ASSERT(GetTestaVuoti(), "pTestaVuoti")) return false;
    if (!ScriviFlagInvoiced()) return false;
    ClearUnissuedNumber();
    const UpdateMngVuoti* operation = GetUpdateMngVuoti();
    if (!operation || !operation->IsChecked()) return true;
    // Inside the save's transaction: a save that fails takes it back with everything else.
    m_bRecordStock = true;
    if (IsEditMode())
        AggiornaVuotiTmp(0);
    else
        RiempiVuotiTmp(0);
    m_bRecordStock = false;
    m_bAggiornamentoVuotiTmp = true;
    if ((IsIssued() || IsIssueNow()) && GetDBTRigheVuoti()->GetSize() > 0 && m_pRegistrazioneVuoti)
        m_pRegistrazioneVuoti->SetDocumentoGestoreMessaggio(m_pServerDocument);
    return true;
}

bool CDSalesGrigliaVuoti::InSavepoint(const std::function<bool()>& step) {
    return m_pServerDocument->GetTBContext()->Run(step);
}

bool CDSalesGrigliaVuoti::InExtraTransaction(const std::function<bool()>& step,
                                             const char* failure) {
    CTransactionScope transaction(*m_pServerDocument->GetTBContext());
    if (!transaction.IsOpen()) {
        m_pServerDocument->Message(kNoTransaction);
        return false;
    }
    ClearUnissuedNumber();
    const bool done = step();
    if (!done) {
        CDiagnostic* messages = m_pServerDocument->GetMessages();
        messages->Add(kSeparator, CDiagnostic::TYPE_WARNING);
        messages->Add(failure, CDiagnostic::TYPE_WARNING);
    }
    // The postings went back in their own savepoint: what stays is the stock's correction.
    return transaction.Commit() && done;
}

bool CDSalesGrigliaVuoti::OnExtraNewTransaction() {
    UpdateMngVuoti* operation = GetUpdateMngVuoti();
    const bool done = !operation || InExtraTransaction(
                                        [this, operation] {
                                            if (operation->IsChecked())
                                                return operation->ExtraRegistra();
                                            UndoProvisionalStock();
                                            return true;
                                        },
                                        kNotPosted);
    // The save is committed: the copy shows what was stored.
    AnswerPrintRequest();
    return done;
}

bool CDSalesGrigliaVuoti::OnExtraEditTransaction() {
    const bool done = ExtraEditPostings();
    AnswerPrintRequest();
    return done;
}

bool CDSalesGrigliaVuoti::ExtraEditPostings() {
    UpdateMngVuoti* operation = GetUpdateMngVuoti();
    if (!operation) return true;
    return InExtraTransaction(
        [this, operation] {
            if (operation->IsChecked()) return operation->ExtraAggiorna();
            UndoProvisionalStock();
            return InSavepoint([this] {
                return m_pRegistrazioneVuoti->DeleteMovimentoVuoti(DataBool(false),
                                                                   hubparts::SEL_VUOTI_ALL);
            });
        },
        kNotUpdated);
}

bool CDSalesGrigliaVuoti::OnExtraDeleteTransaction() {
    UpdateMngVuoti* operation = GetUpdateMngVuoti();
    if (!operation || !m_pTRCalicoreDefault) return true;
    // The deleting batch writes its choice just before it runs.
    m_pTRCalicoreDefault->FindRecord();
    const TCalicoreDefault* params = GetParameters();
    if (!params) return true;
    // A deleting batch runs without a window and says with the parameter whether the
    // empties go too.
    const bool deleteEmpties = !m_pServerDocument->IsInUnattendedMode() || params->IsDeleteVuoti;
    if (!deleteEmpties) return true;
    return InExtraTransaction(
        [this, operation] {
            return InSavepoint([operation] { return operation->ExtraCancella(); });
        },
        kNotDeleted);
}

// User interface.

void CDSalesGrigliaVuoti::Customize() {
    if (!m_pServerDocument || m_pServerDocument->IsInUnattendedMode()) return;
    AddTabDialog(hubparts::IDD_GRIGLIA_VUOTI, RUNTIME_CLASS(hubparts::CDGrigliaVuotiTabDlg),
                 kSaleDocTabManager, -1, kEmptiesTabPlace);
    AddButton(hubparts::ID_DATI_CLIENTE, "IMGSET_CUSTSUPP", "Saldo Cliente", 0);
    AddButton(hubparts::ID_ESTRATTO_CONTO_CLIENTE, "IMGSET_CUSTSUPP4", "E/C Cliente", 0);
}

void CDSalesGrigliaVuoti::CustomizeBodyEdit(CBodyEdit* bodyEdit) {
    const TCalicoreDefault* params = GetParameters();
    const erp::DSaleDoc* document = GetSaleDoc();
    if (!bodyEdit || !params || !document ||
        !EqualNoCase(bodyEdit->GetBodyName(), kSaleDocBodyEdit))
        return;
    const erp::DBTSaleDocDetail* lines = document->GetLinesDBT();
    TSaleDocDetailAddOn* addOn =
        lines ? AddOnOf(dynamic_cast<erp::TSaleDocDetail*>(lines->GetRecord())) : nullptr;
    if (!addOn) return;
    const auto add = [bodyEdit](const char* name, const char* title, UINT id, DataObj& column,
                                const CRuntimeClass* control, bool readOnly) {
        ColumnInfo* info = bodyEdit->AddColumn(name, title, 0, id, &column, control);
        if (info) info->SetReadOnly(readOnly);
        return info;
    };
    add("NrColliAuto", "C.A.", IDC_LINE_PACKS_AUTO, addOn->IsPacksAuto, RUNTIME_CLASS(CBoolButton),
        false);
    if (params->PalletManagement) {
        bodyEdit->AddColumn("Pedana", "Pedana", 2, IDC_LINE_PALLET, &addOn->Pallet,
                            RUNTIME_CLASS(CStrCombo), m_pHKLItemPallets, 0);
        add("Nr.Pedane", "Nr.Pedane", IDC_LINE_PALLET_NO, addOn->PalletNo,
            RUNTIME_CLASS(CQuantityEdit), false);
        add("PedaneAuto", "P.A.", IDC_LINE_PALLET_AUTO, addOn->IsPalletAuto,
            RUNTIME_CLASS(CBoolButton), false);
    }
    if (params->IsProfit && params->IsAbsolutProfit)
        add("Redditività Abs.", "Redditività Abs.", IDC_LINE_PROFIT_ABS, addOn->AbsProfit,
            RUNTIME_CLASS(CMoneyStatic), true);
    if (params->IsProfit && params->IsPercentProfit)
        add("Redditività %", "Redditività %", IDC_LINE_PROFIT_PERC, addOn->PercProfit,
            RUNTIME_CLASS(CPercStatic), true);
    if (!params->IsInlandDuty) return;
    ColumnInfo* netGoods = add("NettoMerce", "Prezzo Netto", IDC_LINE_NET_GOODS, addOn->NetGoods,
                               RUNTIME_CLASS(CMoneyStatic), true);
    if (netGoods) netGoods->SetStatus(3);
    const bool editDuty = params->EditInlandDuty;
    add("Accisa", "Accisa", IDC_LINE_INLAND_DUTY, addOn->InlandDuty,
        editDuty ? RUNTIME_CLASS(CMoneyEdit) : RUNTIME_CLASS(CMoneyStatic), !editDuty);
    add("Contrassegno", "Contrassegno", IDC_LINE_MARK_STATE, addOn->MarkState,
        RUNTIME_CLASS(CMoneyStatic), true);
    add("Trasporto", "Trasporto", IDC_LINE_TRANSPORT, addOn->Transport, RUNTIME_CLASS(CMoneyEdit),
        false);
    add("Conai", "Conai", IDC_LINE_CONAI, addOn->Conai, RUNTIME_CLASS(CMoneyEdit), false);
    add("PrezzoVendita", "Prezzo Vendita", IDC_LINE_SALE_PRICE, addOn->SalePrice,
        RUNTIME_CLASS(CMoneyStatic), true);
}

void CDSalesGrigliaVuoti::OnBuildDataControlLinks(CAbstractFormView* view) {
    erp::TSaleDoc* header = GetHeader();
    if (!view || !header) return;
    const std::string& form = view->GetRuntimeClass()->m_lpszClassName;
    const bool hostReturn = m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DReturnsFromCustomer)) &&
                            EqualNoCase(form, "CReturnsFromCustomerView");
    const bool emptiesReturn = IsClassNamed(m_pServerDocument, "DReturnsCustVuoti") &&
                               EqualNoCase(form, "CReturnsCustVuotiViewView");
    if (!hostReturn && !emptiesReturn) return;
    CParsedCtrl* box = view->AddLink(IDC_RIEPILOGATO, "Riepilogato", header, &header->Invoiced,
                                     RUNTIME_CLASS(CBoolButton));
    if (box) box->SetWindowText("Riepilogato");
}

void CDSalesGrigliaVuoti::OnDisableControlsForEdit() {
    TGrigliaVuoti* pTestaVuoti = GetTestaVuoti();
    const erp::TSaleDoc* header = GetHeader();
    const bool invoiced = header && header->Invoiced;
    if (!TB_ASSERT(pTestaVuoti, "pTestaVuoti")) return;
    pTestaVuoti->BeDepositTotAmount.SetReadOnly(invoiced);
    pTestaVuoti->DepositTotAmount.SetReadOnly(invoiced);
    pTestaVuoti->MarketListTotAmount.SetReadOnly(invoiced);
    if (m_pDBTRigheVuoti) m_pDBTRigheVuoti->SetReadOnly(invoiced);
    m_pServerDocument->UpdateDataView();
}

void CDSalesGrigliaVuoti::OnGoInBrowseMode() {
    CDGrigliaVuoti::OnGoInBrowseMode();
    CheckTabbedActive();
}

void CDSalesGrigliaVuoti::CheckTabbedActive() {
    if (!m_pServerDocument || m_pServerDocument->IsInUnattendedMode()) return;
    const CAbstractFormView* view = m_pServerDocument->GetFirstView();
    const auto* tabs =
        view ? dynamic_cast<const CTabManager*>(view->FindControl(IDC_SALE_DOC_TAB_MANAGER))
             : nullptr;
    const CTabDialog* active = tabs ? tabs->GetActiveDlg() : nullptr;
    if (!active || !active->IsKindOf(RUNTIME_CLASS(hubparts::CDGrigliaVuotiTabDlg))) return;
    m_pServerDocument->TabDialogActivate(IDC_SALE_DOC_TAB_MANAGER, erp::ids::SaleDocLinesTab);
}

// Browse and find.

void CDSalesGrigliaVuoti::ApplyBrowseFilters(SqlTable* table) {
    auto* rec = table ? dynamic_cast<erp::TSaleDoc*>(table->GetRecord()) : nullptr;
    if (!rec) return;
    if (IsClassNamed(m_pServerDocument, "DReturnsCustVuoti")) {
        const TCalicoreDefault* params = GetParameters();
        table->AddParam("P100", rec->InventoryReason, 1);
        table->AddFilterColumn(rec->InventoryReason);
        table->SetParamValue("P100", params ? params->ReturnOnSaleReason : DataStr());
        return;
    }
    if (!IsClassNamed(m_pServerDocument, "DDNVuoti")) return;
    table->AddParam("P100", rec->Invoiced, 1);
    table->AddFilterColumn(rec->Invoiced);
    table->SetParamValue("P100", DataBool(false));
    // A loan reason left empty in the loan parameters excludes nothing: compared as it is,
    // it would hide every document made without a reason.
    const std::pair<const char*, const DataStr*> reasons[] = {{"P200", &m_LoanDeliveryReason},
                                                              {"P201", &m_LoanReturnReason},
                                                              {"P202", &m_LoanSellReason},
                                                              {"P203", &m_LoanInventoryReason}};
    for (const auto& [name, reason] : reasons) {
        if (reason->IsEmpty()) continue;
        table->AddParam(name, rec->InventoryReason, 1);
        table->AddFilterColumn(rec->InventoryReason, "<>");
        table->SetParamValue(name, *reason);
    }
}

void CDSalesGrigliaVuoti::OnPrepareBrowser(SqlTable* table) {
    ApplyBrowseFilters(table);
}

void CDSalesGrigliaVuoti::OnPrepareFindQuery(SqlTable* table) {
    ApplyBrowseFilters(table);
}

// Reports.

bool CDSalesGrigliaVuoti::OnRunReport(CWoormInfo* info) {
    if (!info || !m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DSaleInvoice))) return true;
    const erp::TSaleDoc* header = GetHeader();
    const DataDate date = header ? hubparts::CRiferimentoFattura::RitornaDataRiferimento(
                                       m_pServerDocument, header->SaleDocId)
                                 : DataDate();
    info->AddParam("w_DocRifDate", date);
    return true;
}

std::filesystem::path CDSalesGrigliaVuoti::PercorsoCopiaPDF(const DataStr& folder,
                                                            const DataDate& date,
                                                            const std::string& docType,
                                                            const DataStr& docNumber) {
    if (folder.IsEmpty() || date.IsEmpty()) return {};
    const std::string name = SafeFileText(docType) + EscapedFileText(docNumber.GetString());
    if (name.empty()) return {};
    return std::filesystem::path(folder.GetString()) / ("Anno " + std::to_string(date.Year())) /
           (name + ".pdf");
}

void CDSalesGrigliaVuoti::DoPrintReportPDF(erp::DSaleDoc* document) {
    const TCalicoreDefault* params = GetParameters();
    const erp::TSaleDoc* header = GetHeader();
    if (!document || !params || !header || params->PDFFolder.IsEmpty()) return;
    const std::filesystem::path file = PercorsoCopiaPDF(
        params->PDFFolder, header->DocumentDate, header->DocumentType.FormatData(), header->DocNo);
    if (file.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return;
    CWoormInfo info;
    info.AddReport(kInvoiceReport);
    info.SetPDFOutputPreview(true);
    info.SetPDFFile(file.string());
    if (!document->PrepareReport(&info)) return;
    CReportRunner::Get().Run(info, document, 0, 0, true);
}

// One copy for one print: the request is answered once.
void CDSalesGrigliaVuoti::AnswerPrintRequest() {
    if (!m_bPrintPDF) return;
    m_bPrintPDF = false;
    DoPrintReportPDF(GetSaleDoc());
}

// Empties across invoicing.

std::vector<CDSalesGrigliaVuoti::SourceDocument> CDSalesGrigliaVuoti::DocumentiCollegati() const {
    std::vector<SourceDocument> documents;
    const erp::DSaleDoc* document = GetSaleDoc();
    const erp::TSaleDoc* header = GetHeader();
    const erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!header || !lines) return documents;
    erp::TRSaleDoc reader(m_pServerDocument);
    for (int i = 0; i < lines->GetSize(); ++i) {
        const erp::TSaleDocDetail* line = lines->GetDetail(i);
        if (!line || !line->IsStorable() || line->ReferenceDocId.IsEmpty() ||
            line->ReferenceDocId == header->SaleDocId)
            continue;
        const bool seen =
            std::any_of(documents.begin(), documents.end(),
                        [line](const SourceDocument& d) { return d.id == line->ReferenceDocId; });
        if (seen || reader.FindRecord(line->ReferenceDocId) != TableReader::FOUND) continue;
        documents.push_back({line->ReferenceDocId, reader.GetRecord()->DocumentType});
    }
    return documents;
}

void CDSalesGrigliaVuoti::QueryCollected(SqlTable& table, TGrigliaVuotiDetail& rec,
                                         const DataLng& documentId, bool returnsOnly,
                                         std::optional<bool> automatic) {
    table.Open(false);
    table.SelectAll();
    table.AddFilterColumn(rec.Document_Id);
    table.AddParam("P1", rec.Document_Id);
    if (automatic) {
        table.AddFilterColumn(rec.IsAutomatic);
        table.AddParam("P2", rec.IsAutomatic);
        table.AddFilterColumn(rec.Invoiced);
        table.AddParam("P3", rec.Invoiced);
    }
    const std::string docType = table.GetColumnName(rec.DocType);
    if (!returnsOnly) {
        table.SetFilter(cwsprintf("%s = ? OR %s = ?", docType.c_str(), docType.c_str()));
        table.AddParam("P4", rec.DocType);
    } else {
        table.AddFilterColumn(rec.DocType);
    }
    table.AddParam("P5", rec.DocType);
    table.AddSortColumn(rec.Document_Id);
    table.AddSortColumn(rec.DocType);
    table.AddSortColumn(rec.Empty);
    table.SetParamValue("P1", documentId);
    if (automatic) {
        table.SetParamValue("P2", DataBool(*automatic));
        table.SetParamValue("P3", DataBool(false));
    }
    if (!returnsOnly) table.SetParamValue("P4", DataEnum(erp::enums::SaleDocDeliveryNote));
    table.SetParamValue("P5", DataEnum(erp::enums::SaleDocReturnFromCustomer));
    table.Query();
}

bool CDSalesGrigliaVuoti::VuotiInFattura() {
    return GetDBTRigheVuoti() && GetDBTRigheVuoti()->GetSize() > 0;
}

bool CDSalesGrigliaVuoti::VuotiInBolla(const DataLng& documentId, bool returnsOnly) {
    TGrigliaVuotiDetail rec;
    SqlTable table(&rec, m_pServerDocument->GetUpdatableSqlSession());
    QueryCollected(table, rec, documentId, returnsOnly, std::nullopt);
    return !table.IsEOF();
}

TGrigliaVuotiDetail* CDSalesGrigliaVuoti::FindAutomaticRow(const TGrigliaVuotiDetail& source) {
    const TCalicoreDefault* params = GetParameters();
    const int rows = GetDBTRigheVuoti() ? GetDBTRigheVuoti()->GetSize() : 0;
    for (int i = 0; i < rows; ++i) {
        TGrigliaVuotiDetail* row = GetVuotiDetail(i);
        if (!row || !row->IsAutomatic || !(row->Empty == source.Empty)) continue;
        if (params && params->IsEmptyDivision && row->DocIdRef != source.DocIdRef) continue;
        return row;
    }
    return nullptr;
}

bool CDSalesGrigliaVuoti::IsCarried(const TGrigliaVuotiDetail& source) const {
    const SourceRow key{source.Document_Id, source.DocType.GetValue(), source.Line};
    return std::find(m_CarriedRows.begin(), m_CarriedRows.end(), key) != m_CarriedRows.end();
}

void CDSalesGrigliaVuoti::Carried(const TGrigliaVuotiDetail& source) {
    if (!IsCarried(source))
        m_CarriedRows.push_back({source.Document_Id, source.DocType.GetValue(), source.Line});
}

void CDSalesGrigliaVuoti::RiportaResiInFattura(const DataLng& documentId, bool returnsOnly) {
    if (!VuotiInFattura()) return;
    TGrigliaVuotiDetail rec;
    SqlTable table(&rec, m_pServerDocument->GetUpdatableSqlSession());
    QueryCollected(table, rec, documentId, returnsOnly, true);
    for (; !table.IsEOF(); table.MoveNext()) {
        // A save refused after the carry keeps what it carried: a second try adds nothing.
        if (IsCarried(rec)) continue;
        TGrigliaVuotiDetail* row = FindAutomaticRow(rec);
        if (!row) continue;
        row->ManualReturnedQty = row->ManualReturnedQty + rec.ManualReturnedQty;
        row->ReturnDate = rec.ReturnDate;
        Carried(rec);
    }
}

void CDSalesGrigliaVuoti::RiportaManualiInFattura(const DataLng& documentId, bool returnsOnly) {
    hubparts::DBTRigheVuoti* rows = GetDBTRigheVuoti();
    const erp::TSaleDoc* header = GetHeader();
    if (!rows || !header) return;
    TGrigliaVuotiDetail rec;
    SqlTable table(&rec, m_pServerDocument->GetUpdatableSqlSession());
    QueryCollected(table, rec, documentId, returnsOnly, false);
    for (; !table.IsEOF(); table.MoveNext()) {
        if (IsCarried(rec)) continue;
        auto* row = dynamic_cast<TGrigliaVuotiDetail*>(rows->AddRecord());
        if (!TB_ASSERT(row, "CDSalesGrigliaVuoti::RiportaManualiInFattura")) continue;
        row->DocNo = header->DocNo;
        row->DocType = header->DocumentType;
        row->DocDate = header->DocumentDate;
        row->IsAutomatic = false;
        row->Empty = rec.Empty;
        row->Description = rec.Description;
        row->DeliveredQty = rec.DeliveredQty;
        row->ReturnedQty = rec.ReturnedQty;
        row->ManualDeliveredQty = rec.ManualDeliveredQty;
        row->ManualReturnedQty = rec.ManualReturnedQty;
        row->ReturnDate = rec.ReturnDate;
        row->TotalDeliveredQty = rec.TotalDeliveredQty;
        row->TotalReturnedQty = rec.TotalReturnedQty;
        row->MarketListValue = rec.MarketListValue;
        row->DepositValue = rec.DepositValue;
        row->MarketListTaxAmount = rec.MarketListTaxAmount;
        row->DepositTaxAmount = rec.DepositTaxAmount;
        row->IsOneWay = rec.IsOneWay;
        row->IsDeposit = rec.IsDeposit;
        row->DocIdRef = rec.DocIdRef;
        row->LineRef = rec.LineRef;
        row->SetStorable(true);
        Carried(rec);
    }
}

void CDSalesGrigliaVuoti::RiportaVuotiCollegati() {
    const bool invoice = m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DSaleInvoice));
    const bool creditNote = m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DCreditNote));
    if (!invoice && !creditNote) return;
    for (const SourceDocument& source : DocumentiCollegati()) {
        const DWORD type = source.type.GetValue();
        const bool returnFromCustomer = type == erp::enums::SaleDocReturnFromCustomer;
        if (!returnFromCustomer && !(invoice && type == erp::enums::SaleDocDeliveryNote)) continue;
        if (!VuotiInBolla(source.id, creditNote)) continue;
        RiportaResiInFattura(source.id, creditNote);
        RiportaManualiInFattura(source.id, creditNote);
    }
}

bool CDSalesGrigliaVuoti::ScriviFlagInvoiced() {
    SqlSession* session = m_pServerDocument->GetUpdatableSqlSession();
    for (const SourceRow& key : m_CarriedRows) {
        TGrigliaVuotiDetail rec;
        SqlTable table(&rec, session);
        table.Open(true);
        table.SelectAll();
        table.AddFilterColumn(rec.Document_Id);
        table.AddParam("P1", rec.Document_Id);
        table.AddFilterColumn(rec.DocType);
        table.AddParam("P2", rec.DocType);
        table.AddFilterColumn(rec.Line);
        table.AddParam("P3", rec.Line);
        table.SetParamValue("P1", DataLng(key.documentId));
        table.SetParamValue("P2", DataEnum(key.docType));
        table.SetParamValue("P3", DataInt(key.line));
        table.Query();
        // Taken by another invoice since it was carried here: carrying it twice counts it twice.
        if (table.IsEOF() || rec.Invoiced) {
            m_pServerDocument->GetMessages()->Add(kCarriedElsewhere, CDiagnostic::TYPE_ERROR);
            return false;
        }
        table.Edit();
        rec.Invoiced = true;
        table.Update();
    }
    const bool newInvoice = m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DSaleInvoice)) &&
                            m_pServerDocument->GetFormMode() == CUiDocument::NEW;
    if (!newInvoice) return true;
    for (const SourceDocument& source : DocumentiCollegati())
        if (source.type.GetValue() == erp::enums::SaleDocReturnFromCustomer)
            UpdateFlagInvoiced(source.id);
    return true;
}

bool CDSalesGrigliaVuoti::SetHeaderInvoiced(const DataLng& documentId, bool invoiced) {
    erp::TSaleDoc rec;
    SqlTable table(&rec, m_pServerDocument->GetUpdatableSqlSession());
    table.Open(true);
    table.SelectAll();
    table.AddFilterColumn(rec.SaleDocId);
    table.AddParam("P1", rec.SaleDocId);
    table.SetParamValue("P1", documentId);
    table.Query();
    if (table.IsEOF() || static_cast<bool>(rec.Invoiced) == invoiced) return false;
    table.Edit();
    rec.Invoiced = invoiced;
    table.Update();
    return true;
}

// The host's lines hold no invoiced quantity of their own: the header's flag says it all.
bool CDSalesGrigliaVuoti::UpdateFlagInvoiced(const DataLng& documentId) {
    return SetHeaderInvoiced(documentId, true);
}

bool CDSalesGrigliaVuoti::DeleteFlagInvoiced(const DataLng& documentId) {
    return SetHeaderInvoiced(documentId, false);
}

void CDSalesGrigliaVuoti::ResetInvoiced(const DataLng& documentId, bool returnsOnly) {
    TGrigliaVuotiDetail rec;
    SqlTable table(&rec, m_pServerDocument->GetUpdatableSqlSession());
    try {
        QueryCollected(table, rec, documentId, returnsOnly, std::nullopt);
        for (; !table.IsEOF(); table.MoveNext()) {
            if (!rec.Invoiced) continue;
            table.Edit();
            rec.Invoiced = false;
            table.Update();
        }
    } catch (const SqlException& e) {
        AfxGetApplicationContext()->Log(cwsprintf(
            "CDSalesGrigliaVuoti::DeleteCrossDeferredInvoice failed : %s\n", e.m_strError.c_str()));
    }
}

void CDSalesGrigliaVuoti::DeleteCrossDeferredInvoice() {
    const erp::DSaleDoc* document = GetSaleDoc();
    const bool invoice = m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DSaleInvoice));
    const bool creditNote = m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DCreditNote));
    if (!document || (!invoice && !creditNote)) return;
    const erp::DBTSaleDocCrossReferences* references = document->GetCrossReferencesDBT();
    if (!references) return;
    const bool hasRows = VuotiInFattura();
    for (int i = 0; i < references->GetSize(); ++i) {
        const erp::TCrossReferences* reference = references->GetReference(i);
        if (!reference || reference->OriginDocId.IsEmpty()) continue;
        const bool returnFromCustomer =
            reference->OriginDocType.GetValue() == erp::enums::CrossReferenceReturnFromCustomer;
        if (returnFromCustomer && invoice) DeleteFlagInvoiced(reference->OriginDocId);
        if (hasRows) ResetInvoiced(reference->OriginDocId, creditNote);
    }
}

bool CDSalesGrigliaVuoti::OnOkDelete() {
    if (!CDGrigliaVuoti::OnOkDelete()) return false;
    // Inside the deletion's transaction: a deletion that fails keeps the marks.
    DeleteCrossDeferredInvoice();
    return true;
}

// Import recalculations.

void CDSalesGrigliaVuoti::SetImportSource(const DataLng& documentId, const DataEnum& docType) {
    m_ImportSource = SourceDocument{documentId, docType};
}

std::vector<CDSalesGrigliaVuoti::SourceDocument> CDSalesGrigliaVuoti::ImportSources(
    int kind) const {
    if (m_ImportSource) return {*m_ImportSource};
    DWORD wanted = 0;
    switch (kind) {
        case SEL_FATTURA_IN_NOTA_CREDITO:
            wanted = erp::enums::SaleDocInvoice;
            break;
        case SEL_BOLLA_IN_RESO:
        case SEL_BOLLE_IN_FATTURA:
            wanted = erp::enums::SaleDocDeliveryNote;
            break;
        case SEL_RESI_IN_NOTA_CREDITO:
            wanted = erp::enums::SaleDocReturnFromCustomer;
            break;
        default:
            // The host's lines keep no reference to a sale order: its loader names it.
            return {};
    }
    std::vector<SourceDocument> sources = DocumentiCollegati();
    std::erase_if(sources,
                  [wanted](const SourceDocument& s) { return s.type.GetValue() != wanted; });
    return sources;
}

namespace {
// Rows that go on to an invoice or credit note are marked there, as at the invoicing.
bool MarksSources(int kind) {
    return kind == SEL_BOLLE_IN_FATTURA || kind == SEL_RESI_IN_NOTA_CREDITO;
}
}  // namespace

void CDSalesGrigliaVuoti::RiportaResiDaImportazione(int kind, const DataEnum& sourceType,
                                                    const DataLng& sourceId) {
    TGrigliaVuotiDetail rec;
    SqlTable table(&rec, m_pServerDocument->GetUpdatableSqlSession());
    table.Open(false);
    table.SelectAll();
    table.AddFilterColumn(rec.Document_Id);
    table.AddParam("P1", rec.Document_Id);
    table.AddFilterColumn(rec.IsAutomatic);
    table.AddParam("P2", rec.IsAutomatic);
    table.AddFilterColumn(rec.DocType);
    table.AddParam("P4", rec.DocType);
    table.AddSortColumn(rec.Document_Id);
    table.AddSortColumn(rec.DocType);
    table.AddSortColumn(rec.Empty);
    table.SetParamValue("P1", sourceId);
    table.SetParamValue("P2", DataBool(true));
    table.SetParamValue("P4", sourceType);
    table.Query();
    for (; !table.IsEOF(); table.MoveNext()) {
        if (MarksSources(kind) && (rec.Invoiced || IsCarried(rec))) continue;
        TGrigliaVuotiDetail* row = FindAutomaticRow(rec);
        if (!row) continue;
        if (kind == SEL_FATTURA_IN_NOTA_CREDITO) {
            row->ManualReturnedQty = row->ManualReturnedQty + rec.ManualDeliveredQty;
            row->ManualDeliveredQty = row->ManualDeliveredQty + rec.ManualReturnedQty;
            row->ReturnDate = rec.ReturnDate;
        } else if (kind == SEL_BOLLA_IN_RESO) {
            row->ManualReturnedQty = row->ManualReturnedQty + rec.ManualDeliveredQty;
        } else {
            row->ManualReturnedQty = row->ManualReturnedQty + rec.ManualReturnedQty;
            row->ManualDeliveredQty = row->ManualDeliveredQty + rec.ManualDeliveredQty;
            row->ReturnDate = rec.ReturnDate;
        }
        DoQuantityVuotiChanged(row);
        if (MarksSources(kind)) Carried(rec);
    }
}

void CDSalesGrigliaVuoti::RiportaVuotiManuali(int kind) {
    hubparts::DBTRigheVuoti* rows = GetDBTRigheVuoti();
    const erp::TSaleDoc* header = GetHeader();
    if (!rows || !header) return;
    for (const SourceDocument& source : ImportSources(kind)) {
        RiportaResiDaImportazione(kind, source.type, source.id);
        rows->Reload(false);
        if (rows->GetSize() == 1 && GetVuotiDetail(0)->Empty.IsEmpty()) rows->DeleteRecord(0);
        int line = rows->GetSize();

        TGrigliaVuotiDetail rec;
        SqlTable table(&rec, m_pServerDocument->GetUpdatableSqlSession());
        table.Open(false);
        table.SelectAll();
        table.AddFilterColumn(rec.Document_Id);
        table.AddParam("P22", rec.Document_Id);
        table.AddFilterColumn(rec.DocType);
        table.AddParam("P23", rec.DocType);
        table.AddFilterColumn(rec.IsAutomatic);
        table.AddParam("P24", rec.IsAutomatic);
        table.AddSortColumn(rec.Line);
        table.SetParamValue("P22", source.id);
        table.SetParamValue("P23", source.type);
        table.SetParamValue("P24", DataBool(false));
        table.Query();
        for (; !table.IsEOF(); table.MoveNext()) {
            if (MarksSources(kind) && (rec.Invoiced || IsCarried(rec))) continue;
            auto* row = dynamic_cast<TGrigliaVuotiDetail*>(rows->AddRecord());
            if (!TB_ASSERT(row, "CDSalesGrigliaVuoti::RiportaVuotiManuali")) continue;
            row->IsAutomatic = false;
            row->Document_Id = header->SaleDocId;
            row->Line = ++line;
            row->DocNo = header->DocNo;
            row->Empty = rec.Empty;
            row->Description = rec.Description;
            row->DocType = header->DocumentType;
            row->DocDate = header->DocumentDate;
            row->MarketListValue = rec.MarketListValue;
            row->DepositValue = rec.DepositValue;
            row->MarketListTaxAmount = rec.MarketListTaxAmount;
            row->DepositTaxAmount = rec.DepositTaxAmount;
            row->IsOneWay = rec.IsOneWay;
            row->IsDeposit = rec.IsDeposit;
            if (kind == SEL_FATTURA_IN_NOTA_CREDITO) {
                row->DeliveredQty = rec.ReturnedQty;
                row->ReturnedQty = rec.DeliveredQty;
                row->ManualDeliveredQty = rec.ManualReturnedQty;
                row->ManualReturnedQty = rec.ManualDeliveredQty;
                row->ReturnDate = rec.ReturnDate;
            } else if (kind == SEL_BOLLA_IN_RESO) {
                row->ReturnedQty = rec.DeliveredQty;
                row->ManualReturnedQty = rec.ManualDeliveredQty;
            } else {
                row->DeliveredQty = rec.DeliveredQty;
                row->ReturnedQty = rec.ReturnedQty;
                row->ManualDeliveredQty = rec.ManualDeliveredQty;
                row->ManualReturnedQty = rec.ManualReturnedQty;
                row->ReturnDate = rec.ReturnDate;
            }
            row->TotalDeliveredQty = row->DeliveredQty + row->ManualDeliveredQty;
            row->TotalReturnedQty = row->ReturnedQty + row->ManualReturnedQty;
            row->SetStorable(true);
            if (MarksSources(kind)) Carried(rec);
        }
    }
}

void CDSalesGrigliaVuoti::RicalcoloPerImportazione(int kind, bool matches) {
    if (matches) {
        SeldocumentType = kind;
        RicalcolaAccisa(1);
        BUTTONRicalcolo();
        RiportaVuotiManuali(kind);
        CalcolaTotaliVuoti();
        // What was just carried waits for the save.
        m_bImporting = true;
        OnPrepareAuxData();
        m_bImporting = false;
        if (erp::DSaleDoc* document = GetSaleDoc()) document->UpdateDataView();
    }
    m_ImportSource.reset();
    const TCalicoreDefault* params = GetParameters();
    if (VuotiInFattura() && params && !params->DisableImportMsg)
        AfxTBMessageBox(kEmptiesUpdated, MB_ICONINFORMATION);
}

void CDSalesGrigliaVuoti::RicalcoloPerImportazioneFatture() {
    RicalcoloPerImportazione(SEL_FATTURA_IN_NOTA_CREDITO,
                             m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DCreditNote)));
}

void CDSalesGrigliaVuoti::RicalcoloPerImportazioneOrdine() {
    RicalcoloPerImportazione(SEL_ORDINE, true);
}

void CDSalesGrigliaVuoti::RicalcoloPerReturnCustomer() {
    RicalcoloPerImportazione(SEL_BOLLA_IN_RESO,
                             m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DReturnsFromCustomer)));
}

void CDSalesGrigliaVuoti::RicalcoloPerImportBolle() {
    RicalcoloPerImportazione(SEL_BOLLE_IN_FATTURA,
                             m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DSaleInvoice)));
}

void CDSalesGrigliaVuoti::RicalcoloPerImportazioneRFC() {
    RicalcoloPerImportazione(SEL_RESI_IN_NOTA_CREDITO,
                             m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DCreditNote)));
}

void CDSalesGrigliaVuoti::RicalcoloPerImportazioneFTPOrdine() {
    RicalcolaAccisa(1);
    BUTTONRicalcolo();
    CalcolaTotaliVuoti();
    m_bImporting = true;
    OnPrepareAuxData();
    m_bImporting = false;
    if (erp::DSaleDoc* document = GetSaleDoc()) document->UpdateDataView();
}

}  // namespace hubsaleshooks
