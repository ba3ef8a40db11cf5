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

// A rebuild asks the same few units again and again: each answer is kept until the next one.
bool CDGrigliaVuotiAcq::IsComparableUnit(const DataStr& item, const DataStr& unit) {
    if (item.IsEmpty() || unit.IsEmpty()) return false;
    const auto key = std::make_pair(item.GetString(), unit.GetString());
    const auto known = m_Comparable.find(key);
    if (known != m_Comparable.end()) return known->second;
    erp::TRItemsComparableUoM& units = ReaderUnits();
    const bool comparable = units.FindRecord(item, unit) == TableReader::FOUND;
    if (comparable) m_UnitQty[key] = units.GetRecord()->BaseUoMQty;
    m_Comparable.emplace(key, comparable);
    return comparable;
}

DataStr CDGrigliaVuotiAcq::ComparableContainer(const DataStr& item, const DataStr& supplier,
                                               const DataStr& unit) {
    if (item.IsEmpty() || unit.IsEmpty()) return {};
    const auto units = std::make_pair(item.GetString(), unit.GetString());
    const auto key = units.first + '\n' + supplier.GetString() + '\n' + units.second;
    const auto comparable = m_Comparable.find(units);
    if (comparable != m_Comparable.end() && !comparable->second) return {};
    const auto known = m_Associated.find(key);
    if (comparable != m_Comparable.end() && known != m_Associated.end())
        return DataStr(known->second);
    if (!m_pComparableContainers && m_pServerDocument)
        m_pComparableContainers = std::make_unique<ComparableContainerReader>(*m_pServerDocument);
    const auto found = m_pComparableContainers ? m_pComparableContainers->Find(item, supplier, unit)
                                               : std::nullopt;
    // Not found: the unit is not the item's, or it moves no container; the next question of
    // the unit asks again.
    if (!found) return {};
    m_Comparable[units] = true;
    m_UnitQty[units] = found->baseQty;
    m_Associated[key] = found->empty;
    return DataStr(found->empty);
}

double CDGrigliaVuotiAcq::UnitFactor(const DataStr& item, const DataStr& unit) {
    const auto key = std::make_pair(item.GetString(), unit.GetString());
    const auto known = m_bKeepExcise ? m_Comparable.find(key) : m_Comparable.end();
    if (known != m_Comparable.end() && !known->second) return 1.0;
    if (!m_pBaseUnits && m_pServerDocument)
        m_pBaseUnits = std::make_unique<ItemBaseUnitReader>(*m_pServerDocument);
    const std::optional<DataStr> base =
        m_pBaseUnits ? m_pBaseUnits->Find(item) : std::optional<DataStr>();
    if (!base || *base == unit) return 1.0;
    if (known != m_Comparable.end()) return m_UnitQty[key];
    erp::TRItemsComparableUoM& units = ReaderUnits();
    return units.FindRecord(item, unit) == TableReader::FOUND
               ? static_cast<double>(units.GetRecord()->BaseUoMQty)
               : 1.0;
}

DataStr CDGrigliaVuotiAcq::AssociatedEmpty(const DataStr& item, const DataStr& supplier,
                                           const DataStr& unit) {
    const auto key = item.GetString() + '\n' + supplier.GetString() + '\n' + unit.GetString();
    const auto known = m_Associated.find(key);
    if (known != m_Associated.end()) return DataStr(known->second);
    cratestables::TRAssociazioneVuotiAcq& reader = ReaderAssociazioni();
    const std::string empty = reader.FindRecord(item, supplier, unit) == TableReader::FOUND
                                  ? reader.GetRecord()->Empty.GetString()
                                  : std::string();
    m_Associated.emplace(key, empty);
    return DataStr(empty);
}

