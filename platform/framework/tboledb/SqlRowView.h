#pragma once
// The row a statement's walk stands on (SqlStatement::ForEachRow): its columns read in place,
// without copying the row. Valid only inside the call that hands it over.
#include "tbgeneric/DbValue.h"

struct sqlite3_stmt;
struct sqlite3_value;
class DataObj;

class SqlRowView {
public:
    explicit SqlRowView(sqlite3_stmt* stmt) : m_pStmt(stmt) {}

    int GetColumnCount() const;
    bool IsNull(int column) const;
    // The column's stored value, as SqlStatement::Run gives it: NULL is an empty text.
    DbValue GetValue(int column) const;
    // The same written over `into`, reusing the text it holds.
    void ReadValue(int column, DbValue& into) const;
    // Any value SQLite hands over, read as a column's.
    static void ReadValue(sqlite3_value* value, DbValue& into);
    long long GetInt64(int column) const;
    // Sets `into` from the column, as a query's walk loads its record.
    void Read(int column, DataObj& into) const;

private:
    sqlite3_stmt* m_pStmt;
};
