/*
 * Builds the SQL of a query from the parts a caller adds, runs it, and walks its rows by loading
 * each into the bound record objects. Any change of the definition drops the prepared select, and
 * Query or ForEachRow prepares it again on its next run. Writes take two steps: AddNew or Edit
 * sets a mode, then Update checks the record's values and executes. The connection's change
 * counter ties the two halves together: while it matches the mark kept with the walk or a row,
 * captured values are trusted; otherwise the row is read again by its rowid.
 */
#include "tboledb/SqlTable.h"

#include <algorithm>
#include <cmath>

#include "tbgeneric/StrUtil.h"
#include "tboledb/FieldRange.h"
#include "tboledb/FieldRangeError.h"
#include "tboledb/SqlCatalog.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlException.h"
#include "tboledb/SqlRowView.h"
#include "tboledb/SqlSession.h"
#include "tboledb/SqlStatement.h"
#include "tboledb/SqlText.h"

namespace {
// The address comparison finds the first element, so a separator goes only between parts. An empty
// list gives an empty string.
std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
    std::size_t size = 0;
    for (const auto& p : parts) size += p.size() + separator.size();
    std::string out;
    out.reserve(size);
    for (const auto& p : parts) {
        if (&p != &parts.front()) out += separator;
        out += p;
    }
    return out;
}
}  // namespace

// Without a session the table uses the default connection. A missing connection is accepted here
// and refused later, by Open or by the first write.
SqlTable::SqlTable(SqlRecord* record, SqlSession* session)
    : m_pRecord(record),
      m_pConnection(session ? session->GetSqlConnection() : AfxGetDefaultSqlConnection()) {}

SqlTable::~SqlTable() = default;

void SqlTable::Open(bool, bool, int, bool) {
    if (!m_pConnection || !m_pConnection->IsValid())
        throw SqlException("cannot open table " + m_pRecord->GetTableName() +
                           ": no database connection");
    m_bOpen = true;
}

// The pending mode is dropped even for the same record, so AddNew or Edit must be called after
// this and not before.
void SqlTable::SetWriteRecord(SqlRecord* record) {
    m_Mode = Mode::None;
    if (record == m_pRecord) return;
    // The prepared statements and cached positions refer to columns by index or name, not by
    // object, so they fit any record that matches in class, size and table name.
    const bool sameLayout = record && m_pRecord &&
                            record->GetRuntimeClass() == m_pRecord->GetRuntimeClass() &&
                            record->GetSize() == m_pRecord->GetSize() &&
                            record->GetTableName() == m_pRecord->GetTableName();
    m_pRecord = record;
    if (sameLayout) return;
    m_StoredColumns.clear();
    m_Ranges.clear();
    // PrepareWrites takes a null m_pInsert as its sign to fetch the statements and the stored
    // columns again.
    m_pInsert.reset();
    m_pUpdate.reset();
    m_pDelete.reset();
    m_PartialUpdates.clear();
    m_SelectOfColumn.clear();
}

// Only the captured rows go. The definition and the prepared statements stay, so a later Query
// opens the table again and reuses them.
void SqlTable::Close() {
    m_bOpen = false;
    m_Rows.clear();
    m_nCurrent = 0;
}

SqlRecord* SqlTable::OwnerOf(const DataObj& column) const {
    if (m_pRecord->Owns(&column)) return m_pRecord;
    if (m_pJoined && m_pJoined->Owns(&column)) return m_pJoined;
    return nullptr;
}

// The X or Y prefix is fixed when the name is built, and the definition keeps the finished text.
// That is why AddJoin refuses to run once columns or filters exist.
std::string SqlTable::GetColumnName(const DataObj& column) const {
    const SqlRecord* owner = OwnerOf(column);
    if (!owner) throw SqlException("a column of the query does not belong to its records");
    const std::string name = QuoteSqlName(owner->GetColumnName(&column));
    if (!m_pJoined) return name;
    return (owner == m_pRecord ? "X." : "Y.") + name;
}

