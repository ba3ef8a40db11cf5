/*
 * Keeps the lines of a purchase document in step with its header. Lines are read by the header's
 * id and sorted by number. A new row takes the header's values and the next number; before
 * storing, the header's values are copied again and a missing number is filled in. A priced line
 * without an item is refused.
 */
#include "erp/purchases/DBTPurchaseDocDetail.h"

#include <algorithm>

#include "erp/sales/CInvoiceDoc.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTPurchaseDocDetail, DBTSlaveBuffered)

DBTPurchaseDocDetail::DBTPurchaseDocDetail(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TPurchaseDocDetail), document, "PurchaseDocDetail") {}

TPurchaseDocDetail* DBTPurchaseDocDetail::GetLine(int row) const {
    return dynamic_cast<TPurchaseDocDetail*>(GetRow(row));
}

TPurchaseDocDetail* DBTPurchaseDocDetail::GetPrototype() const {
    return dynamic_cast<TPurchaseDocDetail*>(GetRecord());
}

TPurchaseDoc* DBTPurchaseDocDetail::GetHeader() const {
    return dynamic_cast<TPurchaseDoc*>(GetMasterRecord());
}

void DBTPurchaseDocDetail::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetPrototype()->PurchaseDocId, "P1");
    m_pTable->AddSortColumn(GetPrototype()->Line);
}

void DBTPurchaseDocDetail::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetHeader()->PurchaseDocId);
}

int DBTPurchaseDocDetail::NextLineNo() const {
    int highest = 0;
    for (int i = 0; i < GetSize(); ++i) highest = std::max(highest, int(GetLine(i)->Line));
    return highest + 1;
}

void DBTPurchaseDocDetail::CopyHeader(TPurchaseDocDetail& line) const {
    const TPurchaseDoc* header = GetHeader();
    line.PurchaseDocId = header->PurchaseDocId;
    line.DocumentType = header->DocumentType;
    line.Supplier = header->Supplier;
    line.DocumentDate = header->DocumentDate;
}

void DBTPurchaseDocDetail::OnPrepareRow(int, SqlRecord* record) {
    auto* line = dynamic_cast<TPurchaseDocDetail*>(record);
    CopyHeader(*line);
    line->Line = NextLineNo();
}

void DBTPurchaseDocDetail::OnPreparePrimaryKey(int, SqlRecord* record) {
    auto* line = dynamic_cast<TPurchaseDocDetail*>(record);
    // The header may have changed since the row was added; a new document's id, for one, is 0
    // until its save.
    CopyHeader(*line);
    // A line with a positive number keeps it, so removing another line does not renumber the
    // stored ones.
    if (line->Line <= 0) line->Line = NextLineNo();
}

// Null lets the line pass; otherwise the result is the field that the error is about.
DataObj* DBTPurchaseDocDetail::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* line = dynamic_cast<TPurchaseDocDetail*>(record);
    // Notes and descriptions carry text only.
    if (!line->Item.IsEmpty() || !CInvoiceDoc::IsPricedLine(line->LineType)) return nullptr;
    SetError(cwsprintf("Purchase document line %d has no item", int(line->Line)), &line->Item);
    return &line->Item;
}

// The line number is enough to tell rows apart, since CopyHeader gives them all the same document
// id.
DataObj* DBTPurchaseDocDetail::GetDuplicateKeyPos(SqlRecord* record) {
    return &dynamic_cast<TPurchaseDocDetail*>(record)->Line;
}

std::string DBTPurchaseDocDetail::GetDuplicateKeyMsg(SqlRecord* record) {
    return cwsprintf("Purchase document line %d appears twice",
                     int(dynamic_cast<TPurchaseDocDetail*>(record)->Line));
}

}  // namespace erp
