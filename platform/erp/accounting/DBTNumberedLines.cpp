/*
 * Ties buffered lines to their header and numbers them. The query filters on the id column, with
 * the value read from the master's record when it is prepared, and sorts by line number. Both row
 * hooks copy the master's id into the line and number it if its number is 0. The id column must
 * have the same name in the header and in the lines.
 */
#include "erp/accounting/DBTNumberedLines.h"

#include <algorithm>
#include <stdexcept>

#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTNumberedLines, DBTSlaveBuffered)

namespace {
template <class Data>
Data& ColumnOf(const SqlRecord& record, const std::string& column) {
    // A wrong name or type ends in an exception naming the table and column, not in a null
    // reference.
    auto* data = dynamic_cast<Data*>(record.GetDataObjFromColumnName(column));
    if (!data) throw std::logic_error(record.GetTableName() + " has no column " + column);
    return *data;
}
}  // namespace

DBTNumberedLines::DBTNumberedLines(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                                   const std::string& name, const std::string& idColumn,
                                   const std::string& lineColumn)
    : DBTSlaveBuffered(recordClass, document, name),
      m_IdColumn(idColumn),
      m_LineColumn(lineColumn) {}

DataLng& DBTNumberedLines::IdOf(SqlRecord& record) const {
    return ColumnOf<DataLng>(record, m_IdColumn);
}

DataInt& DBTNumberedLines::LineOf(SqlRecord& record) const {
    return ColumnOf<DataInt>(record, m_LineColumn);
}

DataLng& DBTNumberedLines::MasterId() const {
    return ColumnOf<DataLng>(*GetMasterRecord(), m_IdColumn);
}

void DBTNumberedLines::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(IdOf(*GetRecord()), "P1");
    m_pTable->AddSortColumn(LineOf(*GetRecord()));
}

void DBTNumberedLines::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", MasterId());
}

int DBTNumberedLines::NextLineNo() const {
    int highest = 0;
    for (int i = 0; i < GetSize(); ++i) highest = std::max(highest, int(LineOf(*GetRow(i))));
    return highest + 1;
}

void DBTNumberedLines::OnPrepareRow(int, SqlRecord* record) {
    IdOf(*record) = MasterId();
    DataInt& line = LineOf(*record);
    if (line == 0) line = NextLineNo();
}

// The master can change its id in its own OnPreparePrimaryKey, after the row was prepared, so the
// line copies it again for its key.
void DBTNumberedLines::OnPreparePrimaryKey(int, SqlRecord* record) {
    IdOf(*record) = MasterId();
    DataInt& line = LineOf(*record);
    if (line == 0) line = NextLineNo();
}

DataObj* DBTNumberedLines::GetDuplicateKeyPos(SqlRecord* record) {
    return &LineOf(*record);
}

std::string DBTNumberedLines::GetDuplicateKeyMsg(SqlRecord* record) {
    return cwsprintf("%s: line %d twice", record->GetTableName().c_str(), int(LineOf(*record)));
}

}  // namespace erp
