#pragma once
// A query on a record's table (or a join of two records), and writes of its rows.
//
// The query is defined once (columns, filters, parameters, sorts) and run many times with
// new parameter values; its statement is prepared once. Placeholders ("?") are bound from
// the parameters in the order they were added, so filters and parameters are added in the
// same order.
//
// A query captures the identities of its rows when it runs and reads each row when the walk
// reaches it: rows deleted meanwhile are skipped, rows inserted afterwards are not visited,
// and Edit, Update and Delete address the captured row.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tbgeneric/DataObj.h"
#include "tboledb/SqlRecord.h"

class SqlConnection;
struct FieldRange;
class SqlRecord;
class SqlSession;
class SqlStatement;

class SqlTable {
public:
    explicit SqlTable(SqlRecord* record, SqlSession* session = nullptr);
    ~SqlTable();
    SqlTable(const SqlTable&) = delete;
    SqlTable& operator=(const SqlTable&) = delete;

    void Open(bool updatable = false, bool = false, int = 0, bool = true);
    void Close();
    bool IsOpen() const { return m_bOpen; }
    SqlRecord* GetRecord() const { return m_pRecord; }
    // Points a table that only writes at another record. A record of the same class keeps
    // the statements already prepared, so that one table writes many rows without building
    // their SQL again; a record of another layout starts afresh.
    void SetWriteRecord(SqlRecord* record);
    SqlConnection* GetConnection() const { return m_pConnection; }

    // Definition.
    void SelectAll();
    void Select(DataObj& column);
    // A SQL expression over the columns ("SUM(%s)" already formatted) read into `into`.
    void SelectSqlFun(const std::string& expression, DataObj& into);
    void AddFilterColumn(DataObj& column, const std::string& op = "=");
    void AddFilterLike(DataObj& column);
    // A condition written by the caller, AND-ed with the others; may hold "?".
    void SetFilter(const std::string& condition);
    // Widens the filter with an alternative: the filters added so far form one branch, those
    // added from now on the next one, and a row is taken when every filter of any one branch
    // holds. Parameters keep binding in the order their filters are added. A branch without
    // filters would take every row: closing one, or querying with one, throws.
    void AddOrBranch();
    bool HasFilters() const { return !m_Filters.empty(); }
    void AddParam(const std::string& name, const DataObj& prototype, int kind = 1);
    void SetParamValue(const std::string& name, const DataObj& value);
    // A filter on the column and its parameter in one step, so that the two never fall out of
    // step; SetParamValue(name, ...) binds the key before each query.
    void AddFilterParam(DataObj& column, const std::string& name, const std::string& op = "=");
    // The same with the key's value bound at once, for a query defined and run together.
    void AddFilterKey(DataObj& column, const std::string& name, const DataObj& value,
                      const std::string& op = "=");
    // Binds typed text as a LIKE pattern: a prefix search unless it holds its own '%'.
    void SetParamLike(const std::string& name, const DataObj& value);
    void AddSortColumn(DataObj& column, bool descending = false);
    void AddGroupByColumn(DataObj& column);
    // At most `rows` rows of the query's order (the host's TOP n); 0 or below for all.
    void SetMaxRows(int rows);
    // A keyword of the select: TOP_ROWS (1) is SetMaxRows(value). Other keywords are ignored.
    enum SelectKeyword { TOP_ROWS = 1 };
    void AddSelectKeyword(int keyword, int value);
    // Joins a second record; columns are then qualified "X" (this table) and "Y".
    void AddJoin(SqlRecord* other);
    // Forgets the definition, the join included.
    void ClearQuery();
    // The column's name as the query's SQL writes it.
    std::string GetColumnName(const DataObj& column) const;
    std::string GetSelectSql();

    // Walk.
    void Query();
    // Runs the query and loads each row into the records as it is read, then calls `onRow`,
    // keeping no row: for a walk over many rows read once. A false from `onRow` ends it.
    // `onRow` must not write the table walked. A walk that ran to its end leaves the table no
    // current row; one that `onRow` stopped leaves it on the row it stopped on.
    void ForEachRow(const std::function<bool()>& onRow);
    bool IsEmpty() const { return m_Rows.empty(); }
    bool IsEOF() const { return m_nCurrent >= m_Rows.size(); }
    void MoveFirst();
    void MoveNext();
    // Backwards: MovePrev on the first row leaves the walk before it (IsBOF).
    void MoveLast();
    void MovePrev();
    bool IsBOF() const { return m_bBOF; }
    int GetRowCount() const { return static_cast<int>(m_Rows.size()); }

    // Writes on the table of the main record.
    // Prepares an insert; the record goes back to its defaults unless told otherwise.
    void AddNew(bool initRecord = true);
    void Edit();
    void Update();
    void Delete();

