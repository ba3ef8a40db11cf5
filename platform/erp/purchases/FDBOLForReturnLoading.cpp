/*
 * Copies bills of lading into a return to supplier, by two ways that share the same steps. Code
 * calls LoadBills with the ids; the window run goes through BeforeLoading, LoadLines for a bill at
 * a time, and OnBatchExecuted. Both first pass PrepareReturn, which checks the target and the
 * bills and settles the supplier, and then LoadBill, which notes the bill on the return and copies
 * its lines. The window run keeps the checked headers in m_Bills between its steps, while
 * LoadBills holds them in a local list.
 */
#include "erp/purchases/FDBOLForReturnLoading.h"

#include <string>

#include "erp/core/HostEnums.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/sales/DBTLoadableDocuments.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DReturnToSupplier.h"
#include "erp/sales/SalesLineCopy.h"
#include "erp/sales/TLoadableDocument.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "tbgenlib/CCommandBus.h"
#include "tbges/CDiagnostic.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(FDBOLForReturnLoading, FDPurchaseDocsLoading)

namespace {
constexpr FDDocumentsLoading::Target kFDBOLForReturnLoadingTargets[] = {
    {"ReturnToSupplier", "ERP.Sales.Documents.ReturnToSupplier", "DReturnToSupplier"},
};
}  // namespace

// The false leaves bills already summarised into an invoice in the list, so goods can be sent back
// after they were invoiced.
FDBOLForReturnLoading::FDBOLForReturnLoading()
    : FDPurchaseDocsLoading(enums::PurchaseDocBillOfLading, false, kFDBOLForReturnLoadingTargets) {
    SetFormTitle("Bills of lading to return");
}

bool FDBOLForReturnLoading::LoadBills(const std::vector<long>& billIds) {
    std::vector<LoadedDocument> bills;
    if (!PrepareReturn(billIds, bills)) return false;
    // Not tested for null, because PrepareReturn has just refused any target that is not a return.
    auto* target = dynamic_cast<DReturnToSupplier*>(GetAttachedDocument());
    DBTSaleDocDetail* lines = target->GetLinesDBT();
    // The number of lines before the load, to which a failure cuts the return back from the end.
    // With 3 lines before and 2 copied, indexes 4 and 3 are deleted and the loop stops at size 3.
    // This relies on AddaLine adding at the end.
    const int kept = lines ? lines->GetSize() : 0;
    for (const LoadedDocument& bill : bills) {
        if (LoadBill(bill)) continue;
        // The return as it was: without the lines of the bills copied so far, nor their list.
        while (lines && lines->GetSize() > kept) lines->DeleteRecord(lines->GetUpperBound());
        target->ClearLoadedBills();
        return false;
    }
    // Back to browse mode: the client documents tell the return what was loaded; what they
    // post runs before the form goes on.
    Escape();
    CCommandBus::Get().Pump();
    // A command pumped may have closed or detached the return.
    if (auto* after = dynamic_cast<DReturnToSupplier*>(GetAttachedDocument()))
        after->ClearLoadedBills();
    return true;
}

// Takes the ticked bills in the order of the list. With none ticked, PrepareReturn gets an empty
// list and refuses the run with its message.
bool FDBOLForReturnLoading::BeforeLoading() {
    std::vector<long> billIds;
    for (int row = 0; row < GetDocumentsDBT()->GetSize(); ++row)
        if (GetDocumentsDBT()->GetDocument(row)->l_Selected)
            billIds.push_back(GetDocumentsDBT()->GetDocument(row)->l_DocId);
    return PrepareReturn(billIds, m_Bills);
}

// Uses the header that BeforeLoading checked instead of reading it again; an id that was not among
// the ticked bills gives false.
bool FDBOLForReturnLoading::LoadLines(long billId) {
    for (const LoadedDocument& bill : m_Bills)
        if (bill.id == DataLng(billId)) return LoadBill(bill);
    return false;
}

// The return has recalculated with its loaded bills when the form went back to browse mode.
void FDBOLForReturnLoading::OnBatchExecuted() {
    if (auto* target = dynamic_cast<DReturnToSupplier*>(GetAttachedDocument()))
        target->ClearLoadedBills();
    m_Bills.clear();
    FDPurchaseDocsLoading::OnBatchExecuted();
}

bool FDBOLForReturnLoading::PrepareReturn(const std::vector<long>& billIds,
                                          std::vector<LoadedDocument>& bills) {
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
    // One empty header for each id, so bills[i] belongs to billIds[i] and nothing of an earlier
    // run remains.
    bills.assign(billIds.size(), LoadedDocument());
    for (std::size_t i = 0; i < billIds.size(); ++i) {
        DataStr billSupplier;
        if (!CheckBill(billIds[i], bills[i], billSupplier)) return false;
        // For a return without a supplier and bills of A, A and B, the first bill sets A, the
        // second passes and the third is refused. Only the local value has changed by then: the
        // header gets its supplier after the loop.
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
    // Emptied once the checks are over, so a load refused by them leaves the earlier list in
    // place.
    target->ClearLoadedBills();
    return true;
}

bool FDBOLForReturnLoading::LoadBill(const LoadedDocument& bill) {
    auto* target = dynamic_cast<DReturnToSupplier*>(GetAttachedDocument());
    if (!target) {
        GetMessages()->Add("Il documento di destinazione non è un reso a fornitore",
                           CDiagnostic::TYPE_ERROR);
        return false;
    }
    // The bill is on the return's list even if copying its lines then fails, so a failure has to
    // empty the list: LoadBills does it itself, AfterFailedLoading for the window run.
    target->AddLoadedBill(bill);
    return CopyLines(static_cast<long>(bill.id));
}

bool FDBOLForReturnLoading::CheckBill(long billId, LoadedDocument& bill, DataStr& supplier) {
    TPurchaseDoc header;
    SqlTable headers(&header, GetReadOnlySqlSession());
    headers.SelectAll();
    headers.AddFilterParam(header.PurchaseDocId, "PurchaseDocId");
    headers.Open();
    headers.SetParamValue("PurchaseDocId", DataLng(billId));
    headers.Query();
    // A stored document of another type is refused with the same message as a missing one, and the
    // caller's bill and supplier stay untouched.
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
    if (!target) return false;
    TPurchaseDocDetail source;
    SqlTable lines(&source, GetReadOnlySqlSession());
    QueryLinesOf(lines, source.PurchaseDocId, source.Line, billId);
    // The table reads into source, so whatever a line needs from it must be taken before MoveNext
    // brings the next row.
    for (; !lines.IsEOF(); lines.MoveNext()) {
        TSaleDocDetail* line = target->AddaLine();
        // Stops with the lines copied so far still on the return; taking them off is left to the
        // caller.
        if (!line) {
            GetMessages()->Add("Il reso a fornitore non accetta altre righe",
                               CDiagnostic::TYPE_ERROR);
            return false;
        }
        CopyLineColumns(source, *line);
        // What the libraries keep on the bill's line comes along, as far as they say.
        line->ModifyAddOnFieldsValue(source);
        line->PurchaseDocId = billId;
        line->PurchaseDocLine = source.Line;
        // Calculated after the copies and the libraries' fields, so that it works on the line as
        // filled.
        target->CalculateLine(line);
        LineLoaded();
    }
    return true;
}

}  // namespace erp
