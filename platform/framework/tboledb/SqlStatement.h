#pragma once
// A prepared statement of the backend. Always stepped to its end and reset, so no
// unfinished read holds the database.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tbgeneric/DbValue.h"

struct sqlite3;
struct sqlite3_stmt;
class SqlRowView;

class SqlStatement {
public:
    SqlStatement(sqlite3* db, const std::string& sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    const std::string& GetSql() const { return m_Sql; }
    // Whether running the statement leaves the database as it was (a read, a pragma that
    // reads, BEGIN or COMMIT).
    bool IsReadOnly() const { return m_bReadOnly; }
    // Called before each run of a statement that writes, for as long as its owner lives: the
    // connection ends a read snapshot there, so that no write waits inside one.
    using BeforeWrite = std::function<void()>;
    void SetBeforeWrite(std::weak_ptr<const BeforeWrite> beforeWrite) {
        m_BeforeWrite = std::move(beforeWrite);
    }
    int GetColumnCount() const;

    // Binds the values (1-based in order), runs the statement to its end and returns its rows.
    std::vector<std::vector<DbValue>> Run(const std::vector<DbValue>& params);
    // The same read into `rows`, which keeps the storage of the rows and texts it held: a
    // look-up run again and again allocates nothing once its rows have been read.
    void RunInto(const std::vector<DbValue>& params, std::vector<std::vector<DbValue>>& rows);
    // The same for a query whose first column is the row's id: each row's id apart from the
    // values of its other columns.
    std::vector<std::pair<long long, std::vector<DbValue>>> RunWithRowIds(
        const std::vector<DbValue>& params);
    // Runs a statement that returns no rows; gives the number of changed rows.
    int Execute(const std::vector<DbValue>& params);
    // Binds the values and hands each row to `onRow` as it is read, keeping none: for a walk
    // over many rows read once. A false from `onRow` ends the walk. Running the statement
    // again from `onRow` throws: it is in use until the walk ends.
    void ForEachRow(const std::vector<DbValue>& params,
                    const std::function<bool(const SqlRowView&)>& onRow);

private:
    void Bind(const std::vector<DbValue>& params);
    void Fail(int rc);
    void BeforeRun() const;

    sqlite3* m_pDb;
    sqlite3_stmt* m_pStmt = nullptr;
    std::string m_Sql;
    int m_nParams = 0;
    bool m_bWalking = false;
    bool m_bReadOnly = false;
    std::weak_ptr<const BeforeWrite> m_BeforeWrite;
};
