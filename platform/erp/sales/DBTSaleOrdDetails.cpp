/*
 * Reads the lines of a sales order in line order and gives each its key before it is written. The
 * shared line handling gets at the number, sub-id and discount formula through the accessors, and
 * the order's id comes from the master record.
 */
#include "erp/sales/DBTSaleOrdDetails.h"

#include "erp/sales/TSalesOrder.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTSaleOrdDetails, DBTSalesLines)

DBTSaleOrdDetails::DBTSaleOrdDetails(CAbstractFormDoc* document)
    : DBTSalesLines(RUNTIME_CLASS(TSaleOrdDetails), document, "SaleOrdDetails") {}

TSaleOrdDetails* DBTSaleOrdDetails::GetPrototype() const {
    return dynamic_cast<TSaleOrdDetails*>(GetRecord());
}

TSaleOrdDetails* DBTSaleOrdDetails::GetLine(int row) const {
    return dynamic_cast<TSaleOrdDetails*>(GetRow(row));
}

DataInt& DBTSaleOrdDetails::LineOf(SqlRecord& line) const {
    return dynamic_cast<TSaleOrdDetails&>(line).Line;
}

// The pointer leads into the line itself, so it is good only as long as the line exists.
DataLng* DBTSaleOrdDetails::SubIdOf(SqlRecord& line) const {
    return &dynamic_cast<TSaleOrdDetails&>(line).SubId;
}

DataStr& DBTSaleOrdDetails::DiscountFormulaOf(SqlRecord& line) const {
    return dynamic_cast<TSaleOrdDetails&>(line).DiscountFormula;
}

void DBTSaleOrdDetails::OnDefineQuery() {
    TSaleOrdDetails* rec = GetPrototype();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->SaleOrdId);
    m_pTable->AddParam("P1", rec->SaleOrdId);
    m_pTable->AddSortColumn(rec->Line);
}

void DBTSaleOrdDetails::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", dynamic_cast<TSalesOrder*>(GetMasterRecord())->SaleOrdId);
}

void DBTSaleOrdDetails::OnPreparePrimaryKey(int row, SqlRecord* record) {
    auto* line = dynamic_cast<TSaleOrdDetails*>(record);
    // The master must already have its id here, or the line would be stored apart from its order.
    line->SaleOrdId = dynamic_cast<TSalesOrder*>(GetMasterRecord())->SaleOrdId;
    line->Line = StoredLineNumber(row);
    KeepSubId(row, *line);
}

}  // namespace erp
