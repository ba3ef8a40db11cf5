/*
 * Reads the lines of a sales document in line order and prepares each one for storing. The shared
 * line handling works on a line through the three accessors for its number, sub-id and discount
 * formula. OnPreparePrimaryKey copies from the header, whose id and type must therefore be settled
 * first.
 */
#include "erp/sales/DBTSaleDocDetail.h"

#include "erp/sales/TSaleDoc.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTSaleDocDetail, DBTSalesLines)

DBTSaleDocDetail::DBTSaleDocDetail(CAbstractFormDoc* document)
    : DBTSalesLines(RUNTIME_CLASS(TSaleDocDetail), document, "SaleDocDetail") {}

TSaleDocDetail* DBTSaleDocDetail::GetPrototype() const {
    return dynamic_cast<TSaleDocDetail*>(GetRecord());
}

TSaleDocDetail* DBTSaleDocDetail::GetDetail(int row) const {
    return dynamic_cast<TSaleDocDetail*>(GetRow(row));
}

TSaleDoc* DBTSaleDocDetail::GetSaleDoc() const {
    return dynamic_cast<TSaleDoc*>(GetMasterRecord());
}

DataInt& DBTSaleDocDetail::LineOf(SqlRecord& line) const {
    return dynamic_cast<TSaleDocDetail&>(line).Line;
}

DataLng* DBTSaleDocDetail::SubIdOf(SqlRecord& line) const {
    return &dynamic_cast<TSaleDocDetail&>(line).SubId;
}

DataStr& DBTSaleDocDetail::DiscountFormulaOf(SqlRecord& line) const {
    return dynamic_cast<TSaleDocDetail&>(line).DiscountFormula;
}

void DBTSaleDocDetail::OnDefineQuery() {
    TSaleDocDetail* rec = GetPrototype();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->SaleDocId);
    m_pTable->AddParam("P1", rec->SaleDocId);
    m_pTable->AddSortColumn(rec->Line);
}

void DBTSaleDocDetail::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetSaleDoc()->SaleDocId);
}

void DBTSaleDocDetail::OnPreparePrimaryKey(int row, SqlRecord* record) {
    auto* line = dynamic_cast<TSaleDocDetail*>(record);
    const TSaleDoc* header = GetSaleDoc();
    line->SaleDocId = header->SaleDocId;
    // The number follows the row's place and may change between saves, while the sub-id kept below
    // still identifies the line.
    line->Line = StoredLineNumber(row);
    KeepSubId(row, *line);
    // Copied again at each preparation, so a line being stored takes the header's present type and
    // customer.
    line->DocumentType = header->DocumentType;
    line->Customer = header->CustSupp;
}

}  // namespace erp
