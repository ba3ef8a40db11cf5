#pragma once
// What the procedures that make one document from others share: reading a document's lines
// in order, and copying a line into a line of another document.
class DataObj;
class SqlRecord;
class SqlTable;

namespace erp {

// Defines and runs on `lines` (a table on a line record) the query of the lines whose
// `idColumn` holds `id`, sorted by `lineColumn`.
void QueryLinesOf(SqlTable& lines, DataObj& idColumn, DataObj& lineColumn, long id);

// Copies what a line says of its goods (type, item, description, lot, unit, quantity, prices,
// packs, printing, statistics, offset account, weights) into `target`, the columns both have.
void CopyLineColumns(const SqlRecord& source, SqlRecord& target);

// Copies a sales line whole into a line of another sales document or order: its goods
// (CopyLineColumns) and what the libraries keep on it (pallets, excise, profitability), each
// library's columns set from its own. Every procedure that makes a sales line from another
// copies it so, that the lines it makes weigh, price and carry empties as their sources.
void CopySalesLine(const SqlRecord& source, SqlRecord& target);

}  // namespace erp