std::string SqlTable::QuotedTable(const SqlRecord& record) const {
    const std::string name = QuoteSqlName(record.GetTableName());
    if (!m_pJoined) return name;
    return name + (&record == m_pRecord ? " X" : " Y");
}

void SqlTable::SelectAll() {
    for (const SqlRecord* record : {m_pRecord, m_pJoined}) {
        if (!record) continue;
        // Local columns are left out here and in PrepareWrites, so they are neither read nor
        // written.
        for (const auto& c : record->GetColumns())
            if (!c.local) m_Select.push_back({GetColumnName(*c.obj), c.obj});
    }
    Changed();
}

void SqlTable::Select(DataObj& column) {
    m_Select.push_back({GetColumnName(column), &column});
    Changed();
}

void SqlTable::SelectSqlFun(const std::string& expression, DataObj& into) {
    m_Select.push_back({expression, &into});
    // One function result may stand for many rows, so this flag turns off the capture of rowids.
    // Rows then load with id 0, which Edit and Delete refuse.
    m_bHasFunctions = true;
    Changed();
}

void SqlTable::AddFilter(const std::string& condition) {
    // The parentheses keep an OR inside one condition from spreading: "A = 1 OR B = 2" joined with
    // another filter still counts as a single term.
    m_Filters.push_back("(" + condition + ")");
    Changed();
}

// Adds only the placeholder. A parameter must be added at the same position in the order, which
// AddFilterParam does in the same call.
void SqlTable::AddFilterColumn(DataObj& column, const std::string& op) {
    AddFilter(GetColumnName(column) + " " + (op.empty() ? "=" : op) + " ?");
}

void SqlTable::AddFilterLike(DataObj& column) {
    AddFilter(GetColumnName(column) + " LIKE ?");
}

void SqlTable::SetFilter(const std::string& condition) {
    AddFilter(condition);
}

// Records where the next branch starts. With two filters present it stores 2; a second call before
// another filter is added finds start 2 equal to the size 2 and throws.
void SqlTable::AddOrBranch() {
    const size_t start = m_BranchStarts.empty() ? 0 : m_BranchStarts.back();
    if (m_Filters.size() == start)
        throw SqlException("an alternative of the filter on " + m_pRecord->GetTableName() +
                           " has no condition");
    m_BranchStarts.push_back(m_Filters.size());
    Changed();
}

std::string SqlTable::WhereSql() const {
    if (m_Filters.empty()) return "";
    if (m_BranchStarts.empty()) return " WHERE " + Join(m_Filters, " AND ");
    // Catches a last branch left without filters, which AddOrBranch cannot see because it only
    // checks the branch being closed.
    if (m_BranchStarts.back() == m_Filters.size())
        throw SqlException("an alternative of the filter on " + m_pRecord->GetTableName() +
                           " has no condition");
    std::vector<std::string> branches;
    size_t begin = 0;
    // There is one branch more than there are recorded starts, hence the <=. With filters F0, F1,
    // F2 and starts {2}, the passes take [0,2) and [2,3), giving ((F0) AND (F1)) OR ((F2)).
    for (size_t i = 0; i <= m_BranchStarts.size(); ++i) {
        const size_t end = i < m_BranchStarts.size() ? m_BranchStarts[i] : m_Filters.size();
        const std::vector<std::string> branch(m_Filters.begin() + begin, m_Filters.begin() + end);
        branches.push_back("(" + Join(branch, " AND ") + ")");
        begin = end;
    }
    return " WHERE " + Join(branches, " OR ");
}

// The prototype's present value becomes the first binding, so the parameter has a value even
// before SetParamValue. The SQL text does not change, so the prepared select is kept.
void SqlTable::AddParam(const std::string& name, const DataObj& prototype, int) {
    m_Params.push_back({name});
    m_ParamValues.push_back(prototype.GetDbValue());
}

