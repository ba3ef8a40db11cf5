/*
 * Reads and stores a purchase order's lines and shows the shared sales-lines class which fields to
 * work on. The accessors return the line's own fields, not copies, so the base class can change
 * them in place. Reading filters by the order's id and sorts by line number; before storing, each
 * line is tied to the order and numbered.
 */
#include "erp/purchases/DBTPurchaseOrdDetails.h"

#include "erp/purchases/TPurchaseOrder.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTPurchaseOrdDetails, DBTSalesLines)

DBTPurchaseOrdDetails::DBTPurchaseOrdDetails(CAbstractFormDoc* document)
    : DBTSalesLines(RUNTIME_CLASS(TPurchaseOrdDetails), document, "PurchaseOrdDetails") {}

TPurchaseOrdDetails* DBTPurchaseOrdDetails::GetPrototype() const {
    return dynamic_cast<TPurchaseOrdDetails*>(GetRecord());
}

TPurchaseOrdDetails* DBTPurchaseOrdDetails::GetLine(int row) const {
    return dynamic_cast<TPurchaseOrdDetails*>(GetRow(row));
}

DataInt& DBTPurchaseOrdDetails::LineOf(SqlRecord& line) const {
    return dynamic_cast<TPurchaseOrdDetails&>(line).Line;
}

DataLng* DBTPurchaseOrdDetails::SubIdOf(SqlRecord& line) const {
    return &dynamic_cast<TPurchaseOrdDetails&>(line).SubId;
}

DataStr& DBTPurchaseOrdDetails::DiscountFormulaOf(SqlRecord& line) const {
    return dynamic_cast<TPurchaseOrdDetails&>(line).DiscountFormula;
}

void DBTPurchaseOrdDetails::OnDefineQuery() {
    TPurchaseOrdDetails* rec = GetPrototype();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->PurchaseOrdId);
    m_pTable->AddParam("P1", rec->PurchaseOrdId);
    m_pTable->AddSortColumn(rec->Line);
}

void DBTPurchaseOrdDetails::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", dynamic_cast<TPurchaseOrder*>(GetMasterRecord())->PurchaseOrdId);
}

void DBTPurchaseOrdDetails::OnPreparePrimaryKey(int row, SqlRecord* record) {
    auto* line = dynamic_cast<TPurchaseOrdDetails*>(record);
    const auto* header = dynamic_cast<TPurchaseOrder*>(GetMasterRecord());
    line->PurchaseOrdId = header->PurchaseOrdId;
    // The number follows the row's place, whatever the line held before: when the second of three
    // lines goes, the third is stored as 2.
    line->Line = StoredLineNumber(row);
    KeepSubId(row, *line);
    // Only an empty supplier is filled, so a line that already has one keeps it when the header's
    // supplier changes.
    if (line->Supplier.IsEmpty()) line->Supplier = header->Supplier;
}

}  // namespace erp