void CDGrigliaVuotiAcq::IncludiRigaVuoti(hubparts::GridLine& line, const DataStr& supplier) {
    const cratestables::TVodezAzeduvazDefault* params = GetParameters();
    if (!params) return;
    if (!params->ReturnEmpty.IsEmpty() && *line.item == params->ReturnEmpty && line.extras)
        for (DataObj* column : {static_cast<DataObj*>(line.extras->pallet),
                                static_cast<DataObj*>(line.extras->palletNo),
                                static_cast<DataObj*>(line.extras->palletAuto)})
            column->SetReadOnly(true);
    DataStr empty;
    DataQty quantity;
    // The packs' unit wins whenever it is one of the item's, even without a container.
    if (params->PacksUoMMoviment && IsComparableUnit(*line.item, *line.packsUoM)) {
        quantity = *line.packs;
        empty = AssociatedEmpty(*line.item, supplier, *line.packsUoM);
    } else if (params->BaseUoMMoviment) {
        quantity = *line.qty;
        empty = ComparableContainer(*line.item, supplier, *line.uom);
    }
    if (empty.IsEmpty()) return;
    IncludiVuoto(*line.item, empty, quantity, supplier);
    // Each pallet brings the container of its own association, and only that.
    if (!params->PalletManagement || !line.extras || line.extras->pallet->IsEmpty() ||
        line.extras->palletNo->IsEmpty() || !IsComparableUnit(*line.item, *line.extras->pallet))
        return;
    const DataStr pallet = AssociatedEmpty(*line.item, supplier, *line.extras->pallet);
    if (!pallet.IsEmpty()) IncludiVuoto(*line.item, pallet, *line.extras->palletNo, supplier);
}

void CDGrigliaVuotiAcq::AddColonneRiga(CBodyEdit* bodyEdit, cratestables::TPurchaseLineAddOn* addOn,
                                       const char* source) {
    if (addOn) AddLineColumns(bodyEdit, hubparts::ExtrasOf(*addOn), source);
}

bool CDGrigliaVuotiAcq::HasExcise(const DataStr& item) {
    const auto known = m_Excise.find(item.GetString());
    if (known != m_Excise.end()) return known->second;
    const bool excise = ReaderAccisa().FindRecord(item) == TableReader::FOUND;
    // Kept only through one pass over the lines: the item's excise may change between edits.
    if (m_bKeepExcise) m_Excise.emplace(item.GetString(), excise);
    return excise;
}

bool CDGrigliaVuotiAcq::IsIntraEU(const DataStr& supplier) {
    const TVodezAzeduvazDefault* params = GetParameters();
    if (!params || params->DisableInlandDuty || supplier.IsEmpty()) return false;
    erp::TRCustSupp reader(m_pServerDocument);
    if (reader.FindRecord(DataEnum(erp::enums::CustSuppSupplier), supplier) != TableReader::FOUND)
        return false;
    return reader.GetRecord()->NationalityClass.GetValue() == erp::enums::SupplierIntraEU;
}

void CDGrigliaVuotiAcq::PalletDefaultsOfItem(GridLine& line) {
    const TVodezAzeduvazDefault* params = GetParameters();
    if (!params || !params->PalletManagement || !line.extras) return;
    erp::TRItemsGoodsData goods(m_pServerDocument);
    const auto* receipt =
        goods.FindRecord(*line.item) == TableReader::FOUND
            ? AddOnFieldsOf<cratestables::TPurchaseAddOnItemsGoodsData>(goods.GetRecord())
            : nullptr;
    if (receipt && !(*line.item == params->ReturnEmpty))
        *line.extras->pallet = receipt->PalletReceiptUoM;
    if (GetHKLItemPallets()) {
        GetHKLItemPallets()->SetItem(*line.item);
        GetHKLItemPallets()->SetSupplier(LineSupplier(line));
    }
}

void CDGrigliaVuotiAcq::RefreshAmount(GridLine& line, double amount, bool update) {
    auto* document = dynamic_cast<erp::CInvoiceDoc*>(m_pServerDocument);
    if (!document) return;
    *line.amount = erp::CCurrencyDoc::RoundOff(amount);
    for (const int item : {0, 2, 4, 1}) document->InvalidateCalculations(item);
    if (update) document->UpdateCalculations(1);
}

void CDGrigliaVuotiAcq::DoUnitValue(GridLine& line) {
    if (!line.extras || !m_pServerDocument) return;
    *line.extras->netGoods =
        erp::DiscountFormula::Apply(*line.unitValue, line.discountFormula->GetString());
    m_pServerDocument->FireAction("OnCalculateCustomNetGoods", line.record);
    // A price left by the line's former item must not stay: without excise it is the net.
    if (!HasExcise(*line.item)) {
        *line.extras->priceWithExcise = *line.extras->netGoods;
        return;
    }
    const DataMon amount = DoCalcoloAccisa(line);
    if (IsIntraEU(LineSupplier(line))) return;
    RefreshAmount(line, amount);
    m_pServerDocument->UpdateDataView();
}