// Names compare without regard to case and the first match wins, so each name should be added
// once: a second parameter of the same name could not be reached. The reference returned is into
// m_ParamValues and holds only until another parameter is added.
DbValue& SqlTable::FindParam(const std::string& name) {
    for (size_t i = 0; i < m_Params.size(); ++i)
        if (EqualNoCase(m_Params[i].name, name)) return m_ParamValues[i];
    throw SqlException("unknown query parameter " + name + " on " + m_pRecord->GetTableName());
}

void SqlTable::SetParamValue(const std::string& name, const DataObj& value) {
    value.CopyDbValueTo(FindParam(name));
}

void SqlTable::AddFilterParam(DataObj& column, const std::string& name, const std::string& op) {
    AddFilterColumn(column, op);
    AddParam(name, column);
}

void SqlTable::AddFilterKey(DataObj& column, const std::string& name, const DataObj& value,
                            const std::string& op) {
    AddFilterParam(column, name, op);
    SetParamValue(name, value);
}

// Typed text "AB" is bound as "AB%", while "A%B" is bound unchanged. The column's filter should
// come from AddFilterLike, since "=" would compare with the percent sign itself.
void SqlTable::SetParamLike(const std::string& name, const DataObj& value) {
    std::string pattern = value.FormatData();
    if (pattern.find('%') == std::string::npos) pattern += '%';
    FindParam(name) = pattern;
}

void SqlTable::AddSortColumn(DataObj& column, bool descending) {
    m_Sorts.push_back(GetColumnName(column) + (descending ? " DESC" : ""));
    Changed();
}

void SqlTable::AddGroupByColumn(DataObj& column) {
    m_GroupBy.push_back(GetColumnName(column));
    Changed();
}

void SqlTable::SetMaxRows(int rows) {
    m_nMaxRows = rows < 0 ? 0 : rows;
    Changed();
}

void SqlTable::AddJoin(SqlRecord* other) {
    if (!m_Select.empty() || !m_Filters.empty())
        throw SqlException("join " + other->GetTableName() + " before defining the query");
    m_pJoined = other;
    Changed();
}

// Drops the rows with the definition, as their values are matched to the select items by position.
// The prepared writes and the open state are kept.
void SqlTable::ClearQuery() {
    m_pJoined = nullptr;
    m_Select.clear();
    m_Filters.clear();
    m_BranchStarts.clear();
    m_Params.clear();
    m_ParamValues.clear();
    m_Sorts.clear();
    m_GroupBy.clear();
    m_bHasFunctions = false;
    m_nMaxRows = 0;
    m_Rows.clear();
    m_nCurrent = 0;
    Changed();
}

// A rowid names one stored row, which a view, a group or a function result does not offer. Reading
// again, skipping deleted rows and partial updates all depend on this answer.
bool SqlTable::CapturesRowIds() const {
    return !m_pRecord->IsView() && m_GroupBy.empty() && !m_bHasFunctions;
}

void SqlTable::AddSelectKeyword(int keyword, int value) {
    if (keyword == TOP_ROWS) SetMaxRows(value);
}

std::string SqlTable::GetSelectSql() {
    // An empty selection is filled for good, not just for this text: a Select called afterwards
    // adds to the full column list.
    if (m_Select.empty()) SelectAll();
    std::vector<std::string> columns;
    for (const auto& s : m_Select) columns.push_back(s.expression);
    // The row id comes last, so that a row read is the walk's row once it is taken off.
    if (CapturesRowIds()) columns.push_back(m_pJoined ? "X.rowid" : "rowid");
    std::string sql = "SELECT " + Join(columns, ", ") + " FROM " + QuotedTable(*m_pRecord);
    if (m_pJoined) sql += ", " + QuotedTable(*m_pJoined);
    sql += WhereSql();
    if (!m_GroupBy.empty()) sql += " GROUP BY " + Join(m_GroupBy, ", ");
    if (!m_Sorts.empty())
        sql += " ORDER BY " + Join(m_Sorts, ", ");
    else if (CapturesRowIds())
        sql += m_pJoined ? " ORDER BY X.rowid" : " ORDER BY rowid";
    if (m_nMaxRows > 0) sql += " LIMIT " + std::to_string(m_nMaxRows);
    return sql;
}

