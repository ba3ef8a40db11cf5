/*
 * Turns sale orders into purchase order lines. The base form does the listing; LoadLines copies
 * the lines of one sale order into the attached DPurchaseOrder, and PrepareNewTarget puts the
 * supplier typed on the form on the header of a new order.
 */
#include "erp/purchases/FDSaleToPurchaseOrderLoading.h"

#include "erp/purchases/DBTPurchaseOrdDetails.h"
#include "erp/purchases/DPurchaseOrder.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "erp/purchases/TPurchaseOrder.h"
#include "erp/sales/SalesLineCopy.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(FDSaleToPurchaseOrderLoading, FDSaleOrderLoading)

namespace {
constexpr FDDocumentsLoading::Target kSaleToPurchaseOrderTargets[] = {
    {"PurchaseOrder", "ERP.Purchases.Documents.PurchaseOrder", "DPurchaseOrder"},
};
}  // namespace

FDSaleToPurchaseOrderLoading::FDSaleToPurchaseOrderLoading()
    : FDSaleOrderLoading(kSaleToPurchaseOrderTargets) {
    SetFormTitle("Sale orders to order from suppliers");
    Supplier.SetUpperCase();
}

bool FDSaleToPurchaseOrderLoading::PrepareNewTarget(CAbstractFormDoc* target) {
    auto* order = dynamic_cast<DPurchaseOrder*>(target);
    if (!order || !order->GetHeader()) return false;
    // The supplier is required only on this path, for a new order; LoadLines does not look at it.
    if (Supplier.IsEmpty()) {
        Refuse("Indicare il fornitore dell'ordine");
        return false;
    }
    order->GetHeader()->Supplier = Supplier;
    return true;
}

bool FDSaleToPurchaseOrderLoading::LoadLines(long sourceId) {
    auto* target = dynamic_cast<DPurchaseOrder*>(GetAttachedDocument());
    if (!target || !target->GetLinesDBT()) {
        Refuse("Il documento di destinazione non è un ordine a fornitore");
        return false;
    }
    TSaleOrdDetails source;
    SqlTable lines(&source, GetReadOnlySqlSession());
    QueryLinesOf(lines, source.SaleOrdId, source.Line, sourceId);
    for (; !lines.IsEOF(); lines.MoveNext()) {
        auto* line = dynamic_cast<TPurchaseOrdDetails*>(target->GetLinesDBT()->AddRecord());
        if (!line) return false;
        CopyLineColumns(source, *line);
        // Price and discount are wiped after the copy and before CalculateValues, so the
        // customer's terms do not enter the line's values: 10 pieces sold at 8.00 become 10 pieces
        // with no unit value.
        line->UnitValue.Clear();
        line->DiscountFormula.Clear();
        line->ModifyAddOnFieldsValue(source);
        target->CalculateValues(line);
        target->CalculatePesiVolumi(*line);
        LineLoaded();
    }
    // The goods totals are worked out once, after the last line, not again at each line.
    target->CalculateTotalsGoods();
    return true;
}

}  // namespace erp
