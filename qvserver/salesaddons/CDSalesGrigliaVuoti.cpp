#include "qvserver/salesaddons/CDSalesGrigliaVuoti.h"

#include <cmath>
#include <initializer_list>

#include "erp/core/HostEnums.h"
#include "erp/core/TCustSuppBranches.h"
#include "erp/core/TRCustSuppBranches.h"
#include "erp/inventory/ADMTransactionsInventoryObj.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "erp/inventory/TUItemsStorageQty.h"
#include "erp/items/TItemCustomers.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/items/TRItemsComparableUoM.h"
#include "erp/items/TRItemsGoodsData.h"
#include "erp/items/TUItemCustomers.h"
#include "erp/sales/CCurrencyDoc.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/TRSaleDocShipping.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleDocShipping.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/components/DBTTestaVuoti.h"
#include "qvserver/components/LineQuantities.h"
#include "qvserver/components/RegistrazioneMagazzinoVuoti.h"
#include "qvserver/dbl/HKLItemPallets.h"
#include "qvserver/dbl/TAddOnItemsGoodsData.h"
#include "qvserver/dbl/TAddOnUoMDerivate.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/dbl/TRDistinteVuoti.h"
#include "qvserver/dbl/TRVuoti.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "qvserver/dbl/TSediCustomerAddOn.h"
#include "qvserver/salesaddons/CAccisaEventMng.h"
#include "rizezudu/dbl/TFreeLoanDefault.h"
#include "rizezudu/dbl/TRFreeLoanDefault.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTBContext.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlTable.h"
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

// The host's line ids: each field as the grid's column and its twin on the detail form.
constexpr UINT kItemControls[] = {16169, 16172};
constexpr UINT kQuantityControls[] = {16044, 16293, 16038, 16707, 16026, 16710, 16025, 16274};
constexpr UINT kValueControls[] = {16060, 16310, 16028, 16277, 41213, 41212, 41214, 41216};
constexpr UINT kDiscountControls[] = {16030, 16280};

