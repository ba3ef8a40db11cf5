#include "vodezazeduvaz/purchaseordersaddons/CDPurchaseOrd.h"

#include <cmath>

#include "erp/core/DiscountFormula.h"
#include "erp/core/HostEnums.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TRItemsComparableUoM.h"
#include "erp/purchases/DBTPurchaseOrdDetails.h"
#include "erp/purchases/DPurchaseOrder.h"
#include "erp/purchases/PurchaseOrderIds.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "erp/purchases/TPurchaseOrder.h"
#include "qvserver/components/LineQuantities.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/HKLVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/dbl/TPurchaseOrdDetailsAddOn.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchaseordersaddons/CAccisaEventMng.h"
#include "vodezazeduvaz/purchaseordersaddons/OrderGridLine.h"
#include "vodezazeduvaz/purchaseordersaddons/PurchaseOrdersIds.h"
#include "vodezazeduvaz/purchasesaddons/CGrigliaVuotiAcqTabDlg.h"
#include "vodezazeduvaz/purchasesaddons/PurchasesGridIds.h"

namespace cratespurchaseordershooks {

using cratespurchaseshooks::CDGrigliaVuotiAcq;
using cratestables::TGrigliaVuotiAcqDetail;
using cratestables::TVodezAzeduvazDefault;
using hubparts::GridLine;
using namespace cratespurchaseshooks;
using namespace erp::purchase_order_ids;

namespace {
constexpr const char* kOrderSource = "CDPurchaseOrd";
}  // namespace

IMPLEMENT_DYNCREATE(CDPurchaseOrd, CDGrigliaVuotiAcq)

CDPurchaseOrd::CDPurchaseOrd() {
    CCommandMap& map = BeginMessageMap();
    map.Control(EN_VALUE_CHANGED, IDC_PO_SUPPLIER, [this] { OnSupplierChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_PO_ITEM, [this] { OnItemChanged(); })
        .Control(EN_VALUE_CHANGED, 11590, [this] { OnItemChanged(); });
    for (const UINT id : kOrderQuantityControls)
        map.Control(EN_VALUE_CHANGED, id, [this] { OnQuantityChanged(); });
    for (const UINT id : kOrderValueControls)
        map.Control(EN_VALUE_CHANGED, id, [this] { OnUnitValueChanged(); });
    MapGridRowControls(map);
    map.Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_ACQ, [this] { OnCodicePedanaChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_NO_ACQ, [this] { OnNrPedaneChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_AUTO_ACQ, [this] { OnPedaneAutoChanged(); })
        .Control(BEN_ROW_CHANGED, IDC_PO_LINES, [this] { RicalcoloVuoti(); })
        .Control(BEN_ROW_CHANGED, IDC_GRIGLIA_VUOTI_ACQ, [this] { OnGridRowChanged(); })
        .Command(ID_IMPORT_ACQ_MESSAGE, [this] { OnImportMessage(); })
        .Command(ID_SALE_ORDERS_LOADED, [this] { RicalcoloPerImportazioneOrdineCliente(); });
}

// Host document.

erp::DPurchaseOrder* CDPurchaseOrd::GetPurchaseOrder() const {
    return dynamic_cast<erp::DPurchaseOrder*>(m_pServerDocument);
}

erp::TPurchaseOrder* CDPurchaseOrd::GetHeader() const {
    const erp::DPurchaseOrder* order = GetPurchaseOrder();
    return order ? order->GetHeader() : nullptr;
}

DataStr CDPurchaseOrd::RitornaSupplier() {
    const erp::TPurchaseOrder* header = GetHeader();
    return header ? header->Supplier : DataStr();
}

DataLng CDPurchaseOrd::RitornaDocument_Id() {
    const erp::TPurchaseOrder* header = GetHeader();
    return header ? header->PurchaseOrdId : DataLng();
}

DataEnum CDPurchaseOrd::RitornaDocType() {
    return DataEnum(kOrderDocType);
}

DataDate CDPurchaseOrd::RitornaDocDate() {
    const erp::TPurchaseOrder* header = GetHeader();
    return header ? header->OrderDate : DataDate();
}

DataStr CDPurchaseOrd::RitornaDocNumber() {
    const erp::TPurchaseOrder* header = GetHeader();
    return header ? header->OrderNo : DataStr();
}

bool CDPurchaseOrd::CurrentLine(GridLine& line) const {
    const erp::DPurchaseOrder* order = GetPurchaseOrder();
    const erp::DBTPurchaseOrdDetails* lines = order ? order->GetLinesDBT() : nullptr;
    auto* current =
        lines ? dynamic_cast<erp::TPurchaseOrdDetails*>(lines->GetCurrentRow()) : nullptr;
    if (!current) return false;
    line = MakeOrderGridLine(*current);
    return true;
}

// Attach, tab and columns.

bool CDPurchaseOrd::OnAttachData() {
    const bool attached = CDGrigliaVuotiAcq::OnAttachData();
    Attach(new CAccisaEventMng(this));
    return attached;
}

bool CDPurchaseOrd::OnPrepareAuxData() {
    const bool prepared = CDGrigliaVuotiAcq::OnPrepareAuxData();
    TB_ASSERT(GetGrigliaVuotiAcq(), "pTestaVuoti");
    m_Supplier = RitornaSupplier();
    if (GetHKLVodezAzeduvaz()) GetHKLVodezAzeduvaz()->SetSupplier(m_Supplier);
    return prepared;
}

void CDPurchaseOrd::Customize() {
    AddTabDialog(IDD_GRIGLIA_VUOTI_ACQ, RUNTIME_CLASS(CGrigliaVuotiAcqTabDlg),
                 "CPurchaseOrderTabManager", -1, IDD_PO_LINES_TAB);
}

// The order's grid has no packs columns of its own: the host's lines carry them.
void CDPurchaseOrd::CustomizeBodyEdit(CBodyEdit* bodyEdit) {
    const erp::DPurchaseOrder* order = GetPurchaseOrder();
    const erp::DBTPurchaseOrdDetails* lines = order ? order->GetLinesDBT() : nullptr;
    if (!bodyEdit || !lines || !EqualNoCase(bodyEdit->GetBodyName(), "CPurchaseOrderBodyEditRows"))
        return;
    AddColonneRiga(bodyEdit,
                   AddOnFieldsOf<cratestables::TPurchaseOrdDetailsAddOn>(lines->GetPrototype()),
                   kOrderSource);
}

// Rebuild.

bool CDPurchaseOrd::GeneraRigheVuoti() {
    erp::DPurchaseOrder* order = GetPurchaseOrder();
    const erp::TPurchaseOrder* header = GetHeader();
    erp::DBTPurchaseOrdDetails* lines = order ? order->GetLinesDBT() : nullptr;
    if (!header || !lines || !GetParameters() || !GetDBTRighe()) return true;
    lines->Reload(false);
    const DataStr supplier = header->Supplier;
    m_Comparable.clear();
    m_Associated.clear();
    CancellaRigheVuoti(supplier);
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TPurchaseOrdDetails* record = lines->GetLine(i);
        if (!record || !record->IsStorable()) continue;
        GridLine line = MakeOrderGridLine(*record);
        IncludiRigaVuoti(line, supplier);
    }
    RiportaRigheManuali();
    CalcolaTotaliVuoti();
    return true;
}

void CDPurchaseOrd::RicalcoloVuoti() {
    DoSupplierChanged();
    m_bRigheGenerate = GeneraRigheVuoti();
    if (m_bRigheGenerate) CalcolaTotaliVuoti();
}

void CDPurchaseOrd::RicalcoloPerImportazioneOrdineCliente() {
    const TVodezAzeduvazDefault* params = GetParameters();
    m_SelDocumentType = SelImportazioneOrdineCliente;
    RicalcoloVuoti();
    RiportaVuotiManuali(SelImportazioneOrdineCliente);
    if (params && params->PalletManagement) RicalcolaQtaPallet();
    CalcolaTotaliVuoti();
    OnPrepareAuxData();
    RicalcolaAccisa(1);
    if (GetRowCount() > 0 && !(params && params->DisableImportMsg)) OnImportMessage();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

// An order is never refused here: only the base's one-off rebuild check stands.
bool CDPurchaseOrd::OnBeforeOkTransaction() {
    m_bRigheGenerate = GeneraRigheVuoti();
    return CDGrigliaVuotiAcq::OnBeforeOkTransaction();
}

// Line calculations.

void CDPurchaseOrd::RecalculateOrderLine(GridLine& line) {
    erp::DPurchaseOrder* order = GetPurchaseOrder();
    if (!order) return;
    order->CalculateDiscount(line.record);
    order->CalculateBase(line.record);
    order->CalculateValues(line.record);
    order->InvalidateCalculations(0);
}

void CDPurchaseOrd::CalcolaQtaVuoti(GridLine& line) {
    erp::DPurchaseOrder* order = GetPurchaseOrder();
    const TVodezAzeduvazDefault* params = GetParameters();
    if (!order || !params) return;
    if (params->PacksUoMMoviment || params->PalletManagement) {
        const DataInt packs(hubparts::WholePacks(*line.packs));
        hubparts::LineQuantities(order).DoBaseQuantity(
            *line.item, *line.packsUoM, packs, *line.uom, *line.qty,
            line.extras && *line.extras->packsAuto ? 1 : 0);
    }
    RecalculateOrderLine(line);
    order->UpdateCalculations(0);
    m_bRigheGenerate = GeneraRigheVuoti();
    order->UpdateDataView();
}

void CDPurchaseOrd::DoQuantity(GridLine& line) {
    if (!line.extras) return;
    const DataInt packs(hubparts::WholePacks(*line.packs));
    hubparts::LineQuantities(m_pServerDocument)
        .DoQuantity(*line.item, packs, *line.extras->pallet, *line.extras->palletAuto,
                    *line.extras->palletNo);
}

void CDPurchaseOrd::DoNrPedane(GridLine& line) {
    if (!line.extras) return;
    DataInt packs(hubparts::WholePacks(*line.packs));
    if (hubparts::LineQuantities(m_pServerDocument)
            .DoNrPedane(*line.item, *line.extras->pallet, *line.extras->palletAuto,
                        *line.extras->palletNo, packs)) {
        *line.packs = static_cast<int>(packs);
        CalcolaQtaVuoti(line);
    }
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

// A pallet unit without its container is said once, whether the association or its
// container is missing.
void CDPurchaseOrd::DoCodicePedana(GridLine& line) {
    erp::DPurchaseOrder* order = GetPurchaseOrder();
    if (!line.extras || !order) return;
    const hubparts::GridLineExtras& extras = *line.extras;
    erp::TRItemsComparableUoM units(order);
    if (units.FindRecord(*line.item, *extras.pallet) == TableReader::FOUND) {
        const double packsPerPallet = units.GetRecord()->PacksQty;
        auto* record = dynamic_cast<erp::TPurchaseOrdDetails*>(line.record);
        const DataStr supplier =
            record && !record->Supplier.IsEmpty() ? record->Supplier : RitornaSupplier();
        const DataStr empty = AssociatedEmpty(*line.item, supplier, *extras.pallet);
        if (empty.IsEmpty() || NotVuoto(empty, RitornaSupplier())) {
            CCmdTarget* target = order->GetMasterFrame();
            AfxPostCommand(target ? target : static_cast<CCmdTarget*>(order),
                           ID_PEDANE_ACQ_MESSAGE);
        } else {
            *extras.palletNo = 1.0;
            if (hubparts::WholePacks(*line.packs) >= 2 && *extras.palletAuto &&
                std::fabs(packsPerPallet) >= DataQty::Epsilon)
                *extras.palletNo = hubparts::LineQuantities::PalletsForPacks(
                    hubparts::WholePacks(*line.packs), packsPerPallet);
        }
    }
    DoNrPedane(line);
    RecalculateOrderLine(line);
    auto* record = dynamic_cast<erp::TPurchaseOrdDetails*>(line.record);
    if (record && static_cast<DWORD>(*line.lineType) == erp::enums::SaleLineGoods) {
        order->CalculatePesiVolumi(*record);
        order->CalculateTotalsGoods();
    }
    order->UpdateCalculations(0);
    order->UpdateDataView();
}

void CDPurchaseOrd::RicalcolaQtaPallet() {
    erp::DPurchaseOrder* order = GetPurchaseOrder();
    erp::DBTPurchaseOrdDetails* lines = order ? order->GetLinesDBT() : nullptr;
    if (!lines) return;
    for (int i = 0; i < lines->GetSize(); ++i)
        if (erp::TPurchaseOrdDetails* record = lines->GetLine(i)) {
            GridLine line = MakeOrderGridLine(*record);
            DoQuantity(line);
        }
}

// Lines without excise get their net goods only; an intra-EU supplier's lines keep their
// amounts, the pass goes on with the next line.
void CDPurchaseOrd::RicalcolaAccisa(int /*fromSource*/) {
    erp::DPurchaseOrder* order = GetPurchaseOrder();
    erp::DBTPurchaseOrdDetails* lines = order ? order->GetLinesDBT() : nullptr;
    if (!lines) return;
    const bool intraEU = IsIntraEU(RitornaSupplier());
    m_Excise.clear();
    m_bKeepExcise = true;
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TPurchaseOrdDetails* record = lines->GetLine(i);
        if (!record) continue;
        GridLine line = MakeOrderGridLine(*record);
        if (!line.extras || !hubparts::IsExciseLine(*line.lineType)) continue;
        *line.extras->netGoods =
            erp::DiscountFormula::Apply(*line.unitValue, line.discountFormula->GetString());
        order->FireAction("OnCalculateCustomNetGoods", record);
        if (!HasExcise(*line.item)) continue;
        const DataMon amount = DoCalcoloAccisa(line);
        if (!intraEU) *line.amount = erp::CCurrencyDoc::RoundOff(amount);
    }
    m_bKeepExcise = false;
    m_Excise.clear();
    order->InvalidateCalculations(0);
    order->UpdateCalculations(0);
}

void CDPurchaseOrd::PreparaLinePerGestioneVuoti(GridLine& line) {
    auto* record = dynamic_cast<erp::TPurchaseOrdDetails*>(line.record);
    if (record && GetPurchaseOrder()) GetPurchaseOrder()->CalculatePesiVolumi(*record);
}

void CDPurchaseOrd::ReCalculateLine() {
    erp::DPurchaseOrder* order = GetPurchaseOrder();
    erp::DBTPurchaseOrdDetails* lines = order ? order->GetLinesDBT() : nullptr;
    if (!lines) return;
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TPurchaseOrdDetails* record = lines->GetLine(i);
        const DWORD type = record ? static_cast<DWORD>(record->LineType) : 0;
        if (!record || !erp::CInvoiceDoc::IsPricedLine(type)) continue;
        order->CalculateDiscount(record);
        order->CalculateBase(record);
        order->InvalidateCalculations(0);
    }
    order->UpdateCalculations(0);
    order->UpdateDataView();
}

// Named events.

void CDPurchaseOrd::OnCalculateCustomAccisa(erp::TPurchaseOrdDetails* record) {
    if (!record) return;
    GridLine line = MakeOrderGridLine(*record);
    DoUnitValue(line);
}

void CDPurchaseOrd::OnCaricaDatiAccisa(erp::TPurchaseOrdDetails* record) {
    if (!record) return;
    GridLine line = MakeOrderGridLine(*record);
    CaricaDatiAccisa(line);
}

// Handlers.

void CDPurchaseOrd::OnSupplierChanged() {
    m_Supplier = RitornaSupplier();
    DoSupplierChanged();
}

void CDPurchaseOrd::OnItemChanged() {
    GridLine line;
    if (!CurrentLine(line)) return;
    CaricaDatiAccisa(line);
    CalcolaQtaVuoti(line);
    DoUnitValue(line);
}

void CDPurchaseOrd::OnQuantityChanged() {
    GridLine line;
    const TVodezAzeduvazDefault* params = GetParameters();
    if (!params || !CurrentLine(line)) return;
    if (params->PalletManagement) DoQuantity(line);
    CalcolaQtaVuoti(line);
    DoUnitValue(line);
}

void CDPurchaseOrd::OnUnitValueChanged() {
    GridLine line;
    if (CurrentLine(line)) DoUnitValue(line);
}

void CDPurchaseOrd::OnCodicePedanaChanged() {
    GridLine line;
    if (CurrentLine(line)) DoCodicePedana(line);
}

void CDPurchaseOrd::OnNrPedaneChanged() {
    GridLine line;
    if (!CurrentLine(line)) return;
    DoNrPedane(line);
    DoUnitValue(line);
}

void CDPurchaseOrd::OnPedaneAutoChanged() {
    GridLine line;
    if (!CurrentLine(line) || !line.extras || !*line.extras->palletAuto) return;
    DoQuantity(line);
    CalcolaQtaVuoti(line);
}

void CDPurchaseOrd::OnQuantityVuotiChanged() {
    TGrigliaVuotiAcqDetail* row = GetCurrentRow();
    if (!row) return;
    row->TotalDeliveredQty = row->DeliveredQty + row->ManualDeliveredQty;
    row->TotalReturnedQty = row->ReturnedQty + row->ManualReturnedQty;
    DoQuantityVuotiChanged(row);
}

}  // namespace cratespurchaseordershooks
