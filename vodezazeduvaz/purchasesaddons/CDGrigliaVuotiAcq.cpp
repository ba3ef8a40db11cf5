#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"

#include <initializer_list>
#include "erp/core/DiscountFormula.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TRCustSupp.h"
#include "erp/inventory/ADMTransactionsInventoryObj.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/items/TRItems.h"
#include "erp/items/TRItemsComparableUoM.h"
#include "erp/items/TRItemsGoodsData.h"
#include "erp/purchases/DCreditNotes.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/sales/CInvoiceDoc.h"
#include "qvserver/components/EmptiesGridRows.h"
#include "qvserver/components/EmptiesLedger.h"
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
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/HKLItemPalletsAcq.h"
#include "vodezazeduvaz/dbl/HKLVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvazRighe.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/dbl/TPurchaseAddOnItemsGoodsData.h"
#include "vodezazeduvaz/dbl/TPurchaseLineAddOn.h"
#include "vodezazeduvaz/dbl/TRAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TRAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TRAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/dbl/TRDistinteVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TRVodezAzeduvazDefault.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/ComparableContainerReader.h"
#include "vodezazeduvaz/purchasesaddons/DBTGrigliaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/DBTGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/purchasesaddons/ItemBaseUnitReader.h"
#include "vodezazeduvaz/purchasesaddons/PurchasesGridIds.h"
#include "vodezazeduvaz/purchasesaddons/RegistrazioneMagazzinoVuoti.h"

namespace cratespurchaseshooks {

using cratestables::TAnagraficaVuotiAcq;
using cratestables::TGrigliaVuotiAcq;
using cratestables::TGrigliaVuotiAcqDetail;
using cratestables::TVodezAzeduvazDefault;
using hubparts::GridLine;
using hubparts::VuotiManualiArrayElem;

namespace {
constexpr const char* kPurchaseRebuildGuard =
    "Per una corretta gestione della Griglia Vuoti eseguire la procedura di Ricostruzione "
    "Vuoti.\nCalicore Server - Servizi - Ricostruzione Vuoti";
}  // namespace

IMPLEMENT_DYNAMIC(CDGrigliaVuotiAcq, CClientDoc)

CDGrigliaVuotiAcq::CDGrigliaVuotiAcq() {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
}

// The table before its record; the data blocks and lookups belong to the host document.
CDGrigliaVuotiAcq::~CDGrigliaVuotiAcq() {
    m_pTableDistinte.reset();
    m_pRecDistinte.reset();
}

namespace {
template <class Reader>
Reader& ReaderOf(std::unique_ptr<Reader>& reader, CAbstractFormDoc* document) {
    if (!reader) reader = std::make_unique<Reader>(document);
    return *reader;
}
}  // namespace

cratestables::TRAnagraficaVuotiAcq& CDGrigliaVuotiAcq::ReaderVuoti() {
    return ReaderOf(m_pReaderVuoti, m_pServerDocument);
}

cratestables::TRDistinteVodezAzeduvaz& CDGrigliaVuotiAcq::ReaderDistinte() {
    return ReaderOf(m_pReaderDistinte, m_pServerDocument);
}

cratestables::TRAssociazioneVuotiAcq& CDGrigliaVuotiAcq::ReaderAssociazioni() {
    return ReaderOf(m_pReaderAssociazioni, m_pServerDocument);
}

cratestables::TRAccisaArticolo& CDGrigliaVuotiAcq::ReaderAccisa() {
    return ReaderOf(m_pReaderAccisa, m_pServerDocument);
}

erp::TRItems& CDGrigliaVuotiAcq::ReaderItems() {
    return ReaderOf(m_pReaderItems, m_pServerDocument);
}

erp::TRItemsComparableUoM& CDGrigliaVuotiAcq::ReaderUnits() {
    return ReaderOf(m_pReaderUnits, m_pServerDocument);
}

// Accessors.

TGrigliaVuotiAcq* CDGrigliaVuotiAcq::GetGrigliaVuotiAcq() const {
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
    return m_pDefaults ? m_pDefaults->GetRecord() : nullptr;
}

TGrigliaVuotiAcqDetail* CDGrigliaVuotiAcq::GetCurrentRow() const {
    return m_pDBTRighe ? dynamic_cast<TGrigliaVuotiAcqDetail*>(m_pDBTRighe->GetCurrentRow())
                       : nullptr;
}

void CDGrigliaVuotiAcq::OnCodiceVuotiChanged() {
    TGrigliaVuotiAcqDetail* row = GetCurrentRow();
    if (!row) return;
    m_Supplier = RitornaSupplier();
    row->Supplier = m_Supplier;
    DoVuotoChanged(row);
    CalcolaTotaliVuoti();
}

void CDGrigliaVuotiAcq::OnGridRowChanged() {
    m_Supplier = RitornaSupplier();
    if (GetHKLVodezAzeduvaz()) GetHKLVodezAzeduvaz()->SetSupplier(m_Supplier);
    OnLineVuotiChanged();
}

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
    hubparts::SetGeneratedReadOnly(row, readOnly);
}