void CDGrigliaVuotiAcq::CaricaDatiAccisa(GridLine& line) {
    if (!line.extras || !hubparts::IsExciseLine(*line.lineType)) return;
    const hubparts::GridLineExtras& extras = *line.extras;
    hubparts::LineQuantities(m_pServerDocument)
        .LoadExcise(*line.item, *extras.inlandDuty, *extras.markState, *extras.conai,
                    *extras.transport);
}

void CDGrigliaVuotiAcq::RicalcolaAccisaRighe(
    std::vector<GridLine>& lines, bool intraEU,
    const std::function<void(GridLine&, hubparts::GridLineExtras&)>& copyExcise) {
    auto* document = dynamic_cast<erp::CInvoiceDoc*>(m_pServerDocument);
    if (!document) return;
    m_Excise.clear();
    m_ExcisePassed.clear();
    m_bKeepExcise = true;
    for (GridLine& line : lines) {
        if (!line.extras || !hubparts::IsExciseLine(*line.lineType)) continue;
        hubparts::GridLineExtras& extras = *line.extras;
        *extras.netGoods =
            erp::DiscountFormula::Apply(*line.unitValue, line.discountFormula->GetString());
        document->FireAction("OnCalculateCustomNetGoods", line.record);
        if (!HasExcise(*line.item)) {
            *extras.priceWithExcise = *extras.netGoods;
            const double quantity = line.qty->IsEmpty() ? 1.0 : static_cast<double>(*line.qty);
            RefreshAmount(line, *extras.netGoods * quantity, false);
            continue;
        }
        copyExcise(line, extras);
        const DataMon amount = DoCalcoloAccisa(line);
        // An intra-EU supplier's line keeps its amount; the next lines are still priced.
        if (intraEU) continue;
        RefreshAmount(line, amount, false);
    }
    m_bKeepExcise = false;
    m_ExcisePassed = std::move(m_Excise);
    m_Excise.clear();
    // The totals once, from every line's amount.
    document->UpdateCalculations(1);
}