int WholePacks(const DataQty& packs) {
    return static_cast<int>(std::lround(static_cast<double>(packs)));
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
        .Command(ID_RECALCULATE_ACCISA, [this] { OnRecalculateAccisa(); });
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

bool CDSalesGrigliaVuoti::IsExciseLine(const erp::TSaleDocDetail& line) {
    const DWORD type = line.LineType;
    return type != erp::enums::SaleLineNote && type != erp::enums::SaleLineReference &&
           type != erp::enums::SaleLineDescriptive;
}

bool CDSalesGrigliaVuoti::IsReturnEmptyItem(const DataStr& item) const {
    const TCalicoreDefault* params = GetParameters();
    return params && !params->ReturnEmpty.IsEmpty() && item == params->ReturnEmpty;
}

bool CDSalesGrigliaVuoti::ContainerOfUoM(const DataStr& item, const DataStr& uom,
                                         DataStr& container) {
    if (!m_pTRComparableUoM)
        m_pTRComparableUoM = std::make_unique<erp::TRItemsComparableUoM>(m_pServerDocument);
    if (m_pTRComparableUoM->FindRecord(item, uom) != TableReader::FOUND) return false;
    const auto* derivate = dynamic_cast<const hubtables::TAddOnUoMDerivate*>(
        m_pTRComparableUoM->GetRecord()->GetAddOnFields(
            RUNTIME_CLASS(hubtables::TAddOnUoMDerivate)));
    container = derivate ? derivate->Empty : DataStr();
    return true;
}

bool CDSalesGrigliaVuoti::IsContainerOrBill(const DataStr& code) {
    if (code.IsEmpty()) return false;
    if (hubtables::TRVuoti(m_pServerDocument).FindRecord(code) == TableReader::FOUND) return true;
    return hubtables::TRDistinteVuoti(m_pServerDocument).FindRecord(code) == TableReader::FOUND;
}

// Attach.

bool CDSalesGrigliaVuoti::OnAttachData() {
    const bool attached = CDGrigliaVuoti::OnAttachData();
    m_pSaleDocument = m_pServerDocument;
    Attach(new CAccisaEventMng(this));
    if (!m_pSaleDocument) return attached;
    // The loan reasons only serve the browse filters of a document with a window.
    if (!m_pSaleDocument->IsInUnattendedMode()) ReadLoanReasons();
    if (m_pSaleDocument->GetMaster() && !m_pRegistrazioneVuoti)
        m_pRegistrazioneVuoti = new hubparts::RegistrazioneMagazzinoVuoti(
            m_pSaleDocument, GetHeader(), GetTestaVuoti(), GetDBTTestaVuoti(), GetDBTRigheVuoti());
    return attached;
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

void CDSalesGrigliaVuoti::IncludiRiga(erp::TSaleDocDetail& line) {
    const TCalicoreDefault& params = *GetParameters();
    TSaleDocDetailAddOn* pallets = AddOnOf(&line);
    if (pallets && IsReturnEmptyItem(line.Item)) {
        pallets->Pallet.SetReadOnly(true);
        pallets->PalletNo.SetReadOnly(true);
        pallets->IsPalletAuto.SetReadOnly(true);
    }

    DataLng refDocId = line.SaleDocId;
    DataInt refLine = line.Line;
    if (params.IsEmptyDivision) {
        if (!line.ReferenceDocId.IsEmpty()) refDocId = line.ReferenceDocId;
        if (!line.ReferenceLine.IsEmpty()) refLine = line.ReferenceLine;
    }

    // The base unit's container, when the base unit moves empties, wins over the packs'.
    DataStr container;
    DataQty quantity;
    DataStr found;
    if (params.PacksUoMMoviment && ContainerOfUoM(line.Item, line.PacksUoM, found)) {
        container = found;
        quantity = line.Packs;
    }
    if (params.BaseUoMMoviment && ContainerOfUoM(line.Item, line.UoM, found)) {
        container = found;
        quantity = line.Qty;
    }
    if (container.IsEmpty()) return;
    IncludiVuoto(line.Item, container, quantity, refDocId, refLine);

    if (!params.PalletManagement || !pallets || pallets->Pallet.IsEmpty() ||
        pallets->PalletNo.IsEmpty())
        return;
    DataStr palletContainer;
    if (ContainerOfUoM(line.Item, pallets->Pallet, palletContainer) && !palletContainer.IsEmpty())
        IncludiVuoto(line.Item, palletContainer, pallets->PalletNo, refDocId, refLine);
}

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
        if (pLineDoc->IsStorable()) IncludiRiga(*pLineDoc);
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

void CDSalesGrigliaVuoti::RiempiQtaVuoti(TGrigliaVuotiDetail* row, int subtract) {
    const TGrigliaVuoti* testa = GetTestaVuoti();
    if (!row || !testa) return;
    const CompanyInfo* company = AfxGetCompanyInfo();
    erp::TUItemsStorageQty stock(m_pServerDocument);
    stock.SetAutocommit();
    // Locked: inside the save it joins the save's transaction, outside it writes at once.
    if (stock.FindRecord(DataInt(company->GetFiscalYearNo()), DataInt(company->GetFiscalPeriodNo()),
                         row->Empty, testa->StoragePhase1,
                         DataEnum(erp::enums::SpecificatorCustomer), RitornaCustomer(),
                         true) != TableReader::FOUND)
        return;
    erp::TItemsStorageQty* record = stock.GetRecord();
    const double sign = subtract ? -1.0 : 1.0;
    record->DeliveredQty = record->DeliveredQty + sign * row->TotalDeliveredQty;
    record->ReturnedQty = record->ReturnedQty + sign * row->TotalReturnedQty;
    stock.UpdateRecord();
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
        const DataInt packs(WholePacks(line->Packs));
        DoBaseQuantity(line->Item, line->PacksUoM, packs, line->UoM, line->Qty,
                       addOn && addOn->IsPacksAuto ? 1 : 0);
        RecalculateLine(line);
        RefreshTotals();
    }
    m_bRigheGenerate = GeneraRigheVuoti();
}

void CDSalesGrigliaVuoti::CalcolaQtaVuoti() {
    erp::TSaleDocDetail* line = GetCurrentLine();
    if (!line) return;
    CalcolaQtaVuoti(line, 1);
}

void CDSalesGrigliaVuoti::PreparaLinePerGestioneVuoti(erp::TSaleDocDetail* line) {
    if (!line) return;
    DataInt packs(WholePacks(line->Packs));
    CDGrigliaVuoti::PreparaLinePerGestioneVuoti(line->LineType, line->Item, line->Qty, packs,
                                                line->PacksUoM);
    line->Packs = static_cast<int>(packs);
    CalcolaQtaVuoti(line, 1);
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

void CDSalesGrigliaVuoti::PreparaLinePerGestioneVuoti() {
    erp::TSaleDocDetail* line = GetCurrentLine();
    if (!line) return;
    DataInt packs(WholePacks(line->Packs));
    CDGrigliaVuoti::PreparaLinePerGestioneVuoti(line->LineType, line->Item, line->Qty, packs,
                                                line->PacksUoM);
    line->Packs = static_cast<int>(packs);
    CalcolaQtaVuoti();
}

void CDSalesGrigliaVuoti::DoQuantity(erp::TSaleDocDetail* line) {
    TSaleDocDetailAddOn* addOn = AddOnOf(line);
    if (!addOn) return;
    const DataInt packs(WholePacks(line->Packs));
    CDGrigliaVuoti::DoQuantity(line->Item, packs, addOn->Pallet, addOn->IsPalletAuto,
                               addOn->PalletNo);
}

void CDSalesGrigliaVuoti::DoNrPedane(erp::TSaleDocDetail* line) {
    TSaleDocDetailAddOn* addOn = AddOnOf(line);
    if (!addOn) return;
    // The host keeps packs as a quantity: the line takes them before its quantity follows.
    DataInt packs(WholePacks(line->Packs));
    if (hubparts::LineQuantities(m_pServerDocument)
            .DoNrPedane(line->Item, addOn->Pallet, addOn->IsPalletAuto, addOn->PalletNo, packs) &&
        WholePacks(line->Packs) != static_cast<int>(packs)) {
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
            addOn->PalletNo =
                hubparts::LineQuantities::PalletsForPacks(WholePacks(line->Packs), packsPerPallet);
    }
    DoNrPedane(line);
    RecalculateLine(line);
    RefreshTotals();
    m_pServerDocument->UpdateDataView();
}

void CDSalesGrigliaVuoti::DoItem(erp::TSaleDocDetail* line) {
    TSaleDocDetailAddOn* addOn = AddOnOf(line);
    if (!addOn) return;
    PreparaLinePerGestioneVuoti();
    CDGrigliaVuoti::DoItem(line->Item, addOn->InlandDuty, addOn->MarkState, addOn->Conai,
                           addOn->Transport, addOn->Pallet, addOn->PalletNo, addOn->IsPalletAuto);
    DoUnitValue(line, 0);
}

bool CDSalesGrigliaVuoti::HasExcise(const DataStr& item) {
    return cratestables::TRAccisaArticolo(m_pServerDocument).FindRecord(item) == TableReader::FOUND;
}

void CDSalesGrigliaVuoti::ApplyExcise(erp::TSaleDocDetail& line) {
    TSaleDocDetailAddOn* addOn = AddOnOf(&line);
    erp::DSaleDoc* document = GetSaleDoc();
    const erp::TSaleDoc* header = GetHeader();
    if (!addOn || !document || !header) return;
    const DataInt packs(WholePacks(line.Packs));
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
    document->UpdateDataView();
    if (params->IsInlandDuty && HasExcise(line->Item)) ApplyExcise(*line);
}

void CDSalesGrigliaVuoti::CaricaDatiAccisa(erp::TSaleDocDetail* line) {
    TSaleDocDetailAddOn* addOn = AddOnOf(line);
    if (!addOn || !IsExciseLine(*line)) return;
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
        if (!addOn || !IsExciseLine(*line)) continue;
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
        if (!line || !IsExciseLine(*line)) continue;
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
    if (params->IsInlandDuty) CaricaDatiAccisa(line);
    CalcolaQtaVuoti();
    DoItem(line);
    m_pServerDocument->UpdateDataView();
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

    CTBContext* context = m_pServerDocument->GetTBContext();
    if (!context->StartTransaction()) {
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
    if (updater.UpdateRecord())
        context->Commit();
    else
        context->Rollback();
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

}  // namespace hubsaleshooks
