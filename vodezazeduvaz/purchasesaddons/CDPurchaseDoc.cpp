#include "vodezazeduvaz/purchasesaddons/CDPurchaseDoc.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>

#include "erp/core/CPackCountEdit.h"
#include "erp/core/DiscountFormula.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TRCustSupp.h"
#include "erp/inventory/StockYears.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "erp/inventory/TUItemsStorageQty.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TRItems.h"
#include "erp/items/TRItemsComparableUoM.h"
#include "erp/purchases/CDPurchaseDocShipping.h"
#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "erp/purchases/DBillOfLading.h"
#include "erp/purchases/DCreditNotes.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/DPurchaseInvoice.h"
#include "erp/purchases/PurchasesControlIds.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "erp/purchases/TRPurchaseDocDetail.h"
#include "erp/purchases/TRPurchaseOrdDetailsForPosition.h"
#include "qvserver/components/EmptiesLookups.h"
#include "qvserver/components/EntryDocumentFields.h"
#include "qvserver/components/GridLineCalculations.h"
#include "qvserver/components/GridLineKind.h"
#include "qvserver/components/LineQuantities.h"
#include "qvserver/components/PalletsNotice.h"
#include "qvserver/components/PurchaseGridLine.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTBContext.h"
#include "tbges/CTransactionScope.h"
#include "tboledb/SqlReadSnapshot.h"
#include "vodezazeduvaz/dbl/HKLItemPalletsAcq.h"
#include "vodezazeduvaz/dbl/HKLVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/dbl/TPurchaseAddOnItemsGoodsData.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"
#include "vodezazeduvaz/dbl/TPurchaseOrdDetailsAddOn.h"
#include "vodezazeduvaz/dbl/TRAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TRAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TRAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/CAccisaEventMng.h"
#include "vodezazeduvaz/purchasesaddons/CGrigliaVuotiAcqTabDlg.h"
#include "vodezazeduvaz/purchasesaddons/DBTGrigliaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/DBTGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/purchasesaddons/PacksWithoutQuantity.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseExcisePricing.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseGridRebuild.h"
#include "vodezazeduvaz/purchasesaddons/PurchasesGridIds.h"
#include "vodezazeduvaz/purchasesaddons/UpdateMngVuoti.h"

