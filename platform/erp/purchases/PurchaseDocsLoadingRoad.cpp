/*
 * Holds the steps shared by the purchase loading forms as free functions, so that forms with
 * different bases can use them through PurchaseLoadingForm. SupplierOf and StartTarget read and
 * set the supplier on a target, finding its kind by dynamic_cast; ListPurchaseDocs fills the list,
 * and LoadPurchaseDocLines copies one document into the target. They keep no state: session,
 * target and counter come from the caller.
 */
#include "erp/purchases/PurchaseDocsLoadingRoad.h"

#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/DPurchaseOrder.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/purchases/TPurchaseOrder.h"
#include "erp/sales/DBTLoadableDocuments.h"
#include "erp/sales/DReturnToSupplier.h"
#include "erp/sales/SalesLineCopy.h"
#include "erp/sales/TSaleDoc.h"
#include "tboledb/SqlTable.h"

namespace erp::purchase_loading {

// The header is used without a check, so the target must already have one.
DataStr SupplierOf(CAbstractFormDoc& target) {
    if (auto* document = dynamic_cast<DPurchaseDoc*>(&target))
        return document->GetHeader()->Supplier;
    if (auto* order = dynamic_cast<DPurchaseOrder*>(&target)) return order->GetHeader()->Supplier;
    if (auto* supplierReturn = dynamic_cast<DReturnToSupplier*>(&target))
        return supplierReturn->GetHeader()->CustSupp;
    return DataStr();
}

// A purchase order is not accepted here and gives false. For a return the outcome is that of
// DoCustomerChanged, which must come after the new party is on the header.
bool StartTarget(CAbstractFormDoc& target, const DataStr& supplier) {
    if (auto* supplierReturn = dynamic_cast<DReturnToSupplier*>(&target)) {
        supplierReturn->GetHeader()->CustSupp = supplier;
        return supplierReturn->DoCustomerChanged();
    }
    auto* document = dynamic_cast<DPurchaseDoc*>(&target);
    if (!document) return false;
    document->GetHeader()->Supplier = supplier;
    return true;
}

void ListPurchaseDocs(SqlSession* session, const DataEnum& type, bool notSummarised,
                      const DataStr& supplier, CAbstractFormDoc* target,
                      DBTLoadableDocuments& documents) {
    TPurchaseDoc header;
    SqlTable table(&header, session);
    table.SelectAll();
    table.AddFilterParam(header.DocumentType, "DocumentType");
    table.AddFilterParam(header.Supplier, "Supplier");
    // The same flag guards the filter here and its value below; the two must stay together, since
    // a parameter needs both.
    if (notSummarised) table.AddFilterParam(header.Invoiced, "Invoiced");
    table.AddSortColumn(header.DocumentDate);
    table.AddSortColumn(header.PurchaseDocId);
    table.Open();
    table.SetParamValue("DocumentType", type);
    table.SetParamValue("Supplier", supplier);
    if (notSummarised) table.SetParamValue("Invoiced", DataBool(false));
    table.Query();
    const auto* own = dynamic_cast<DPurchaseDoc*>(target);
    for (; !table.IsEOF(); table.MoveNext()) {
        // The target is skipped by its id only when it is a purchase document. For another kind
        // own is null and nothing is left out.
        if (own && own->GetHeader()->PurchaseDocId == header.PurchaseDocId) continue;
        documents.AddDocument(header.PurchaseDocId, header.DocNo, header.DocumentDate,
                              header.Supplier);
    }
}

// The counter is increased, not reset, so the caller starts it at 0. If the target refuses a line
// partway, it holds the number already added.
std::string LoadPurchaseDocLines(SqlSession* session, CAbstractFormDoc* target, long sourceId,
                                 int& loaded) {
    auto* document = dynamic_cast<DPurchaseDoc*>(target);
    if (!document) return "Il documento di destinazione non è un documento di acquisto";
    TPurchaseDoc header;
    SqlTable headers(&header, session);
    headers.SelectAll();
    headers.AddFilterParam(header.PurchaseDocId, "PurchaseDocId");
    headers.Open();
    headers.SetParamValue("PurchaseDocId", DataLng(sourceId));
    headers.Query();
    if (headers.IsEOF()) return "Il documento da caricare non esiste";
    document->SetLoadedDocument(
        {header.PurchaseDocId, header.DocumentType, header.DocNo, header.DocumentDate});
    TPurchaseDocDetail source;
    SqlTable lines(&source, session);
    QueryLinesOf(lines, source.PurchaseDocId, source.Line, sourceId);
    for (; !lines.IsEOF(); lines.MoveNext()) {
        TPurchaseDocDetail* line = document->AddaLine();
        if (!line) return "Il documento di destinazione non accetta altre righe";
        CopyLineColumns(source, *line);
        // What the libraries keep on the source's line comes along, as far as they say.
        line->ModifyAddOnFieldsValue(source);
        // Set after the column copy, so each new line names the document it was just copied from,
        // whatever the source line itself carried.
        line->SourceDocId = sourceId;
        line->SourceLine = source.Line;
        // Calculated last, when the copied columns and add-on fields are in place.
        document->CalculateLine(*line);
        ++loaded;
    }
    return "";
}

}  // namespace erp::purchase_loading
