#pragma once
// What the procedures that make one document from others share: reading a document's lines
// in order, and copying a line's columns into a line of another document.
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

}  // namespace erp