// Document events.

bool CDGrigliaVuotiAcq::OnAttachData() {
    CAbstractFormDoc* document = m_pServerDocument;
    m_pRecDistinte = std::make_unique<cratestables::TDistinteVodezAzeduvazRighe>(true);
    m_pTableDistinte = std::make_unique<SqlTable>(
        m_pRecDistinte.get(), document ? document->GetUpdatableSqlSession() : nullptr);
    m_pDBTTesta = new DBTGrigliaVuotiAcq(document);
    m_pDBTRighe = new DBTGrigliaVuotiAcqDetail(document);

    m_pDefaults = std::make_unique<cratestables::TRVodezAzeduvazDefault>(document);
    m_pDefaults->FindRecord();
    if (!IsRicostruzioneDone()) ShowRebuildGuard(false);

    const CompanyInfo* company = AfxGetCompanyInfo();
    m_FiscalYear = company->GetFiscalYearNo();
    m_FiscalPeriod = company->GetFiscalPeriodNo(AfxGetApplicationDate());
    m_EmptyStorage = GetParameters()->EmptyStorage;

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
    AttachDBTSlave(m_pDBTTesta);
    return true;
}

void CDGrigliaVuotiAcq::ReloadRows() {
    if (m_pDBTRighe && m_pDBTRighe->GetMaster()) m_pDBTRighe->Reload(false);
}

bool CDGrigliaVuotiAcq::OnValueTyped(CParsedCtrl*, DataObj* value) {
    hubparts::GridLine line;
    return !CurrentLine(line) ||
           hubparts::LineQuantities(m_pServerDocument).TakesTypedPallets(line, value);
}

bool CDGrigliaVuotiAcq::OnPrepareAuxData() {
    ForgetLedger();
    ReloadRows();
    TVodezAzeduvazDefault* params = GetParameters();
    TGrigliaVuotiAcq* header = GetGrigliaVuotiAcq();
    if (!params || !TB_ASSERT(header, "CDGrigliaVuotiAcq::OnPrepareAuxData")) return true;
    if (m_pServerDocument && m_pServerDocument->GetFormMode() == CUiDocument::NEW) {
        header->DeliveryReason = params->DeliveryReason;
        header->ReturnReason = params->ReturnReason;
        header->OneWayReason = params->OneWayReason;
    }
    header->l_ContextDelivery = params->ContextDelivery && !header->DeliveryReason.IsEmpty();
    // Set only from the lines, just before the postings.
    header->l_ContextOneWay = false;
    header->l_ContextReturn = params->ContextReturn && !header->ReturnReason.IsEmpty();
    if (m_pServerDocument && m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DCreditNotes))) {
        header->l_ContextDelivery = false;
        header->l_ContextDelivery.SetAlwaysReadOnly(true);
        header->l_ContextOneWay = false;
    }
    m_pHKLCausaleConsegna->FindRecord(&header->DeliveryReason, false, false, false);
    m_pHKLCausaleReso->FindRecord(&header->ReturnReason, false, false, false);
    return true;
}

bool CDGrigliaVuotiAcq::IsRicostruzioneDone() {
    hubtables::TRCalicoreDefault core(m_pServerDocument);
    core.FindRecord();
    return core.GetRecord() && core.GetRecord()->RicostruzioneVuoti;
}

