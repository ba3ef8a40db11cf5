#pragma once
// The rows one connection wrote in work that committed, each with what it held before its
// first write: what a command reports as its own changes, whatever other processes write to
// the company meanwhile. Work rolled back (a transaction, or a commit that failed) is
// forgotten; a savepoint rolled back leaves its rows as they were before, which compare equal.
#include <map>
#include <string>
#include <vector>

#include "tbgeneric/DbValue.h"

struct sqlite3;

class SqlWrittenRows {
public:
    struct Row {
        bool existed = false;         // false: the connection added it
        std::vector<DbValue> before;  // the stored columns in table order, when it existed
    };
    // By table (as the schema names it), by row id.
    using Tables = std::map<std::string, std::map<long long, Row>>;

    // Hooks the commits and rollbacks of the database until destroyed. Its connection tells
    // it of every row written, from SQLite's pre-update hook (with it on, SQLite empties no
    // table at once, so that no row goes untold).
    explicit SqlWrittenRows(sqlite3* db);
    ~SqlWrittenRows();
    SqlWrittenRows(const SqlWrittenRows&) = delete;
    SqlWrittenRows& operator=(const SqlWrittenRows&) = delete;

    const Tables& GetCommitted() const { return m_Committed; }

    // Within the pre-update hook: a row of the company's `table` is about to be written.
    void OnWrite(int op, const char* table, long long oldRowId, long long newRowId);

private:
    void Note(const std::string& table, long long rowId, bool existed);
    void OnCommit();
    void OnRollback() { m_Pending.clear(); }

    sqlite3* m_pDb;
    Tables m_Committed;
    Tables m_Pending;
};