// Runs the select with the present parameters, captures all rows and loads the first one into the
// records.
void SqlTable::Query() {
    if (!m_bOpen) Open();
    if (!m_pSelect) m_pSelect = m_pConnection->Prepare(GetSelectSql());
    // Read into the rows of the query before, in place: a reader looking up key after key
    // allocates nothing for each.
    m_pConnection->RunRead(*m_pSelect, m_ParamValues, m_ReadRows);
    const bool rowIds = CapturesRowIds();
    m_nChangeMark = m_pConnection->GetChangeCounter();
    m_Rows.resize(m_ReadRows.size());
    for (size_t i = 0; i < m_ReadRows.size(); ++i) {
        Row& row = m_Rows[i];
        // Swapped, not copied: the storage the row held takes the next query's read.
        row.values.swap(m_ReadRows[i]);
        row.rowId = 0;
        if (rowIds) {
            // Taking the id off the end leaves values[i] matching m_Select[i], which the loading
            // loops and the comparisons with the record rely on. The id must arrive as an integer,
            // or std::get throws.
            row.rowId = std::get<long long>(row.values.back());
            row.values.pop_back();
        }
        row.mark = m_nChangeMark;
    }
    m_Mode = Mode::None;
    MoveFirst();
}

void SqlTable::ForEachRow(const std::function<bool()>& onRow) {
    if (!m_bOpen) Open();
    if (!m_pSelect) m_pSelect = m_pConnection->Prepare(GetSelectSql());
    // A copy: `onRow` may set this table's parameters while the walk still reads its own.
    const std::vector<DbValue> params = m_ParamValues;
    // No row is captured in this walk, so an Update made after stopping on a row finds no read
    // values to compare with and writes every stored column.
    m_Rows.clear();
    m_nCurrent = 0;
    m_Mode = Mode::None;
    const bool rowIds = CapturesRowIds();
    // Must be taken after the select is prepared, since preparing may fill an empty m_Select. The
    // id follows the selected columns, so with 3 items it is at index 3.
    const int rowIdColumn = static_cast<int>(m_Select.size());
    bool stopped = false;
    m_pSelect->ForEachRow(params, [&](const SqlRowView& row) {
        for (size_t i = 0; i < m_Select.size(); ++i)
            row.Read(static_cast<int>(i), *m_Select[i].target);
        m_pRecord->SetRowId(rowIds ? row.GetInt64(rowIdColumn) : 0);
        stopped = !onRow();
        return !stopped;
    });
    if (stopped) return;
    // Past the last row: an Edit or a Delete now has no row to act on, not the last one read
    // (or, after a walk of no rows, one an earlier query left).
    m_pRecord->SetRowId(0);
    m_bBOF = false;
}

void SqlTable::MoveFirst() {
    m_nCurrent = 0;
    m_bBOF = false;
    LoadCurrent();
}

// From before the first row this goes to the first row; past the last row it does nothing.
void SqlTable::MoveNext() {
    if (m_bBOF) {
        MoveFirst();
        return;
    }
    if (IsEOF()) return;
    ++m_nCurrent;
    LoadCurrent();
}

// With no rows both IsBOF and IsEOF become true.
void SqlTable::MoveLast() {
    m_bBOF = m_Rows.empty();
    m_nCurrent = m_Rows.empty() ? 0 : m_Rows.size() - 1;
    LoadCurrentBackwards();
}

// Also works from the end: with 3 rows and m_nCurrent at 3, it steps to index 2. Stepping before
// the first row leaves the records holding the values last loaded.
void SqlTable::MovePrev() {
    if (m_bBOF) return;
    if (m_nCurrent == 0) {
        m_bBOF = true;
        return;
    }
    --m_nCurrent;
    LoadCurrentBackwards();
}