void CDGrigliaVuotiAcq::ShowRebuildGuard(bool refusingSave) {
    CAbstractFormDoc* document = m_pServerDocument;
    // Nobody could answer a box: the caller reads the list.
    if (!document || document->IsInUnattendedMode()) {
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
    m_DueMark.reset();
    if (IsRicostruzioneDone()) return true;
    ShowRebuildGuard(true);
    return false;
}

void CDGrigliaVuotiAcq::GridOfSaveBuilt() {
    m_bGridOfSave = true;
    // A refused save builds the grid again on the next attempt: the lines may change meanwhile.
    if (SqlConnection* connection =
            m_pServerDocument ? m_pServerDocument->GetTBContext()->GetConnection() : nullptr)
        connection->OnRollback([this] { ForgetGridOfSave(); });
}

void CDGrigliaVuotiAcq::OnGoInBrowseMode() {
    ForgetGridOfSave();
    if (!m_pServerDocument) return;
    CDiagnostic* messages = m_pServerDocument->GetMessages();
    if (messages->HintFound()) messages->ClearMessages(false);
}

void CDGrigliaVuotiAcq::DoSupplierChanged() {
    if (m_pHKLVuoti) m_pHKLVuoti->SetSupplier(m_Supplier);
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

void CDGrigliaVuotiAcq::OnLineVuotiChanged() {
    if (TGrigliaVuotiAcqDetail* row = GetCurrentRow())
        SetGeneratedReadOnly(*row, !row->Empty.IsEmpty() && row->IsAutomatic);
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

// The posted movements.

void CDGrigliaVuotiAcq::OnOpenMovMagConsegnaVuoti() {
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
    if (!entries) return;
    entries->GetHeader()->EntryId = entryId;
    entries->ADMFetchDocument();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

// The postings' questions.

bool CDGrigliaVuotiAcq::HasQuantity(bool delivered) const {
    for (int i = 0; i < GetRowCount(); ++i) {
        const TGrigliaVuotiAcqDetail* row = GetGrigliaVuotiAcqDetail(i);
        if (!row || row->IsOneWay) continue;
        if (!(delivered ? row->TotalDeliveredQty : row->TotalReturnedQty).IsEmpty()) return true;
    }
    return false;
}

void CDGrigliaVuotiAcq::FillEntryFromDocument(erp::TInventoryEntries& entry,
                                              const erp::TInventoryReasons& /*reason*/) {
    entry.PostingDate = RitornaDocDate();
    entry.DocumentDate = entry.PostingDate;
}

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
    bool anyOneWay = false;
    bool allOneWay = true;
    for (int i = 0; i < GetRowCount(); ++i) {
        const TGrigliaVuotiAcqDetail* row = GetGrigliaVuotiAcqDetail(i);
        if (!row) continue;
        anyOneWay = anyOneWay || row->IsOneWay;
        allOneWay = allOneWay && row->IsOneWay;
    }
    header->l_ContextOneWay = anyOneWay;
    if (allOneWay) header->l_ContextDelivery = false;
    if (!params->ContextOneWay) header->l_ContextOneWay = false;
    return header->l_ContextOneWay;
}

// The extra columns of a document's lines: packs and pallets, net goods, excise and the price
// with excise, under the titles of `source`.
void CDGrigliaVuotiAcq::AddLineColumns(CBodyEdit* bodyEdit, const hubparts::GridLineExtras& extras,
                                       const char* source) {
    const TVodezAzeduvazDefault* params = GetParameters();
    if (!bodyEdit || !params || !extras.priceWithExcise) return;
    const auto add = [bodyEdit, source](const char* name, const char* title, UINT id,
                                        DataObj& column, const CRuntimeClass* control) {
        return bodyEdit->AddColumn(name, SourceStrings::Load(source, title), 0, id, &column,
                                   control, nullptr, 0xFFFF);
    };
    add("NrColliAuto", "C.A.", IDC_LINE_PACKS_AUTO, *extras.packsAuto, RUNTIME_CLASS(CBoolButton));
    if (params->PalletManagement) {
        bodyEdit->AddColumn("Pedana", SourceStrings::Load(source, "Pedana"), 2, IDC_LINE_PALLET_ACQ,
                            extras.pallet, RUNTIME_CLASS(CStrCombo), GetHKLItemPallets(), 0);
        add("Nr.Pedane", "Nr.Pedane", IDC_LINE_PALLET_NO_ACQ, *extras.palletNo,
            RUNTIME_CLASS(CQuantityEdit));
        add("PedaneAuto", "P.A.", IDC_LINE_PALLET_AUTO_ACQ, *extras.palletAuto,
            RUNTIME_CLASS(CBoolButton));
    }
    add("NettoMerce", "Prezzo Netto", IDC_LINE_NET_GOODS, *extras.netGoods,
        RUNTIME_CLASS(CMoneyStatic));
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
    map.Control(EN_VALUE_CHANGED, IDC_ACQ_IS_ONE_WAY, [this] { OnGridTotalsChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_ACQ_IS_DEPOSIT, [this] { OnGridTotalsChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_ACQ_EMPTY, [this] { OnCodiceVuotiChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_ACQ_MANUAL_DELIVERED, [this] { OnQuantityVuotiChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_ACQ_MANUAL_RETURNED, [this] { OnQuantityVuotiChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_ACQ_DEPOSIT_VALUE, [this] { OnValoreCauzionaleChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_ACQ_MARKET_VALUE, [this] { OnValoreMercurialeChanged(); })
        .Command(ID_PEDANE_ACQ_MESSAGE, [this] { OnPedaneMessage(); });
}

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
    row->TotalDeliveredQty = row->DeliveredQty + row->ManualDeliveredQty;
    row->TotalReturnedQty = row->ReturnedQty + row->ManualReturnedQty;
    if (!row->TotalReturnedQty.IsEmpty() && params->ContextReturn) {
        if (!header->ReturnReason.IsEmpty()) header->l_ContextReturn = true;
        if (!row->ManualReturnedQty.IsEmpty()) row->ReturnDate = AfxGetApplicationDate();
    }
    DoQuantityVuotiChanged(row);
}

void CDGrigliaVuotiAcq::OnValoreCauzionaleChanged() {
    DoValoreCauzionaleChanged(GetCurrentRow());
    CalcolaTotaliVuoti();
}

void CDGrigliaVuotiAcq::OnValoreMercurialeChanged() {
    DoValoreMercurialeChanged(GetCurrentRow());
    CalcolaTotaliVuoti();
}

}  // namespace cratespurchaseshooks