DataMon CDGrigliaVuotiAcq::DoCalcoloAccisa(GridLine& line) {
    if (!line.extras || !hubparts::IsExciseLine(*line.lineType)) return DataMon(0.0);
    const hubparts::GridLineExtras& extras = *line.extras;
    const double quantity = line.qty->IsEmpty() ? 1.0 : static_cast<double>(*line.qty);
    const double factor = UnitFactor(*line.item, *line.uom);
    double price = *extras.netGoods;
    if (HasExcise(*line.item))
        price = price + *extras.inlandDuty * factor + *extras.markState * factor +
                *extras.transport * factor + *extras.conai * factor;
    *extras.priceWithExcise = price;
    return DataMon(price * quantity);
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

// Rebuild of the rows.

void CDGrigliaVuotiAcq::CancellaRigheVuoti(const DataStr& supplier) {
    m_VuotiManuali.RemoveAll();
    // A rebuild reads the master data afresh.
    m_Bills.clear();
    m_Vuoti.clear();
    if (!m_pDBTRighe) return;
    for (int i = m_pDBTRighe->GetSize() - 1; i >= 0; --i) {
        TGrigliaVuotiAcqDetail* row = m_pDBTRighe->GetGrigliaVuotiAcqDetail(i);
        if (!TB_ASSERT(row, "CDGrigliaVuotiAcq")) continue;
        if (row->Supplier.IsEmpty()) row->Supplier = supplier;
        RiempiArrayVuotiManuali(row);
        m_pDBTRighe->DeleteRecord(i);
    }
}

void CDGrigliaVuotiAcq::RiempiArrayVuotiManuali(TGrigliaVuotiAcqDetail* row) {
    if (!row) return;
    m_VuotiManuali.Sort();
    for (int i = 0; i < m_VuotiManuali.GetSize(); ++i) {
        VuotiManualiArrayElem* elem = m_VuotiManuali.GetAt(i);
        if (!(elem->GetEmpty() == row->Empty) ||
            static_cast<bool>(elem->GetIsAutomatic()) != static_cast<bool>(row->IsAutomatic))
            continue;
        hubparts::MergeManualValues(*elem, *row);
        return;
    }
    auto elem = std::make_unique<VuotiManualiArrayElem>(
        row->IsAutomatic, row->Empty, DataLng(0), DataInt(0), row->ManualReturnedQty,
        row->ManualDeliveredQty, row->ReturnDate, row->DepositValue, row->MarketListValue,
        row->Notes);
    elem->SetSupplier(row->Supplier);
    m_VuotiManuali.Add(std::move(elem));
}

void CDGrigliaVuotiAcq::RiportaVuotiManuali(TGrigliaVuotiAcqDetail* row) {
    if (!row) return;
    m_VuotiManuali.Sort();
    for (int i = 0; i < m_VuotiManuali.GetSize(); ++i) {
        const VuotiManualiArrayElem* elem = m_VuotiManuali.GetAt(i);
        if (!(elem->GetEmpty() == row->Empty) ||
            static_cast<bool>(elem->GetIsAutomatic()) != static_cast<bool>(row->IsAutomatic))
            continue;
        hubparts::RestoreManualValues(*row, *elem);
    }
}

void CDGrigliaVuotiAcq::RiportaRigheManuali() {
    if (!m_pDBTRighe) return;
    hubparts::ReAddManualRows<TGrigliaVuotiAcqDetail>(
        m_VuotiManuali, *m_pDBTRighe,
        [](TGrigliaVuotiAcqDetail& row, const VuotiManualiArrayElem& elem) {
            row.Supplier = elem.GetSupplier();
            row.Empty = elem.GetEmpty();
        },
        [this](TGrigliaVuotiAcqDetail* row) { DoVuotoChanged(row); },
        [this](TGrigliaVuotiAcqDetail* row) { DoQuantityVuotiChanged(row); });
}

double CDGrigliaVuotiAcq::NetQuantity(const TGrigliaVuotiAcqDetail* row) const {
    const double delivered = row->TotalDeliveredQty;
    const double returned = row->TotalReturnedQty;
    return IsReturnDocument() ? returned - delivered : delivered - returned;
}

void CDGrigliaVuotiAcq::CompleteIncludedRow(TGrigliaVuotiAcqDetail* row) {
    // The supplier's own values win, then what the user typed comes back.
    CaricaInfoTipicheVuoto(row, row->Empty, row->Supplier);
    RiportaVuotiManuali(row);
    hubparts::CompleteRowAmounts(*row, IsReturnDocument());
}

void CDGrigliaVuotiAcq::EseguiQueryDistinteRighe(const DataStr& bill, const DataStr& supplier) {
    if (!m_pTableDistinte->IsOpen()) m_pTableDistinte->Open();
    if (!m_bDistinteQueryDefined) {
        cratestables::TDistinteVodezAzeduvazRighe& rec = *m_pRecDistinte;
        m_pTableDistinte->SelectAll();
        m_pTableDistinte->AddFilterParam(rec.EmptyBOM, "P1");
        m_pTableDistinte->AddFilterParam(rec.Supplier, "P13");
        m_pTableDistinte->AddSortColumn(rec.EmptyBOM);
        m_pTableDistinte->AddSortColumn(rec.Line);
        m_bDistinteQueryDefined = true;
    }
    m_pTableDistinte->SetParamValue("P1", bill);
    m_pTableDistinte->SetParamValue("P13", supplier);
    m_pTableDistinte->Query();
    m_pTableDistinte->MoveFirst();
}

const TAnagraficaVuotiAcq* CDGrigliaVuotiAcq::FindVuoto(const DataStr& code,
                                                        const DataStr& supplier) {
    // The lines of one bill bring the same few containers again and again.
    const auto key = std::make_pair(code.GetString(), supplier.GetString());
    const auto known = m_Vuoti.find(key);
    if (known != m_Vuoti.end()) return known->second.get();
    cratestables::TRAnagraficaVuotiAcq& reader = ReaderVuoti();
    std::unique_ptr<TAnagraficaVuotiAcq> found;
    if (reader.FindRecord(code, supplier) == TableReader::FOUND)
        found = std::make_unique<TAnagraficaVuotiAcq>(*reader.GetRecord());
    return m_Vuoti.emplace(key, std::move(found)).first->second.get();
}

bool CDGrigliaVuotiAcq::IsBill(const DataStr& code, const DataStr& supplier) {
    const auto key = std::make_pair(code.GetString(), supplier.GetString());
    const auto known = m_Bills.find(key);
    if (known != m_Bills.end()) return known->second;
    const bool bill = ReaderDistinte().FindRecord(code, supplier) == TableReader::FOUND;
    m_Bills.emplace(key, bill);
    return bill;
}

bool CDGrigliaVuotiAcq::NotVuoto(const DataStr& code, const DataStr& supplier) {
    return FindVuoto(code, supplier) == nullptr;
}

void CDGrigliaVuotiAcq::IncludiVuoto(const DataStr& item, const DataStr& code,
                                     const DataQty& quantity, const DataStr& supplier) {
    const TVodezAzeduvazDefault* params = GetParameters();
    if (!params || code.IsEmpty()) return;
    const bool isBill = IsBill(code, supplier);
    const bool isContainer = !isBill && FindVuoto(code, supplier);
    if (!isBill && !isContainer) return;
    // An empty ReturnEmpty names no item: lines without item are no returns for it.
    const bool returned =
        IsReturnDocument() || (!params->ReturnEmpty.IsEmpty() && item == params->ReturnEmpty);

    if (isBill) {
        EseguiQueryDistinteRighe(code, supplier);
        const cratestables::TDistinteVodezAzeduvazRighe& billLine = *m_pRecDistinte;
        for (; !m_pTableDistinte->IsEOF(); m_pTableDistinte->MoveNext()) {
            TGrigliaVuotiAcqDetail* row = CaricaVuoto(billLine.Empty);
            if (!TB_ASSERT(row, "CDGrigliaVuotiAcq")) continue;
            row->Supplier = supplier;
            row->Empty = billLine.Empty;
            // A container the supplier does not keep has no description of its own.
            const TAnagraficaVuotiAcq* container = FindVuoto(billLine.Empty, supplier);
            row->Description = container ? container->Description : DataStr();
            hubparts::AddToSide(*row, quantity * billLine.Qty, returned);
            row->DepositValue = billLine.DepositValue;
            row->MarketListValue = billLine.MarketListValue;
            row->IsOneWay = billLine.IsOneWay;
            row->IsDeposit = billLine.IsDeposit;
            CompleteIncludedRow(row);
        }
        m_pTableDistinte->Close();
    } else {
        TGrigliaVuotiAcqDetail* row = CaricaVuoto(code);
        if (!TB_ASSERT(row, "CDGrigliaVuotiAcq")) return;
        // Kept by the rebuild until the next one.
        const TAnagraficaVuotiAcq& container = *FindVuoto(code, supplier);
        row->Supplier = supplier;
        row->Empty = container.Empty;
        row->Description = container.Description;
        hubparts::AddToSide(*row, quantity, returned);
        row->DepositValue = container.DepositValue;
        row->MarketListValue = container.MarketListValue;
        row->IsOneWay = container.IsOneWay;
        row->IsDeposit = container.IsDeposit;
        CompleteIncludedRow(row);
    }
    ReloadRows();
}

TGrigliaVuotiAcqDetail* CDGrigliaVuotiAcq::CaricaVuoto(const DataStr& code) {
    if (!m_pDBTRighe) return nullptr;
    int found = -1;
    int insertAt = -1;
    for (int i = 0; i < m_pDBTRighe->GetSize(); ++i) {
        TGrigliaVuotiAcqDetail* row = m_pDBTRighe->GetGrigliaVuotiAcqDetail(i);
        if (!TB_ASSERT(row, "CDGrigliaVuotiAcq::CaricaVuoto")) continue;
        if (row->Empty == code) {
            if (row->IsAutomatic) found = i;
        } else {
            insertAt = i + 1;
        }
    }
    if (found >= 0) return m_pDBTRighe->GetGrigliaVuotiAcqDetail(found);
    const int position = insertAt >= 0 ? insertAt : m_pDBTRighe->GetSize();
    auto* row = dynamic_cast<TGrigliaVuotiAcqDetail*>(m_pDBTRighe->InsertRecord(position));
    if (row) row->IsAutomatic = true;
    return row;
}

void CDGrigliaVuotiAcq::CaricaInfoTipicheVuoto(TGrigliaVuotiAcqDetail* row, const DataStr& code,
                                               const DataStr& supplier) {
    if (!row) return;
    const TAnagraficaVuotiAcq* found = FindVuoto(code, supplier);
    if (!found) return;
    const TAnagraficaVuotiAcq& master = *found;
    row->Supplier = supplier;
    row->DepositValue = master.DepositValue;
    row->MarketListValue = master.MarketListValue;
    row->IsOneWay = master.IsOneWay;
    row->IsDeposit = master.IsDeposit;
}

void CDGrigliaVuotiAcq::CalcolaTotaliVuoti() {
    hubparts::EmptiesTotals totals;
    for (int i = 0; i < GetRowCount(); ++i) {
        const TGrigliaVuotiAcqDetail* row = GetGrigliaVuotiAcqDetail(i);
        if (TB_ASSERT(row, "CDGrigliaVuotiAcq")) totals.Add(*row);
    }
    if (TGrigliaVuotiAcq* header = GetGrigliaVuotiAcq()) totals.WriteTo(*header);
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

// Row edits.

void CDGrigliaVuotiAcq::DoVuotoChanged(TGrigliaVuotiAcqDetail* row) {
    if (!row) return;
    row->DeliveredQty = 0.0;
    row->ReturnedQty = 0.0;
    row->MarketListValue = 0.0;
    row->DepositValue = 0.0;
    row->MarketListTaxAmount = 0.0;
    row->DepositTaxAmount = 0.0;
    const TAnagraficaVuotiAcq* found = FindVuoto(row->Empty, row->Supplier);
    if (!found) return;
    const TAnagraficaVuotiAcq& master = *found;
    row->IsAutomatic = false;
    row->Description = master.Description;
    row->DepositValue = master.DepositValue;
    row->MarketListValue = master.MarketListValue;
    row->IsOneWay = master.IsOneWay;
    row->IsDeposit = master.IsDeposit;
    row->SetStorable(true);
}

void CDGrigliaVuotiAcq::DoQuantityVuotiChanged(TGrigliaVuotiAcqDetail* row) {
    if (!row) return;
    row->TotalDeliveredQty = row->DeliveredQty + row->ManualDeliveredQty;
    row->TotalReturnedQty = row->ReturnedQty + row->ManualReturnedQty;
    DoValoreCauzionaleChanged(row);
    DoValoreMercurialeChanged(row);
    CalcolaTotaliVuoti();
}

void CDGrigliaVuotiAcq::DoValoreCauzionaleChanged(TGrigliaVuotiAcqDetail* row) {
    if (!row) return;
    row->DepositTaxAmount = row->DepositValue * NetQuantity(row);
    row->SetStorable(true);
}

void CDGrigliaVuotiAcq::DoValoreMercurialeChanged(TGrigliaVuotiAcqDetail* row) {
    if (!row) return;
    row->MarketListTaxAmount = row->MarketListValue * NetQuantity(row);
    row->SetStorable(true);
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

// Carry-over from the document this one was loaded from.

void CDGrigliaVuotiAcq::RiportaVuotiManuali(SeldocumentType kind) {
    DataLng sourceId;
    DataEnum sourceType;
    if (!SourceOf(kind, sourceId, sourceType)) return;
    RiportaVuotiManuali(kind, sourceId, sourceType);
}

void CDGrigliaVuotiAcq::RiportaVuotiManuali(SeldocumentType kind, const DataLng& sourceId,
                                            const DataEnum& sourceType) {
    RiportaResiDaImportazione(kind, sourceType, sourceId);
    ReloadRows();
    if (GetRowCount() == 1 && GetGrigliaVuotiAcqDetail(0)->Empty.IsEmpty())
        m_pDBTRighe->DeleteRecord(0);
    InsertVuotiManuali(kind, GetRowCount(), sourceId, sourceType, RitornaDocument_Id(),
                       RitornaDocType(), RitornaDocNumber(), RitornaDocDate());
}

void CDGrigliaVuotiAcq::RiportaResiDaImportazione(SeldocumentType kind, const DataEnum& sourceType,
                                                  const DataLng& sourceId) {
    if (!m_pServerDocument || !m_pDBTRighe) return;
    TGrigliaVuotiAcqDetail source;
    SqlTable table(&source, m_pServerDocument->GetUpdatableSqlSession());
    table.Open();
    table.SelectAll();
    table.AddFilterParam(source.Document_Id, "P1");
    table.AddFilterParam(source.IsAutomatic, "P2");
    table.AddFilterParam(source.DocType, "P4");
    table.AddSortColumn(source.Document_Id);
    table.AddSortColumn(source.DocType);
    table.AddSortColumn(source.Empty);
    table.SetParamValue("P1", sourceId);
    table.SetParamValue("P2", DataBool(true));
    table.SetParamValue("P4", sourceType);
    table.Query();
    for (table.MoveFirst(); !table.IsEOF(); table.MoveNext()) {
        for (int i = 0; i < GetRowCount(); ++i) {
            TGrigliaVuotiAcqDetail* row = GetGrigliaVuotiAcqDetail(i);
            if (!row || !row->IsAutomatic || !(row->Empty == source.Empty)) continue;
            const bool swap = kind == SelImportazioneFattureAcq;
            row->ManualReturnedQty = row->ManualReturnedQty +
                                     (swap ? source.ManualDeliveredQty : source.ManualReturnedQty);
            row->ManualDeliveredQty = row->ManualDeliveredQty +
                                      (swap ? source.ManualReturnedQty : source.ManualDeliveredQty);
            row->ReturnDate = source.ReturnDate;
            DoQuantityVuotiChanged(row);
            break;
        }
    }
    table.Close();
}

void CDGrigliaVuotiAcq::InsertVuotiManuali(SeldocumentType kind, int position,
                                           const DataLng& sourceId, const DataEnum& sourceType,
                                           const DataLng& targetId, const DataEnum& targetType,
                                           const DataStr& targetNumber,
                                           const DataDate& targetDate) {
    if (!m_pServerDocument || !m_pDBTRighe) return;
    TGrigliaVuotiAcqDetail source;
    SqlTable table(&source, m_pServerDocument->GetReadOnlySqlSession());
    table.Open();
    table.SelectAll();
    table.AddFilterParam(source.Document_Id, "P8");
    table.AddFilterParam(source.DocType, "P10");
    table.AddFilterParam(source.IsAutomatic, "P9");
    table.AddSortColumn(source.Line);
    table.SetParamValue("P8", sourceId);
    table.SetParamValue("P10", sourceType);
    table.SetParamValue("P9", DataBool(false));
    table.Query();
    const bool swap = kind == SelImportazioneFattureAcq;
    int k = 0;
    for (table.MoveFirst(); !table.IsEOF(); table.MoveNext(), ++k) {
        auto* row = dynamic_cast<TGrigliaVuotiAcqDetail*>(m_pDBTRighe->AddRecord());
        if (!TB_ASSERT(row, "CDGrigliaVuotiAcq")) continue;
        row->IsAutomatic = false;
        row->Document_Id = targetId;
        row->Line = position + 1 + k;
        row->Supplier = source.Supplier;
        row->Empty = source.Empty;
        row->DocNo = targetNumber;
        row->DocType = targetType;
        row->DocDate = targetDate;
        row->Description = source.Description;
        row->MarketListValue = source.MarketListValue;
        row->DepositValue = source.DepositValue;
        row->MarketListTaxAmount = source.MarketListTaxAmount;
        row->DepositTaxAmount = source.DepositTaxAmount;
        row->IsOneWay = source.IsOneWay;
        row->IsDeposit = source.IsDeposit;
        row->DeliveredQty = swap ? source.ReturnedQty : source.DeliveredQty;
        row->ReturnedQty = swap ? source.DeliveredQty : source.ReturnedQty;
        row->ManualDeliveredQty = swap ? source.ManualReturnedQty : source.ManualDeliveredQty;
        row->ManualReturnedQty = swap ? source.ManualDeliveredQty : source.ManualReturnedQty;
        row->TotalDeliveredQty = swap ? source.TotalReturnedQty : source.TotalDeliveredQty;
        row->TotalReturnedQty = swap ? source.TotalDeliveredQty : source.TotalReturnedQty;
        row->SetStorable(true);
    }
    table.Close();
}

}  // namespace cratespurchaseshooks