// Selects the same expressions in the same order as the query, without the rowid, so a result can
// replace or be compared with a row's values directly. The query's filters are not applied: a row
// that no longer meets them is still visited, with its new values.
SqlStatement& SqlTable::RefetchStatement() {
    if (!m_pRefetch) {
        std::vector<std::string> columns;
        for (const auto& s : m_Select) columns.push_back(s.expression);
        m_pRefetch = m_pConnection->Prepare("SELECT " + Join(columns, ", ") + " FROM " +
                                            QuotedTable(*m_pRecord) + " WHERE rowid = ?");
    }
    return *m_pRefetch;
}

// Returns false only when the row is gone. The new mark covers this row alone; the rest of the
// walk keeps its older m_nChangeMark.
bool SqlTable::Refetch(Row& row) {
    if (m_pJoined) return true;  // joined rows are read as captured
    auto rows = RefetchStatement().Run({row.rowId});
    if (rows.empty()) return false;
    row.values = std::move(rows.front());
    row.mark = m_pConnection->GetChangeCounter();
    return true;
}

// Suppose the query ran at counter 10 and a write moved it to 11. Every row is then stale until
// read again; a row read again gets mark 11 and stays current until the counter moves once more.
bool SqlTable::IsCurrent(const Row& row) const {
    const long long counter = m_pConnection->GetChangeCounter();
    return counter == m_nChangeMark || counter == row.mark;
}

// Moves forward over rows that are gone. If none is left, m_nCurrent ends at the row count, which
// is IsEOF, and the records keep their earlier values.
void SqlTable::LoadCurrent() {
    const bool rowIds = CapturesRowIds();
    for (; m_nCurrent < m_Rows.size(); ++m_nCurrent) {
        Row& row = m_Rows[m_nCurrent];
        if (rowIds && !IsCurrent(row) && !Refetch(row)) continue;
        for (size_t i = 0; i < m_Select.size() && i < row.values.size(); ++i)
            m_Select[i].target->SetDbValue(row.values[i]);
        m_pRecord->SetRowId(row.rowId);
        return;
    }
}

void SqlTable::LoadCurrentBackwards() {
    const bool rowIds = CapturesRowIds();
    for (; !m_bBOF && m_nCurrent < m_Rows.size();) {
        Row& row = m_Rows[m_nCurrent];
        if (!rowIds || IsCurrent(row) || Refetch(row)) {
            for (size_t i = 0; i < m_Select.size() && i < row.values.size(); ++i)
                m_Select[i].target->SetDbValue(row.values[i]);
            m_pRecord->SetRowId(row.rowId);
            return;
        }
        // Index 0 cannot be decremented, as the index is unsigned; reaching it without finding a
        // row sets IsBOF, which ends the loop.
        if (m_nCurrent == 0)
            m_bBOF = true;
        else
            --m_nCurrent;
    }
}

// Returns true wherever there is nothing to compare. The values compared with are those the walk
// last read or wrote for the row, since Refetch and KeepCurrent renew them.
bool SqlTable::IsStoredAsRead(const SqlRecord& read) {
    const long long rowId = read.GetRowId();
    if (rowId == 0 || m_pJoined || !CapturesRowIds() || m_Select.empty()) return true;
    if (!m_pConnection || !m_pConnection->IsValid()) return true;
    // What the query read, not what the record holds: a block may fill columns of a row just
    // read (a time left empty taken as 8:00) that the row does not hold yet.
    const auto wasRead = std::find_if(m_Rows.begin(), m_Rows.end(),
                                      [rowId](const Row& row) { return row.rowId == rowId; });
    // Read since by another query of this table: nothing to compare with.
    if (wasRead == m_Rows.end()) return true;
    const auto rows = RefetchStatement().Run({rowId});
    // No row back means it was deleted, which counts as changed.
    return !rows.empty() && rows.front() == wasRead->values;
}

