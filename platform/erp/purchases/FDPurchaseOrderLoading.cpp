/*
 * Lists a supplier's purchase orders and copies the lines of one into a purchase document.
 * ListSourceDocuments fills the form's list from TPurchaseOrder; LoadPurchaseOrder, reached
 * through LoadLines, reads the order's header first and its lines after, and appends them to the
 * attached document. Both read through the read-only session, and the copied lines stay in the
 * open target: nothing here saves it.
 */
#include "erp/purchases/FDPurchaseOrderLoading.h"

#include "erp/core/HostEnums.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "erp/purchases/TPurchaseOrder.h"
#include "erp/sales/DBTLoadableDocuments.h"
#include "erp/sales/SalesLineCopy.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(FDPurchaseOrderLoading, FDPurchaseDocsLoading)

namespace {
// The document type the purchase-side grids give a purchase order (enumeration 102).
constexpr DWORD kPurchaseOrderType = DataEnum::MakeValue(102, 15);

constexpr FDDocumentsLoading::Target kFDPurchaseOrderLoadingTargets[] = {
    {"BillOfLading", "ERP.Purchases.Documents.BillOfLading", "DBillOfLading"},
    {"Invoice", "ERP.Purchases.Documents.Invoice", "DPurchaseInvoice"},
};
}  // namespace

FDPurchaseOrderLoading::FDPurchaseOrderLoading()
    : FDPurchaseDocsLoading(kPurchaseOrderType, false, kFDPurchaseOrderLoadingTargets) {
    SetFormTitle("Purchase orders to load");
}

void FDPurchaseOrderLoading::ListSourceDocuments() {
    TPurchaseOrder order;
    SqlTable table(&order, GetReadOnlySqlSession());
    table.SelectAll();
    table.AddFilterParam(order.Supplier, "Supplier");
    table.AddSortColumn(order.OrderDate);
    table.AddSortColumn(order.PurchaseOrdId);
    table.Open();
    // The inherited Customer field carries the supplier's code on this form. The value goes in
    // between Open and Query, because the query runs with the parameter it finds.
    table.SetParamValue("Supplier", Customer);
    table.Query();
    for (; !table.IsEOF(); table.MoveNext())
        GetDocumentsDBT()->AddDocument(order.PurchaseOrdId, order.OrderNo, order.OrderDate,
                                       order.Supplier);
}

bool FDPurchaseOrderLoading::LoadPurchaseOrder(long orderId) {
    // With no document attached the form refuses as well, since dynamic_cast of null gives null.
    auto* target = dynamic_cast<DPurchaseDoc*>(GetAttachedDocument());
    if (!target) {
        Refuse("Il documento di destinazione non è un documento di acquisto");
        return false;
    }
    TPurchaseOrder order;
    SqlTable orders(&order, GetReadOnlySqlSession());
    orders.SelectAll();
    orders.AddFilterParam(order.PurchaseOrdId, "PurchaseOrdId");
    orders.Open();
    orders.SetParamValue("PurchaseOrdId", DataLng(orderId));
    orders.Query();
    if (orders.IsEOF()) {
        Refuse("L'ordine da caricare non esiste");
        return false;
    }
    // Done once the order is known to be stored and before the first line is added, so an order
    // without lines still becomes the loaded document and the load returns true.
    target->SetLoadedDocument(
        {order.PurchaseOrdId, DataEnum(kPurchaseOrderType), order.OrderNo, order.OrderDate});
    TPurchaseOrdDetails source;
    SqlTable lines(&source, GetReadOnlySqlSession());
    QueryLinesOf(lines, source.PurchaseOrdId, source.Line, orderId);
    for (; !lines.IsEOF(); lines.MoveNext()) {
        TPurchaseDocDetail* line = target->AddaLine();
        if (!line) {
            Refuse("Il documento di destinazione non accetta altre righe");
            return false;
        }
        CopyLineColumns(source, *line);
        line->ModifyAddOnFieldsValue(source);
        // Written after the column copy, so the link to the order holds whatever the copy brought.
        // PostInventory later passes these three values on to the inventory entry's line.
        line->SourceOrderId = orderId;
        line->SourcePosition = source.Line;
        line->SourceOrderSubId = source.SubId;
        target->CalculateLine(*line);
        LineLoaded();
    }
    return true;
}

}  // namespace erp
