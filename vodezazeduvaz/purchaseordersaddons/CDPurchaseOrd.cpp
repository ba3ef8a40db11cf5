/*
 * Keeps the grid of empties of a purchase order in step with the order's lines. Changes in the
 * order's controls go to the line calculations in m_Lines or to a recalculation that rebuilds the
 * grid from the lines and then works out the totals. The shared base and the line calculations do
 * not know the host's records: this class wraps order lines as GridLine values and answers from
 * the header for supplier, id, date and number. Saving rebuilds the grid once more before the base
 * makes its own check.
 */
#include "vodezazeduvaz/purchaseordersaddons/CDPurchaseOrd.h"
#include "tboledb/SqlReadSnapshot.h"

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
#include "tbges/CTBContext.h"
#include "vodezazeduvaz/dbl/HKLVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/dbl/TPurchaseOrdDetailsAddOn.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchaseordersaddons/CAccisaEventMng.h"
#include "vodezazeduvaz/purchaseordersaddons/OrderGridLine.h"
#include "vodezazeduvaz/purchaseordersaddons/PurchaseOrdersIds.h"
#include "vodezazeduvaz/purchasesaddons/CGrigliaVuotiAcqTabDlg.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseGridRebuild.h"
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
    // Two controls lead to the same item handler, and the quantity and value controls come as
    // lists of ids, so a further one is added to its list and not here.
    CCommandMap& map = BeginMessageMap();
    map.Control(EN_VALUE_CHANGED, IDC_PO_SUPPLIER, [this] { OnSupplierChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_PO_ITEM, [this] { m_Lines.OnItemChanged(); })
        .Control(EN_VALUE_CHANGED, 11590, [this] { m_Lines.OnItemChanged(); });
    for (const UINT id : kOrderQuantityControls)
        map.Control(EN_VALUE_CHANGED, id, [this] { m_Lines.OnQuantityChanged(); });
    for (const UINT id : kOrderValueControls)
        map.Control(EN_VALUE_CHANGED, id, [this] { m_Lines.OnUnitValueChanged(); });
    MapGridRowControls(map);
    // Moving to another order line rebuilds the whole grid of empties, while moving within that
    // grid only runs OnGridRowChanged.
    map.Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_ACQ, [this] { m_Lines.OnCodicePedanaChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_NO_ACQ, [this] { m_Lines.OnNrPedaneChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_AUTO_ACQ,
                 [this] { m_Lines.OnPedaneAutoChanged(); })
        .Control(BEN_ROW_CHANGED, IDC_PO_LINES, [this] { RicalcoloVuoti(); })
        .Control(BEN_ROW_CHANGED, IDC_GRIGLIA_VUOTI_ACQ, [this] { OnGridRowChanged(); })
        .Command(ID_IMPORT_ACQ_MESSAGE, [this] { OnImportMessage(); })
        .Command(ID_SALE_ORDERS_LOADED, [this] { RicalcoloPerImportazioneOrdineCliente(); });
}

// Host document.

erp::DPurchaseOrder* CDPurchaseOrd::GetPurchaseOrder() const {
    // Null when the host is not a purchase order. GetHeader passes the null on, and the functions
    // that read the header turn it into an empty value.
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

// The line is written only when the result is true. Without an order, its lines or a current row,
// the caller's value stays as it was.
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
    // The event manager is attached whatever the base answered, and the base's answer is returned.
    // The manager keeps a plain pointer to this object, so it must not handle events once this
    // object is gone.
    Attach(new CAccisaEventMng(this));
    return attached;
}

bool CDPurchaseOrd::OnPrepareAuxData() {
    const bool prepared = CDGrigliaVuotiAcq::OnPrepareAuxData();
    TB_ASSERT(GetGrigliaVuotiAcq(), "pTestaVuoti");
    // The supplier is read again after the base has prepared its data and is then handed to the
    // look-up, if there is one, so that both hold the supplier of the order now shown.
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
    // The fields are read from the prototype row, so adding the columns does not depend on the
    // order having lines.
    AddColonneRiga(bodyEdit,
                   AddOnFieldsOf<cratestables::TPurchaseOrdDetailsAddOn>(lines->GetPrototype()),
                   kOrderSource);
}

// Rebuild.

bool CDPurchaseOrd::GeneraRigheVuoti() {
    erp::DPurchaseOrder* order = GetPurchaseOrder();
    const erp::TPurchaseOrder* header = GetHeader();
    erp::DBTPurchaseOrdDetails* lines = order ? order->GetLinesDBT() : nullptr;
    // True is also the answer when there is nothing to work on, so RicalcoloVuoti goes on to the
    // totals in that case as well.
    if (!header || !lines || !GetParameters() || !GetDBTRighe()) return true;
    // The look-ups of every line on one snapshot, outside a transaction too.
    const SqlReadSnapshot snapshot(m_pServerDocument->GetTBContext()->GetConnection());
    // The lines are reloaded before they are read. The rebuild is then opened with the header's
    // supplier, given the lines in their order, and closed by Finish once all of them are in.
    lines->Reload(false);
    const DataStr supplier = header->Supplier;
    PurchaseGridRebuild& rebuild = Rebuild();
    rebuild.Start(supplier);
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TPurchaseOrdDetails* record = lines->GetLine(i);
        // A line that would not be stored brings no empties into the grid.
        if (!record || !record->IsStorable()) continue;
        GridLine line = MakeOrderGridLine(*record);
        rebuild.IncludeLine(line, supplier);
    }
    rebuild.Finish();
    return true;
}