void SqlTable::RequireTable(const char* operation) const {
    if (m_pRecord->IsView())
        throw SqlException(std::string(operation) + " on the view " + m_pRecord->GetTableName());
    if (!m_pConnection || !m_pConnection->IsValid())
        throw SqlException(std::string(operation) + " without a database connection");
}

// Statements are shared through the connection by record class, table name and column count, so
// another table object on the same layout prepares nothing. m_StoredColumns holds column indexes:
// with columns A, B (local) and C it is {0, 2}, and position 1 among the stored ones means C.
void SqlTable::PrepareWrites() {
    if (m_pInsert) return;
    const auto& columns = m_pRecord->GetColumns();
    SqlConnection::RecordWrites& writes = m_pConnection->WritesOf(
        m_pRecord->GetRuntimeClass(), m_pRecord->GetTableName(), columns.size());
    if (!writes.insert) {
        std::vector<size_t> stored;
        std::vector<std::string> names;
        for (size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].local) continue;
            stored.push_back(i);
            names.push_back(QuoteSqlName(columns[i].name));
        }
        const std::string table = QuoteSqlName(m_pRecord->GetTableName());
        const std::vector<std::string> marks(names.size(), "?");
        auto insert = m_pConnection->Prepare("INSERT INTO " + table + " (" + Join(names, ", ") +
                                             ") VALUES (" + Join(marks, ", ") + ")");
        for (auto& n : names) n += " = ?";
        writes.update = m_pConnection->Prepare("UPDATE " + table + " SET " + Join(names, ", ") +
                                               " WHERE rowid = ?");
        writes.stored = std::move(stored);
        // Set last because it marks the entry as complete: if preparing the update throws, insert
        // is still null and the next call builds everything again.
        writes.insert = std::move(insert);
    }
    m_StoredColumns = writes.stored;
    m_pInsert = writes.insert;
    m_pUpdate = writes.update;
}

void SqlTable::ReadStoredValues() {
    // The resize also drops a rowid left at the end of m_Values when an earlier whole-row update
    // threw while executing.
    m_Values.resize(m_StoredColumns.size());
    for (size_t k = 0; k < m_StoredColumns.size(); ++k) {
        const auto& column = m_pRecord->GetAt(static_cast<int>(m_StoredColumns[k]));
        column.obj->CopyDbValueTo(m_Values[k]);
        // An amount or quantity run to infinity (or NaN) is a fault, never a stored value.
        if (const auto* number = std::get_if<double>(&m_Values[k]);
            number && !std::isfinite(*number))
            throw SqlException(m_pRecord->GetTableName() + "." + column.name +
                               ": a number that is not finite cannot be stored");
    }
    CheckDeclaredRanges();
}

// Looks up each stored column's range once and keeps pointers into the catalog. The number of
// ranges seen is noted so that CheckDeclaredRanges can tell when to look again.
void SqlTable::FindDeclaredRanges() {
    const SqlCatalog& catalog = m_pConnection->GetCatalog();
    m_nRangesSeen = catalog.GetRanges().size();
    m_Ranges.assign(m_StoredColumns.size(), nullptr);
    m_bHasRanges = false;
    for (size_t k = 0; k < m_StoredColumns.size(); ++k) {
        const auto& column = m_pRecord->GetAt(static_cast<int>(m_StoredColumns[k]));
        const FieldRange* range = catalog.FindRange(m_pRecord->GetTableName(), column.name);
        if (range && range->TakesAnyValue()) continue;
        m_Ranges[k] = range;
        m_bHasRanges = m_bHasRanges || range;
    }
}

// Throws for the first column refused, in stored order. Update calls this before executing
// anything, so a refusal leaves the table unwritten and the mode set, and Update can be called
// again once the value is corrected.
void SqlTable::CheckDeclaredRanges() {
    if (m_Ranges.size() != m_StoredColumns.size() ||
        m_nRangesSeen != m_pConnection->GetCatalog().GetRanges().size())
        FindDeclaredRanges();
    if (!m_bHasRanges) return;
    for (size_t k = 0; k < m_StoredColumns.size(); ++k) {
        const FieldRange* range = m_Ranges[k];
        if (!range) continue;
        const auto& column = m_pRecord->GetAt(static_cast<int>(m_StoredColumns[k]));
        const std::string refusal = range->Refusal(m_Values[k], column.obj->IsEmpty(), m_pRecord);
        if (!refusal.empty())
            throw FieldRangeError(m_pRecord->GetTableName(), column.name, column.obj->FormatData(),
                                  refusal);
    }
}