    // Whether the stored row `read` was read from (its rowid) still holds, in every column of
    // the table's own record that this query reads, what the query read into `read`: false
    // when another writer changed or deleted it since. A record of no stored row, and a query
    // that reads no rows by identity (a join, a grouping, a view), are taken as they stand.
    // One read of the row by its identity, prepared once.
    bool IsStoredAsRead(const SqlRecord& read);

private:
    struct SelectItem {
        std::string expression;
        DataObj* target;
    };
    // A parameter's value is kept apart (m_ParamValues, in the same order), so that a query
    // binds the values as they stand.
    struct Param {
        std::string name;
    };
    struct Row {
        long long rowId;
        std::vector<DbValue> values;
        // The connection's change counter when the values were read.
        long long mark;
    };
    enum class Mode { None, Insert, Edit };

    SqlRecord* OwnerOf(const DataObj& column) const;
    void AddFilter(const std::string& condition);
    std::string WhereSql() const;
    DbValue& FindParam(const std::string& name);
    bool CapturesRowIds() const;
    void Changed() {
        m_pSelect.reset();
        m_pRefetch.reset();
        m_SelectOfColumn.clear();
    }
    std::string QuotedTable(const SqlRecord& record) const;
    // Loads the current row into the records, skipping rows deleted meanwhile.
    void LoadCurrent();
    // The same, walking back to the first row still there.
    void LoadCurrentBackwards();
    bool Refetch(Row& row);
    SqlStatement& RefetchStatement();
    // Whether the row's values are still those stored: nothing was written since they were
    // read but this table's own writes, which kept them.
    bool IsCurrent(const Row& row) const;
    // The walk's current row when it is the record's row, else null.
    Row* RowOfRecord();
    void MapSelectToColumns();
    // The update of the stored columns `changed` (positions among them), prepared once.
    SqlStatement& UpdateOf(const std::vector<size_t>& changed);
    // The stored columns whose values differ from those read on `row`.
    std::vector<size_t> ChangedColumns(const Row& row, const std::vector<DbValue>& values);
    // After a write of this table's own begun at change counter `before`: when it changed one
    // row and nothing else was written since the walk was read, the walk stays current and
    // `row` (the row written, if the walk holds it) takes the values `written` (the stored
    // columns'): all of them, or only those at the positions `changed` when the others are
    // known to equal the row's.
    void KeepCurrent(long long before, Row* row, const std::vector<DbValue>& written,
                     const std::vector<size_t>* changed = nullptr);
    void RequireTable(const char* operation) const;
    // The write statements and their columns, built on the first write (kept by the
    // connection for the record's layout): a record's columns are fixed once bound.
    void PrepareWrites();
    // The stored columns' values, read into m_Values; a value out of its field's declared
    // range throws FieldRangeError.
    void ReadStoredValues();
    void FindDeclaredRanges();
    void CheckDeclaredRanges();

    SqlRecord* m_pRecord;
    SqlRecord* m_pJoined = nullptr;
    SqlConnection* m_pConnection;
    bool m_bOpen = false;

    std::vector<SelectItem> m_Select;
    std::vector<std::string> m_Filters;
    // Where each branch after the first begins among the filters.
    std::vector<size_t> m_BranchStarts;
    std::vector<Param> m_Params;
    std::vector<DbValue> m_ParamValues;
    std::vector<std::string> m_Sorts;
    std::vector<std::string> m_GroupBy;
    bool m_bHasFunctions = false;
    int m_nMaxRows = 0;
    std::shared_ptr<SqlStatement> m_pSelect;
    std::shared_ptr<SqlStatement> m_pRefetch;
    // For each column of the record, the select item that reads it, or -1.
    std::vector<int> m_SelectOfColumn;
    std::vector<size_t> m_StoredColumns;
    // The declared range of each stored column (null: none or any value), found again when
    // the catalog declares more.
    std::vector<const FieldRange*> m_Ranges;
    size_t m_nRangesSeen = 0;
    bool m_bHasRanges = false;
    std::shared_ptr<SqlStatement> m_pInsert;
    std::shared_ptr<SqlStatement> m_pUpdate;
    std::shared_ptr<SqlStatement> m_pDelete;
    std::map<std::vector<size_t>, std::shared_ptr<SqlStatement>> m_PartialUpdates;

    std::vector<Row> m_Rows;
    // Kept from query to query and write to write, so that their storage is reused: the rows
    // a query reads (its row ids first) and the values a write stores.
    std::vector<std::vector<DbValue>> m_ReadRows;
    std::vector<DbValue> m_Values;
    size_t m_nCurrent = 0;
    bool m_bBOF = false;
    // The change counter up to which every row of the walk is current.
    long long m_nChangeMark = 0;
    Mode m_Mode = Mode::None;
};