void CDPurchaseOrd::RicalcoloVuoti() {
    // The supplier's change is handled first, then the rows are generated, and the totals come
    // last because they depend on those rows.
    DoSupplierChanged();
    m_bRigheGenerate = GeneraRigheVuoti();
    if (m_bRigheGenerate) CalcolaTotaliVuoti();
}

void CDPurchaseOrd::RicalcoloPerImportazioneOrdineCliente() {
    const TVodezAzeduvazDefault* params = GetParameters();
    // Set before the recalculation, so that the rebuild already runs with the import selected.
    m_SelDocumentType = SelImportazioneOrdineCliente;
    RicalcoloVuoti();
    RiportaVuotiManuali(SelImportazioneOrdineCliente);
    if (params && params->PalletManagement) m_Lines.RicalcolaQtaPallet();
    // RicalcoloVuoti has already worked out the totals, but the manual quantities and the pallet
    // quantities are handled after it, so they are worked out again.
    CalcolaTotaliVuoti();
    OnPrepareAuxData();
    m_Lines.RicalcolaAccisa(true);
    // The message needs rows in the grid. Without parameters it still appears, since only
    // parameters that are present can switch it off.
    if (GetRowCount() > 0 && !(params && params->DisableImportMsg)) OnImportMessage();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

// An order is never refused here: only the base's one-off rebuild check stands.
bool CDPurchaseOrd::OnBeforeOkTransaction() {
    // The grid is rebuilt ahead of the base's check, so that the check and the save meet rows made
    // from the lines as they now stand.
    m_bRigheGenerate = GeneraRigheVuoti();
    return CDGrigliaVuotiAcq::OnBeforeOkTransaction();
}

// The order's side of the line calculations.

std::vector<GridLine> CDPurchaseOrd::Lines() {
    std::vector<GridLine> all;
    erp::DPurchaseOrder* order = GetPurchaseOrder();
    erp::DBTPurchaseOrdDetails* lines = order ? order->GetLinesDBT() : nullptr;
    if (!lines) return all;
    // Reloaded first, as in GeneraRigheVuoti, but here lines that are not storable are included
    // too.
    lines->Reload(false);
    for (int i = 0; i < lines->GetSize(); ++i)
        if (erp::TPurchaseOrdDetails* record = lines->GetLine(i))
            all.push_back(MakeOrderGridLine(*record));
    return all;
}

void CDPurchaseOrd::RecalculateLine(GridLine& line) {
    erp::DPurchaseOrder* order = GetPurchaseOrder();
    if (!order) return;
    // The line is worked out before the order: its discount, base and values come first, and then
    // the order's calculations are marked as out of date and updated, so that they take in the new
    // figures.
    order->CalculateDiscount(line.record);
    order->CalculateBase(line.record);
    order->CalculateValues(line.record);
    order->InvalidateCalculations(0);
    order->UpdateCalculations(0);
}

// Works out the line's weights and volumes and then the totals of the goods. PrepareLine does only
// the first step, leaving the totals as they are.
void CDPurchaseOrd::UpdateWeights(GridLine& line) {
    erp::DPurchaseOrder* order = GetPurchaseOrder();
    auto* record = dynamic_cast<erp::TPurchaseOrdDetails*>(line.record);
    if (!order || !record) return;
    order->CalculatePesiVolumi(*record);
    order->CalculateTotalsGoods();
}

void CDPurchaseOrd::PrepareLine(GridLine& line) {
    auto* record = dynamic_cast<erp::TPurchaseOrdDetails*>(line.record);
    if (record && GetPurchaseOrder()) GetPurchaseOrder()->CalculatePesiVolumi(*record);
}

DataStr CDPurchaseOrd::PalletSupplier(const GridLine& line) {
    auto* record = dynamic_cast<erp::TPurchaseOrdDetails*>(line.record);
    // The line's own supplier goes first. In an order of S1, a line naming S2 gives S2 and a line
    // naming none gives S1.
    return record && !record->Supplier.IsEmpty() ? record->Supplier : RitornaSupplier();
}

void CDPurchaseOrd::ReCalculateLine() {
    erp::DPurchaseOrder* order = GetPurchaseOrder();
    erp::DBTPurchaseOrdDetails* lines = order ? order->GetLinesDBT() : nullptr;
    if (!lines) return;
    // Goes through all the lines but works out only the priced ones. The update of the order's
    // calculations and of the view waits until after the loop, so it runs once however many lines
    // there are.
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TPurchaseOrdDetails* record = lines->GetLine(i);
        const DWORD type = record ? static_cast<DWORD>(record->LineType) : 0;
        // The null test comes first, so the 0 used as type for a missing record is not taken for a
        // real line type.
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
    // The event manager passes null when the event's argument is not an order line, and the event
    // then does nothing.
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
    // Refreshed first, so that m_Supplier already holds the new supplier when DoSupplierChanged
    // runs.
    m_Supplier = RitornaSupplier();
    DoSupplierChanged();
}

void CDPurchaseOrd::OnQuantityVuotiChanged() {
    TGrigliaVuotiAcqDetail* row = GetCurrentRow();
    if (!row) return;
    // A total is the quantity from the lines plus the one entered by hand: 10 delivered and 2
    // manual give 12. Both totals are set before DoQuantityVuotiChanged is given the row.
    row->TotalDeliveredQty = row->DeliveredQty + row->ManualDeliveredQty;
    row->TotalReturnedQty = row->ReturnedQty + row->ManualReturnedQty;
    DoQuantityVuotiChanged(row);
}

}  // namespace cratespurchaseordershooks