// Nothing reaches the database until Update. Passing false keeps the record's present values as
// the starting point of the new row.
void SqlTable::AddNew(bool initRecord) {
    RequireTable("insert");
    if (initRecord) m_pRecord->Init();
    m_Mode = Mode::Insert;
}

void SqlTable::Edit() {
    RequireTable("update");
    if (m_pRecord->GetRowId() == 0)
        throw SqlException("no current row to edit in " + m_pRecord->GetTableName());
    m_Mode = Mode::Edit;
}

// The record may have moved away from the walk, for example after an insert gave it a new rowid.
// The ids are compared so that another row's values are not taken as the ones to compare with.
SqlTable::Row* SqlTable::RowOfRecord() {
    if (!CapturesRowIds() || m_nCurrent >= m_Rows.size()) return nullptr;
    Row& row = m_Rows[m_nCurrent];
    return row.rowId == m_pRecord->GetRowId() ? &row : nullptr;
}

// Built once and kept until the selection or the record's layout changes. If a column is selected
// twice, the later item is the one used.
void SqlTable::MapSelectToColumns() {
    if (!m_SelectOfColumn.empty()) return;
    m_SelectOfColumn.assign(m_pRecord->GetColumns().size(), -1);
    for (size_t j = 0; j < m_Select.size(); ++j) {
        const int column = m_pRecord->GetIndexFromDataObj(m_Select[j].target);
        if (column >= 0) m_SelectOfColumn[static_cast<size_t>(column)] = static_cast<int>(j);
    }
}

// Returns positions among the stored columns, not column indexes. Read values {1, "A", 5} against
// {1, "B", 5} give {1}. A column the query did not select counts as changed, as its stored value
// is unknown.
std::vector<size_t> SqlTable::ChangedColumns(const Row& row, const std::vector<DbValue>& values) {
    MapSelectToColumns();
    std::vector<size_t> changed;
    for (size_t k = 0; k < m_StoredColumns.size(); ++k) {
        const int j = m_SelectOfColumn[m_StoredColumns[k]];
        if (j < 0 || static_cast<size_t>(j) >= row.values.size() ||
            !(row.values[static_cast<size_t>(j)] == values[k]))
            changed.push_back(k);
    }
    return changed;
}

SqlStatement& SqlTable::UpdateOf(const std::vector<size_t>& changed) {
    // A null entry is created first and filled below; if Prepare throws, it stays null and the
    // next call tries again.
    std::shared_ptr<SqlStatement>& statement = m_PartialUpdates[changed];
    if (statement) return *statement;
    std::vector<std::string> names;
    for (size_t k : changed)
        names.push_back(QuoteSqlName(m_pRecord->GetColumns()[m_StoredColumns[k]].name) + " = ?");
    statement = m_pConnection->Prepare("UPDATE " + QuoteSqlName(m_pRecord->GetTableName()) +
                                       " SET " + Join(names, ", ") + " WHERE rowid = ?");
    return *statement;
}

