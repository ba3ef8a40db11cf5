#include "erp/purchases/FDBOLForReturnLoading.h"

#include <string>

#include "erp/core/HostEnums.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/sales/DReturnToSupplier.h"
#include "erp/sales/SalesLineCopy.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "tbgenlib/CCommandBus.h"
#include "tbges/CDiagnostic.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(FDBOLForReturnLoading, FDPurchaseDocsLoading)

FDBOLForReturnLoading::FDBOLForReturnLoading() = default;

bool FDBOLForReturnLoading::LoadBills(const std::vector<long>& billIds) {
    auto* target = dynamic_cast<DReturnToSupplier*>(GetAttachedDocument());
    if (!target || !target->GetHeader()) {
        GetMessages()->Add("Il documento di destinazione non è un reso a fornitore",
                           CDiagnostic::TYPE_ERROR);
        return false;
    }
    // Lines loaded into a return that is not being entered or edited could never be saved.
    const int mode = target->GetFormMode();
    if (mode != CUiDocument::NEW && mode != CUiDocument::EDIT) {
        GetMessages()->Add("Il reso a fornitore non è in inserimento o modifica",
                           CDiagnostic::TYPE_ERROR);
        return false;
    }
    if (billIds.empty()) {
        GetMessages()->Add("Nessuna bolla da caricare", CDiagnostic::TYPE_ERROR);
        return false;
    }
    // Every bill is checked before any line is copied, so a refused load leaves the return as
    // it was.
    DataStr supplier = target->GetHeader()->CustSupp;
    std::vector<LoadedDocument> bills(billIds.size());
    for (std::size_t i = 0; i < billIds.size(); ++i) {
        DataStr billSupplier;
        if (!CheckBill(billIds[i], bills[i], billSupplier)) return false;
        if (supplier.IsEmpty()) supplier = billSupplier;
        if (billSupplier == supplier) continue;
        GetMessages()->Add("La bolla " + bills[i].number.Str() + " è di un altro fornitore",
                           CDiagnostic::TYPE_ERROR);
        return false;
    }
    if (target->GetHeader()->CustSupp.IsEmpty()) {
        target->GetHeader()->CustSupp = supplier;
        if (!target->DoCustomerChanged()) return false;
    }
    target->ClearLoadedBills();
    for (std::size_t i = 0; i < billIds.size(); ++i) {
        target->AddLoadedBill(bills[i]);
        if (!CopyLines(billIds[i])) return false;
    }
    // Back to browse mode: the client documents tell the return what was loaded; what they
    // post runs before the form goes on.
    Escape();
    CCommandBus::Get().Pump();
    target->ClearLoadedBills();
    return true;
}

bool FDBOLForReturnLoading::CheckBill(long billId, LoadedDocument& bill, DataStr& supplier) {
    TPurchaseDoc header;
    SqlTable headers(&header, GetReadOnlySqlSession());
    headers.SelectAll();
    headers.AddFilterParam(header.PurchaseDocId, "PurchaseDocId");
    headers.Open();
    headers.SetParamValue("PurchaseDocId", DataLng(billId));
    headers.Query();
    if (headers.IsEOF() || header.DocumentType.GetValue() != enums::PurchaseDocBillOfLading) {
        GetMessages()->Add("La bolla " + std::to_string(billId) + " non esiste",
                           CDiagnostic::TYPE_ERROR);
        return false;
    }
    bill = {header.PurchaseDocId, header.DocumentType, header.DocNo, header.DocumentDate};
    supplier = header.Supplier;
    return true;
}

bool FDBOLForReturnLoading::CopyLines(long billId) {
    auto* target = dynamic_cast<DReturnToSupplier*>(GetAttachedDocument());
    TPurchaseDocDetail source;
    SqlTable lines(&source, GetReadOnlySqlSession());
    QueryLinesOf(lines, source.PurchaseDocId, source.Line, billId);
    for (; !lines.IsEOF(); lines.MoveNext()) {
        TSaleDocDetail* line = target->AddaLine();
        if (!line) return false;
        CopyLineColumns(source, *line);
        // What the libraries keep on the bill's line comes along, as far as they say.
        line->ModifyAddOnFieldsValue(source);
        line->PurchaseDocId = billId;
        line->PurchaseDocLine = source.Line;
        target->CalculateLine(line);
    }
    return true;
}

}  // namespace erp