namespace cratespurchaseshooks {

using cratestables::TGrigliaVuotiAcqDetail;
using cratestables::TVodezAzeduvazDefault;
using hubparts::GridLine;
using namespace erp::purchases_ids;

namespace {
constexpr const char* kPurchaseSource = "CDPurchaseDoc";

// The document's lines are of the host's line class itself: the exact type is told at once,
// a class derived from it is searched for as a cast does.
erp::TPurchaseDocDetail* AsPurchaseLine(SqlRecord* record) {
    if (record && typeid(*record) == typeid(erp::TPurchaseDocDetail))
        return static_cast<erp::TPurchaseDocDetail*>(record);
    return dynamic_cast<erp::TPurchaseDocDetail*>(record);
}
constexpr const char* kNoticeFrame =
    "================================================================";

}  // namespace

// The host's line controls: each grid column and its twin on the line's detail form, which the
// stand-in does not show; then the packs columns and the excise columns of the lines.
constexpr UINT kQuantityControls[] = {IDC_PD_QTY,   IDC_PD_UOM,           13259,
                                      13262,        IDC_LINE_NO_OF_PACKS, IDC_LINE_PACKS_UOM,
                                      IDC_PD_PACKS, IDC_PD_PACKS_UOM};
constexpr UINT kValueControls[] = {
    IDC_PD_UNIT_VALUE,  12906,         IDC_PD_DISCOUNT,      12874,
    IDC_PD_TYPE_DETAIL, IDC_PD_TYPE,   IDC_LINE_INLAND_DUTY, IDC_LINE_MARK_STATE,
    IDC_LINE_TRANSPORT, IDC_LINE_CONAI};

IMPLEMENT_DYNCREATE(CDPurchaseDoc, CDGrigliaVuotiAcq)

CDPurchaseDoc::CDPurchaseDoc() {
    CCommandMap& map = BeginMessageMap();
    map.Control(EN_VALUE_CHANGED, IDC_PD_SUPPLIER, [this] { OnSupplierChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_PD_ITEM, [this] { m_Lines.OnItemChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_PD_ITEM_DETAIL, [this] { m_Lines.OnItemChanged(); });
    for (const UINT id : kQuantityControls)
        map.Control(EN_VALUE_CHANGED, id,
                    [this, id] { m_Lines.OnQuantityChanged(id == IDC_PD_QTY); });
    for (const UINT id : kValueControls)
        map.Control(EN_VALUE_CHANGED, id, [this] { m_Lines.OnUnitValueChanged(); });
    MapGridRowControls(map);
    MapMovementCommands(map);
    map.Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_ACQ, [this] { m_Lines.OnCodicePedanaChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_NO_ACQ, [this] { m_Lines.OnNrPedaneChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_AUTO_ACQ,
                 [this] { m_Lines.OnPedaneAutoChanged(); })
        .Control(BEN_ROW_CHANGED, IDC_PD_LINES, [this] { OnLinesRowChanged(); })
        .Control(BEN_ROW_CHANGED, IDC_GRIGLIA_VUOTI_ACQ, [this] { OnGridRowChanged(); })
        .Command(ID_IMPORT_ACQ_MESSAGE, [this] { OnImportMessage(); })
        .Command(ID_RICALCOLO_ORDINE, [this] { RicalcoloPerImportazioneOrdine(); })
        .Command(ID_RICALCOLO_BOLLE, [this] { RicalcoloPerImportazioneBolle(); })
        .Command(ID_RICALCOLO_FATTURE_ACQ, [this] { RicalcoloPerImportazioneFattureAcq(); })
        .Command(ID_RICALCOLO_EVASIONE_MULTIPLA, [this] { RicalcoloPerEvasioneMultipla(); });
}

CDPurchaseDoc::~CDPurchaseDoc() = default;

// Host document.

erp::DPurchaseDoc* CDPurchaseDoc::GetPurchaseDoc() const {
    // Asked several times on every edit of a line.
    if (m_pCastFrom != m_pServerDocument || !m_pCastFrom) {
        m_pCastFrom = m_pServerDocument;
        m_pPurchaseDoc = dynamic_cast<erp::DPurchaseDoc*>(m_pServerDocument);
    }
    return m_pPurchaseDoc;
}

erp::TPurchaseDoc* CDPurchaseDoc::GetHeader() const {
    const erp::DPurchaseDoc* document = GetPurchaseDoc();
    return document ? document->GetHeader() : nullptr;
}

DataStr CDPurchaseDoc::RitornaSupplier() {
    const erp::TPurchaseDoc* header = GetHeader();
    return header ? header->Supplier : DataStr();
}

DataLng CDPurchaseDoc::RitornaDocument_Id() {
    const erp::TPurchaseDoc* header = GetHeader();
    return header ? header->PurchaseDocId : DataLng();
}

DataEnum CDPurchaseDoc::RitornaDocType() {
    const erp::DPurchaseDoc* document = GetPurchaseDoc();
    return document ? DataEnum(document->GetDocumentType()) : DataEnum();
}

DataDate CDPurchaseDoc::RitornaDocDate() {
    const erp::TPurchaseDoc* header = GetHeader();
    return header ? header->DocumentDate : DataDate();
}

DataStr CDPurchaseDoc::RitornaDocNumber() {
    const erp::TPurchaseDoc* header = GetHeader();
    return header ? header->DocNo : DataStr();
}

void CDPurchaseDoc::FillEntryFromDocument(erp::TInventoryEntries& entry,
                                          const erp::TInventoryReasons& reason) {
    const erp::TPurchaseDoc* header = GetHeader();
    if (!header) return CDGrigliaVuotiAcq::FillEntryFromDocument(entry, reason);
    // The containers move on the day the document's goods are posted.
    entry.PostingDate = header->PostingDate.IsEmpty() ? header->DocumentDate : header->PostingDate;
    entry.DocumentDate = header->DocumentDate;
    entry.ExtRefNo = header->LogNo;
    hubparts::CopyEntryDocumentFields(entry, *header, reason);
}

bool CDPurchaseDoc::SourceOf(SeldocumentType kind, DataLng& id, DataEnum& type) {
    const erp::DPurchaseDoc* document = GetPurchaseDoc();
    if (!document || !document->GetLoadedDocument().IsSet()) return false;
    const erp::LoadedPurchaseDocument& loaded = document->GetLoadedDocument();
    switch (kind) {
        case SelImportazioneBolle:
        case SelImportazioneFattureAcq:
            type = loaded.type;
            break;
        case SelImportazioneOrdine:
            type = DataEnum(VUOTI_ACQ_DOCTYPE_PURCHASE_ORDER);
            break;
        default:
            return false;
    }
    id = loaded.id;
    return true;
}

bool CDPurchaseDoc::CurrentLine(GridLine& line) const {
    const erp::DPurchaseDoc* document = GetPurchaseDoc();
    const erp::DBTPurchaseDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    erp::TPurchaseDocDetail* current = lines ? AsPurchaseLine(lines->GetCurrentRow()) : nullptr;
    if (!current) return false;
    line = hubparts::MakePurchaseGridLine(*current);
    return true;
}

// The deposit lines and the intra-EU duty line a save adds take their values from the grid's
// deposits and the duty due at every save (and go when none is due): what a person typed on
// one could not stay, so it is refused when typed, naming the line, rather than lost without a
// word at the next save.
bool CDPurchaseDoc::OnValueTyped(CParsedCtrl* control, DataObj* value) {
    if (!CDGrigliaVuotiAcq::OnValueTyped(control, value) || RefusesOnAddedLine(value)) return false;
    m_Lines.NoteTypedValue(value);
    return true;
}

bool CDPurchaseDoc::RefusesOnAddedLine(const DataObj* value) {
    const erp::DPurchaseDoc* document = GetPurchaseDoc();
    const erp::DBTPurchaseDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    const erp::TPurchaseDocDetail* current =
        lines ? AsPurchaseLine(lines->GetCurrentRow()) : nullptr;
    if (!current || !value) return false;
    const auto& columns = current->GetColumns();
    const auto column = std::find_if(columns.begin(), columns.end(),
                                     [value](const auto& c) { return c.obj == value; });
    if (column == columns.end()) return false;
    const auto* added = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(current);
    if (!added ||
        static_cast<int>(added->SaveAdded) == cratestables::TPurchaseDocDetailAddOn::kNotAdded)
        return false;
    if (m_pServerDocument)
        m_pServerDocument->GetMessages()->Add(
            column->name + ": " + kSaveAddedLineTyped +
                std::to_string(static_cast<int>(current->Line)) +
                (current->Item.IsEmpty() ? std::string() : " (" + current->Item.GetString() + ")"),
            CDiagnostic::TYPE_ERROR);
    return true;
}

// Attach, tab and columns.

bool CDPurchaseDoc::OnAttachData() {
    const bool attached = CDGrigliaVuotiAcq::OnAttachData();
    Attach(new CAccisaEventMng(this));
    if (GetHeader() && !IsOpenedByInvoice()) AttachPostings();
    return attached;
}

bool CDPurchaseDoc::OnPrepareAuxData() {
    const bool prepared = CDGrigliaVuotiAcq::OnPrepareAuxData();
    m_Supplier = RitornaSupplier();
    if (GetHKLVodezAzeduvaz()) GetHKLVodezAzeduvaz()->SetSupplier(m_Supplier);
    return prepared;
}

void CDPurchaseDoc::Customize() {
    AddTabDialog(IDD_GRIGLIA_VUOTI_ACQ, RUNTIME_CLASS(CGrigliaVuotiAcqTabDlg),
                 "CPurchaseDocTabManager", -1, IDD_PD_OTHER_TAB);
}

void CDPurchaseDoc::CustomizeBodyEdit(CBodyEdit* bodyEdit) {
    const erp::DPurchaseDoc* document = GetPurchaseDoc();
    const erp::DBTPurchaseDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!bodyEdit || !lines) return;
    const bool invoiceOrCredit = document->IsKindOf(RUNTIME_CLASS(erp::DPurchaseInvoice)) ||
                                 document->IsKindOf(RUNTIME_CLASS(erp::DCreditNotes));
    if (invoiceOrCredit && EqualNoCase(bodyEdit->GetBodyName(), "CPurchaseDocDetailBodyEdit")) {
        erp::TPurchaseDocDetail* line = lines->GetPrototype();
        bodyEdit->AddColumn("PacksUoM", SourceStrings::Load(kPurchaseSource, "UM Colli"), 2,
                            IDC_LINE_PACKS_UOM, &line->PacksUoM, RUNTIME_CLASS(CStrEdit));
        // The host keeps the packs as a quantity: a whole number is typed all the same.
        bodyEdit->AddColumn("NoOfPacks", SourceStrings::Load(kPurchaseSource, "Nr.Colli"), 0,
                            IDC_LINE_NO_OF_PACKS, &line->Packs, RUNTIME_CLASS(erp::CPackCountEdit));
        AddNewColumn(bodyEdit);
        return;
    }
    if (document->IsKindOf(RUNTIME_CLASS(erp::DBillOfLading)) &&
        EqualNoCase(bodyEdit->GetBodyName(), "CBoLDetailBodyEdit"))
        AddNewColumn(bodyEdit);
}

void CDPurchaseDoc::AddNewColumn(CBodyEdit* bodyEdit) {
    const erp::DPurchaseDoc* document = GetPurchaseDoc();
    const erp::DBTPurchaseDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (lines)
        AddColonneRiga(bodyEdit,
                       AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(lines->GetPrototype()),
                       kPurchaseSource);
}

// A document summarised into an invoice keeps its grid and its totals as they are.
void CDPurchaseDoc::OnDisableControlsForEdit() {
    const erp::TPurchaseDoc* header = GetHeader();
    const bool summarised = header && header->Invoiced;
    if (cratestables::TGrigliaVuotiAcq* gridHeader = GetGrigliaVuotiAcq())
        for (DataObj* total : {static_cast<DataObj*>(&gridHeader->DepositTotAmount),
                               static_cast<DataObj*>(&gridHeader->BeDepositTotAmount),
                               static_cast<DataObj*>(&gridHeader->MarketListTotAmount)})
            total->SetReadOnly(summarised);
    if (GetDBTRighe()) GetDBTRighe()->SetReadOnly(summarised);
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

// Rebuild.

bool CDPurchaseDoc::GeneraRigheVuoti() {
    return RebuildAfterLine(nullptr);
}

bool CDPurchaseDoc::RebuildAfterLine(SqlRecord* edited) {
    erp::DPurchaseDoc* document = GetPurchaseDoc();
    const erp::TPurchaseDoc* header = GetHeader();
    const TVodezAzeduvazDefault* params = GetParameters();
    if (!document || !header || !params || !GetDBTRighe()) return false;
    if (!CanDoRigheVuoti(header->Invoiced ? 1 : 0)) return false;
    erp::DBTPurchaseDocDetail* lines = document->GetLinesDBT();
    if (!lines) return false;
    lines->Reload(false);
    const auto lineOf = [](SqlRecord* record, GridLine& line) {
        erp::TPurchaseDocDetail* detail = AsPurchaseLine(record);
        if (!detail) return false;
        line = hubparts::MakePurchaseGridLine(*detail);
        return true;
    };
    // An edit that changed nothing any line brings (a line added without an item, a value
    // typed again) reads nothing and writes nothing.
    if (edited && Rebuild().IsUpToDate(*lines, lineOf, header->Supplier, edited)) {
        CalcolaTotaliVuoti();
        return true;
    }
    // The look-ups of every line on one snapshot, outside a transaction too.
    const SqlReadSnapshot snapshot(m_pServerDocument->GetTBContext()->GetConnection());
    RebuildThroughLedger(*lines, lineOf, header->Supplier, edited, edited == nullptr);
    return true;
}

void CDPurchaseDoc::RicalcoloVuoti() {
    DoSupplierChanged();
    m_bRigheGenerate = GeneraRigheVuoti();
    if (m_bRigheGenerate) CalcolaTotaliVuoti();
}

// The line left may have changed without a handler of ours (its unit typed): it is worked out
// again, with the lines added since; the first change of row works out every line.
void CDPurchaseDoc::OnLinesRowChanged() {
    TypedItem().Left();
    SqlRecord* left = m_pLineLeft;
    const erp::DPurchaseDoc* document = GetPurchaseDoc();
    erp::DBTPurchaseDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    m_pLineLeft = lines ? lines->GetCurrentRow() : nullptr;
    DoSupplierChanged();
    m_bRigheGenerate = RebuildAfterLine(left);
    if (m_bRigheGenerate) CalcolaTotaliVuoti();
}

bool CDPurchaseDoc::MovesStock() {
    const erp::DPurchaseDoc* document = GetPurchaseDoc();
    return document && document->IsInventoryToBeDone();
}

bool CDPurchaseDoc::IsHeaderReady() {
    const erp::TPurchaseDoc* header = GetHeader();
    return header && header->Confirmed;
}

bool CDPurchaseDoc::IsDocumentReady() {
    const erp::DPurchaseDoc* document = GetPurchaseDoc();
    return document && document->IsConfirming();
}

// Containers to post, on a document that moves the stock or whose goods stand posted.
bool CDPurchaseDoc::AlmenoUnVuoto() {
    if (!m_bGridOfSave) m_bRigheGenerate = GeneraRigheVuoti();
    if (GetRowCount() == 0) return false;
    if (MovesStock()) return true;
    const erp::TPurchaseDoc* header = GetHeader();
    return header && header->PostedToInventory;
}

// The save.

// The grid the save's operations have just built is the one stored: the steps below change
// prices and deposit lines, which move no container.
bool CDPurchaseDoc::OnBeforeOkTransaction() {
    m_bExciseOfSave = false;
    if (!m_bGridOfSave) m_bRigheGenerate = GeneraRigheVuoti();
    GridOfSaveBuilt();
    // The rows typed by hand follow the document's supplier: one it does not keep their
    // container is refused, naming the row, as typing it is.
    if (m_bRigheGenerate && m_pServerDocument)
        if (const cratestables::TGrigliaVuotiAcqDetail* row =
                Rebuild().ForeignManualRow(RitornaSupplier())) {
            m_pServerDocument->GetMessages()->Add(std::string(kForeignManualRow) +
                                                      row->Empty.GetString() + " (" +
                                                      RitornaSupplier().GetString() + ")",
                                                  CDiagnostic::TYPE_ERROR);
            return false;
        }
    // As a note's save: the lines take their items' excise as it stands, but what a person typed.
    m_Lines.ReloadItemExcise();
    // The host has just taken every line's amount again from its unit value: the excise goes
    // back into the amounts here, on every purchase document, whoever else prices the lines.
    m_Lines.RicalcolaAccisa(false);
    m_bExciseOfSave = true;
    const cratestables::TVodezAzeduvazDefault* params = GetParameters();
    // The deposit lines the last save added go when none are due now, whatever the parameters
    // say; those still due are brought up to date in place.
    const bool takenBack = !m_Deposits.IsDepositSave() && m_Deposits.TakeBackDepositLines();
    if (m_Deposits.IsDepositSave() && m_Deposits.AggiungiCauzioni()) {
        m_Deposits.RicalcolaScadenze();
        if (params && params->CalcDepositStamps &&
            static_cast<DWORD>(RitornaDocType()) == erp::enums::PurchaseDocInvoice) {
            m_Deposits.AggiungiBolloCauzioni();
            m_Deposits.RicalcolaScadenze();
        } else if (m_Deposits.TakeBackStamp()) {
            m_Deposits.RicalcolaScadenze();
        }
    } else if (m_Deposits.TakeBackStamp() || takenBack) {
        // Deposits or their stamp charge switched off since: what the last save added goes.
        m_Deposits.RicalcolaScadenze();
    }
    ControlloMagazzinoVuoti();
    if (m_pServerDocument)
        PacksWithoutQuantity::Warn(Lines(), params, *m_pServerDocument->GetMessages());
    CheckTabbedActive();
    // As warnings: the notices of a saved document would go with the return to browse mode. An
    // invoice that opened the document to summarise it knows already.
    if (!m_bRigheGenerate && m_pServerDocument && !IsOpenedByInvoice())
        for (const char* text : {kNoticeFrame, kSummarisedNotice, kGridKeptNotice, kNoticeFrame})
            m_pServerDocument->GetMessages()->Add(text, CDiagnostic::TYPE_WARNING);
    return CDGrigliaVuotiAcq::OnBeforeOkTransaction();
}

bool CDPurchaseDoc::OnOkTransaction() {
    m_bExciseOfSave = false;
    CheckTabbedActive();
    // The save readies the document, so its number stays and the postings report to it.
    if (erp::TPurchaseDoc* header = GetHeader())
        PostingsInSave(IsHeaderReady() || IsDocumentReady(), header->DocNo);
    m_Deposits.DepositInTurnover();
    m_Lines.RecordExciseActs();
    return CDGrigliaVuotiAcq::OnOkTransaction();
}

bool CDPurchaseDoc::OnOkDelete() {
    // Inside the deletion's transaction: what was typed on the lines goes with them.
    m_Lines.ForgetExciseActs();
    return CDGrigliaVuotiAcq::OnOkDelete();
}

bool CDPurchaseDoc::ControlloMagazzinoVuoti() {
    if (!m_pServerDocument) return true;
    const DataEnum type(erp::enums::SpecificatorSupplier);
    const DataStr supplier = RitornaSupplier();
    for (int i = 0; i < GetRowCount(); ++i) {
        const cratestables::TGrigliaVuotiAcqDetail* row = GetGrigliaVuotiAcqDetail(i);
        if (!row || row->Empty.IsEmpty()) continue;
        erp::TUItemsStorageQty stock(m_pServerDocument);
        if (stock.FindRecord(m_FiscalYear, m_FiscalPeriod, row->Empty, m_EmptyStorage, type,
                             supplier, true) != TableReader::NOT_FOUND)
            continue;
        // Made with what the periods before it carry: an empty row in a year not yet opened
        // would hide the balance the year before closes with. One that would hold nothing is
        // not made.
        erp::TItemsStorageQty key;
        key.Item = row->Empty;
        key.Storage = m_EmptyStorage;
        key.SpecificatorType = type;
        key.Specificator = supplier;
        erp::StockYears(m_pServerDocument)
            .StartCarried(*stock.GetRecord(), key, m_FiscalYear, m_FiscalPeriod);
        if (!stock.Store()) return false;
    }
    return true;
}

bool CDPurchaseDoc::IsOpenedByInvoice() const {
    const CDocInvocationInfo* invocation =
        m_pServerDocument ? m_pServerDocument->GetDocInvocationInfo() : nullptr;
    const CAbstractFormDoc* caller = invocation ? invocation->GetCallerDocument() : nullptr;
    return caller && caller->IsKindOf(RUNTIME_CLASS(erp::DPurchaseInvoice));
}

std::optional<bool> CDPurchaseDoc::ExciseOfSave(const DataStr& item) const {
    if (!m_bExciseOfSave) return std::nullopt;
    return Pricing().ExciseOfLastPass(item);
}

void CDPurchaseDoc::OnGoInBrowseMode() {
    m_bExciseOfSave = false;
    m_Lines.ExciseActsDone();
    CDGrigliaVuotiAcq::OnGoInBrowseMode();
    CheckTabbedActive();
}

// Back on the lines when the document leaves the empties tab behind.
void CDPurchaseDoc::CheckTabbedActive() {
    if (!m_pServerDocument || m_pServerDocument->IsInUnattendedMode()) return;
    CAbstractFormView* view = m_pServerDocument->GetFirstView();
    auto* tabs = view ? dynamic_cast<CTabManager*>(view->FindControl(IDC_PD_TAB_MANAGER)) : nullptr;
    CTabDialog* active = tabs ? tabs->GetActiveDlg() : nullptr;
    if (active && active->IsKindOf(RUNTIME_CLASS(CGrigliaVuotiAcqTabDlg)))
        tabs->Activate(IDD_PD_LINES_TAB);
}

// The document's side of the line calculations.

std::vector<GridLine> CDPurchaseDoc::Lines() {
    std::vector<GridLine> all;
    erp::DPurchaseDoc* document = GetPurchaseDoc();
    erp::DBTPurchaseDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!lines) return all;
    lines->Reload(false);
    for (int i = 0; i < lines->GetSize(); ++i)
        if (erp::TPurchaseDocDetail* record = lines->GetLine(i))
            all.push_back(hubparts::MakePurchaseGridLine(*record));
    return all;
}

void CDPurchaseDoc::RecalculateLine(GridLine& line) {
    erp::DPurchaseDoc* document = GetPurchaseDoc();
    if (!document) return;
    document->CalculateValues(line.record);
    document->InvalidateCalculations(0);
    document->UpdateCalculations(0);
}

// A goods line's weights follow its new quantity, and the document's goods totals with it.
void CDPurchaseDoc::UpdateWeights(GridLine& line) {
    erp::DPurchaseDoc* document = GetPurchaseDoc();
    auto* shipping = document ? dynamic_cast<erp::CDPurchaseDocShipping*>(document->GetClientDoc(
                                    RUNTIME_CLASS(erp::CDPurchaseDocShipping)))
                              : nullptr;
    auto* record = dynamic_cast<erp::TPurchaseDocDetail*>(line.record);
    if (!shipping || !record) return;
    shipping->CalculatePesiVolumi(*record);
    shipping->CalculateTotalsGoods();
}

// A goods line is counted in the packs of the item's goods data, read once an item.
void CDPurchaseDoc::PrepareLine(GridLine& line) {
    const hubparts::EmptiesLookups::Goods& goods = MasterData().FindGoods(*line.item);
    if (goods.found && line.packsUoM->IsEmpty()) *line.packsUoM = goods.packsUoM;
}

DataStr CDPurchaseDoc::LineSupplier(const GridLine& line) {
    const erp::TPurchaseDocDetail* record = AsPurchaseLine(line.record);
    return record ? record->Supplier : DataStr();
}

DataStr CDPurchaseDoc::PalletSupplier(const GridLine& line) {
    const DataStr supplier = LineSupplier(line);
    return supplier.IsEmpty() ? RitornaSupplier() : supplier;
}

// Nothing from a source that is gone or carries no excise columns.
void CDPurchaseDoc::CopyExciseFromSource(GridLine& line, hubparts::GridLineExtras& extras) {
    auto* record = dynamic_cast<erp::TPurchaseDocDetail*>(line.record);
    if (!record) return;
    const cratestables::TPurchaseLineAddOn* from = nullptr;
    erp::TRPurchaseDocDetail documentLine(m_pServerDocument);
    erp::TRPurchaseOrdDetailsForPosition orderLine(m_pServerDocument);
    const bool fromInvoice = !record->SourceInvoiceId.IsEmpty();
    if (fromInvoice || !record->SourceDocId.IsEmpty()) {
        if (documentLine.FindRecord(fromInvoice ? record->SourceInvoiceId : record->SourceDocId,
                                    fromInvoice ? record->SourceInvoiceLine : record->SourceLine) ==
            TableReader::FOUND)
            from = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(documentLine.GetRecord());
    } else if (!record->SourceOrderId.IsEmpty()) {
        if (orderLine.FindRecord(record->SourceOrderId, record->SourcePosition) ==
            TableReader::FOUND)
            from = AddOnFieldsOf<cratestables::TPurchaseOrdDetailsAddOn>(orderLine.GetRecord());
    }
    if (!from) return;
    *extras.inlandDuty = from->InlandDuty;
    *extras.markState = from->MarkState;
    *extras.conai = from->Conai;
    *extras.transport = from->Transport;
}

// Named events.

void CDPurchaseDoc::OnCalculateCustomAccisa(erp::TPurchaseDocDetail* record) {
    if (!record) return;
    GridLine line = hubparts::MakePurchaseGridLine(*record);
    DoUnitValue(line);
}

void CDPurchaseDoc::OnCaricaDatiAccisa(erp::TPurchaseDocDetail* record) {
    if (!record) return;
    GridLine line = hubparts::MakePurchaseGridLine(*record);
    CaricaDatiAccisa(line);
}

void CDPurchaseDoc::OnPurchasePrice(erp::TPurchaseDocDetail* record) {
    auto* addOn = record ? AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(record) : nullptr;
    if (addOn) record->UnitValue = addOn->PurchasePrice;
}

// Handlers.

void CDPurchaseDoc::OnSupplierChanged() {
    m_Supplier = RitornaSupplier();
    DoSupplierChanged();
}

}  // namespace cratespurchaseshooks