void SqlTable::KeepCurrent(long long before, Row* row, const std::vector<DbValue>& written,
                           const std::vector<size_t>* changed) {
    const long long after = m_pConnection->GetChangeCounter();
    // Exactly one step means this write alone moved the counter. Otherwise the marks stay behind
    // and the rows are read again when reached.
    if (after != before + 1) return;
    // With the walk at 7 and this write taking the counter to 8, the mark follows to 8 and no row
    // needs reading again. A walk already behind stays behind, as its other rows may hold old
    // values.
    if (m_nChangeMark == before) m_nChangeMark = after;
    if (!row) return;
    MapSelectToColumns();
    const auto keep = [&](size_t k) {
        if (k >= m_StoredColumns.size() || k >= written.size()) return;
        const int j = m_SelectOfColumn[m_StoredColumns[k]];
        if (j >= 0 && static_cast<size_t>(j) < row->values.size())
            row->values[static_cast<size_t>(j)] = written[k];
    };
    if (changed) {
        for (size_t k : *changed) keep(k);
    } else {
        for (size_t k = 0; k < m_StoredColumns.size(); ++k) keep(k);
    }
    // The row gets its own mark, so it counts as current even when the walk as a whole does not.
    row->mark = after;
}

// The order matters: the statements define the stored columns, the values are read and checked
// against them, and the counter is taken just before the write so that KeepCurrent can measure
// what the write did.
void SqlTable::Update() {
    RequireTable("update");
    PrepareWrites();
    ReadStoredValues();
    std::vector<DbValue>& values = m_Values;
    const long long before = m_pConnection->GetChangeCounter();
    const bool walkCurrent = CapturesRowIds() && before == m_nChangeMark;
    if (m_Mode == Mode::Insert) {
        m_pInsert->Execute(values);
        // The record now names its new row, so Edit or Delete may follow without a query.
        m_pRecord->SetRowId(m_pConnection->GetLastInsertRowId());
        // A row inserted after the query is not visited: the walk stays as it was read.
        if (walkCurrent) KeepCurrent(before, nullptr, values);
    } else if (m_Mode == Mode::Edit) {
        Row* row = RowOfRecord();
        const bool current = row && IsCurrent(*row);
        // On a row read as it is stored, only the columns changed since are written.
        const std::vector<size_t> changed =
            current ? ChangedColumns(*row, values) : std::vector<size_t>();
        // An empty list means either no current values to compare with or no difference found.
        // Both write every column, so even an unchanged edit still detects a row that has
        // disappeared.
        const bool whole = changed.empty() || changed.size() == values.size();
        if (whole) {
            // The rowid fills the last placeholder, after the column values, and is taken off
            // again so that m_Values holds only columns.
            values.push_back(m_pRecord->GetRowId());
            const int updated = m_pUpdate->Execute(values);
            values.pop_back();
            if (updated == 0)
                throw SqlException("the row of " + m_pRecord->GetTableName() + " no longer exists");
        } else {
            std::vector<DbValue> written;
            written.reserve(changed.size() + 1);
            // With 5 stored columns and changes at positions 1 and 3, the bound values are those
            // two, in that order, then the rowid.
            for (size_t k : changed) written.push_back(values[k]);
            written.push_back(m_pRecord->GetRowId());
            if (UpdateOf(changed).Execute(written) == 0)
                throw SqlException("the row of " + m_pRecord->GetTableName() + " no longer exists");
        }
        // The columns left out of a partial update already hold the row's values.
        if (current) KeepCurrent(before, row, values, whole ? nullptr : &changed);
    } else {
        throw SqlException("update of " + m_pRecord->GetTableName() + " without AddNew or Edit");
    }
    // Reached only on success, so each Update needs its own AddNew or Edit, while a failed one
    // keeps its mode.
    m_Mode = Mode::None;
}

void SqlTable::Delete() {
    RequireTable("delete");
    if (m_pRecord->GetRowId() == 0)
        throw SqlException("no current row to delete in " + m_pRecord->GetTableName());
    if (!m_pDelete)
        m_pDelete = m_pConnection->Prepare(
            "DELETE FROM " + QuoteSqlName(m_pRecord->GetTableName()) + " WHERE rowid = ?");
    // The number of rows deleted is not examined, so a row already gone raises no error here,
    // unlike in Update.
    m_pDelete->Execute({m_pRecord->GetRowId()});
    // With id 0 a second Delete or an Edit throws until another row is loaded or inserted.
    m_pRecord->SetRowId(0);
    m_Mode = Mode::None;
}
