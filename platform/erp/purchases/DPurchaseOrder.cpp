/*
 * Keeps an order's derived values in step with what is typed, and guards the lines that other
 * documents were loaded from. A change of quantity, unit value or discount recalculates the
 * current line, and a change of supplier is passed on to the lines. The save goes over the lines
 * again before it totals them, then refuses to lose a followed line, and once stored passes the
 * new line numbers on. The supplier the lines were last given is remembered between these steps,
 * from the moment a record is readied.
 */
#include "erp/purchases/DPurchaseOrder.h"

#include "erp/core/CDHostFind.h"
#include "erp/core/HKLCustSupp.h"
#include "erp/core/HostEnums.h"
#include "erp/items/GoodsWeights.h"
#include "erp/purchases/DBTPurchaseOrdDetails.h"
#include "erp/purchases/DBTPurchaseOrder.h"
#include "erp/purchases/PurchaseOrderIds.h"
#include "erp/purchases/PurchaseOrderLinesFollowed.h"
#include "erp/purchases/TPurchaseOrder.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tboledb/SqlConnection.h"

namespace erp {

IMPLEMENT_DYNCREATE(DPurchaseOrder, CInvoiceDoc)

using namespace purchase_order_ids;

DPurchaseOrder::DPurchaseOrder() {
    SetFormTitle("Purchase Order");
    CCommandMap& map = BeginMessageMap();
    for (const UINT id : {IDC_PO_QTY, IDC_PO_UNIT_VALUE, IDC_PO_DISCOUNT})
        map.Control(EN_VALUE_CHANGED, id, [this] { CalculateCurrentLine(); });
    map.Control(EN_VALUE_CHANGED, IDC_PO_SUPPLIER, [this] { DoSupplierChanged(); });
}

DPurchaseOrder::~DPurchaseOrder() = default;

bool DPurchaseOrder::OnAttachData() {
    // The header's table goes first, because the lines attach to it through GetMaster().
    Attach(new DBTPurchaseOrder(this));
    GetMaster()->Attach(new DBTPurchaseOrdDetails(this));
    m_pSupplierLink = dynamic_cast<HKLCustSupp*>(AttachHotLink(new HKLCustSupp));
    m_pSupplierLink->SetSelCustSupp(1);
    m_pSupplierLink->MustExistData(true);
    CDHostFind::AttachTo(*this, {"OrderNo", "Supplier"});
    AddButton(IDC_PO_RECALCULATION, "Purchases", "Ricalcolo");
    return true;
}

// Null while no master is attached, so code that may run before OnAttachData has to test it.
TPurchaseOrder* DPurchaseOrder::GetHeader() const {
    return GetMaster() ? dynamic_cast<TPurchaseOrder*>(GetMaster()->GetRecord()) : nullptr;
}

DBTPurchaseOrdDetails* DPurchaseOrder::GetLinesDBT() const {
    return dynamic_cast<DBTPurchaseOrdDetails*>(GetDBTObject(RUNTIME_CLASS(DBTPurchaseOrdDetails)));
}

DBTSlaveBuffered* DPurchaseOrder::GetInvoiceLines() const {
    return GetLinesDBT();
}

// Gives the shared calculation the addresses of the line's own fields, so what it writes through
// them lands on the line. The pointers are good only while that record lives. A record of another
// type gives false and leaves the columns as they were.
bool DPurchaseOrder::GetLineColumns(SqlRecord* record, InvoiceLineColumns& c) const {
    auto* line = dynamic_cast<TPurchaseOrdDetails*>(record);
    if (!line) return false;
    // Filled by position: the fields must stay in the order in which InvoiceLineColumns declares
    // its members.
    c = InvoiceLineColumns{
        &line->LineType,  &line->Item,      &line->Description,     &line->UoM,
        &line->Qty,       &line->UnitValue, &line->DiscountFormula, &line->NetPrice,
        &line->LineAmount};
    return true;
}

void DPurchaseOrder::OnTotalsCalculated(const InvoiceTotals& totals) {
    if (TPurchaseOrder* header = GetHeader()) header->TaxableAmount = totals.TaxableAmount;
}

void DPurchaseOrder::CalculatePesiVolumi(TPurchaseOrdDetails& line) {
    WeighLine(this, line, enums::SaleLineGoods);
}

// Sums the weights already on the lines, so CalculatePesiVolumi must have run on them before.
// Goods lines of net weight 10 and 5 and a line of another type with 3 give a TotalNetWeight of
// 15.
void DPurchaseOrder::CalculateTotalsGoods() {
    TPurchaseOrder* header = GetHeader();
    DBTPurchaseOrdDetails* lines = GetLinesDBT();
    if (!header || !lines) return;
    GoodsWeights totals;
    for (int i = 0; i < lines->GetSize(); ++i) {
        const TPurchaseOrdDetails* line = lines->GetLine(i);
        if (!line || line->LineType.GetValue() != enums::SaleLineGoods) continue;
        totals.net += line->NetWeight;
        totals.gross += line->GrossWeight;
        totals.volume += line->GrossVolume;
    }
    header->TotalNetWeight = totals.net;
    header->TotalGrossWeight = totals.gross;
    header->TotalGrossVolume = totals.volume;
}

bool DPurchaseOrder::OnPrepareAuxData() {
    TPurchaseOrder* header = GetHeader();
    if (header && GetFormMode() == NEW && header->OrderDate.IsEmpty())
        header->OrderDate = AfxGetApplicationDate();
    // The starting point for DoSupplierChanged: without it, the lines that carry the supplier of
    // the order on show would pass for lines with a supplier typed by hand, and would not follow a
    // change.
    m_LinesSupplier = header ? header->Supplier : DataStr();
    return true;
}

void DPurchaseOrder::DoSupplierChanged() {
    const TPurchaseOrder* header = GetHeader();
    DBTPurchaseOrdDetails* lines = GetLinesDBT();
    if (!header || !lines) return;
    // With the header going from A to B, lines holding A, nothing and C end as B, B and C.
    for (int i = 0; i < lines->GetSize(); ++i)
        if (TPurchaseOrdDetails* line = lines->GetLine(i);
            line && (line->Supplier.IsEmpty() || line->Supplier == m_LinesSupplier))
            line->Supplier = header->Supplier;
    // Moved on after the loop, which still needs the former supplier to tell the lines that follow
    // the header.
    m_LinesSupplier = header->Supplier;
}

// Before the client documents' checks: the lines' amounts and the totals stand.
bool DPurchaseOrder::OnBeforeOkTransaction() {
    TPurchaseOrder* header = GetHeader();
    if (header && header->OrderDate.IsEmpty()) header->OrderDate = AfxGetApplicationDate();
    // Called again at the save for the lines added since the supplier last changed: those still
    // without one take the header's.
    DoSupplierChanged();
    if (DBTPurchaseOrdDetails* lines = GetLinesDBT())
        for (int i = 0; i < lines->GetSize(); ++i) {
            CalculateValues(lines->GetRow(i));
            if (TPurchaseOrdDetails* line = lines->GetLine(i)) CalculatePesiVolumi(*line);
        }
    InvalidateCalculations(0);
    UpdateCalculations(0);
    // Comes after the loop, as it adds up the weights the loop has just given the lines.
    CalculateTotalsGoods();
    return true;
}

// A line that a stored purchase document was loaded from stays.
bool DPurchaseOrder::OnOkTransaction() {
    SqlConnection* connection = GetTBContext()->GetConnection();
    const DBTPurchaseOrdDetails* lines = GetLinesDBT();
    if (!connection || !lines) return true;
    // The answer is a text: empty when no line taken off the order is followed by a stored
    // document, otherwise the message shown as the save is refused.
    const std::string refused = FollowedLines(PurchaseOrderLinesFollowed(), *connection)
                                    .Removed(GetHeader()->PurchaseOrdId,
                                             FollowedLines::Removed<TPurchaseOrdDetails>(*lines));
    if (refused.empty()) return true;
    Message(refused, CDiagnostic::TYPE_ERROR);
    return false;
}

// The documents loaded from its lines show the numbers the save gave them.
bool DPurchaseOrder::OnAfterStoreData() {
    SqlConnection* connection = GetTBContext()->GetConnection();
    // Uses the same PurchaseOrderLinesFollowed as OnOkTransaction, so the documents renumbered are
    // of the kind that keeps a line from being removed.
    if (const DBTPurchaseOrdDetails* lines = GetLinesDBT(); connection && lines)
        FollowedLines(PurchaseOrderLinesFollowed(), *connection)
            .Renumber(GetHeader()->PurchaseOrdId,
                      FollowedLines::Stored<TPurchaseOrdDetails>(*lines));
    return true;
}

}  // namespace erp
