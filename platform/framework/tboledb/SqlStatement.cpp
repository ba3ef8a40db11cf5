/*
 * Runs one prepared SQLite statement in several ways: into rows, with row ids apart, for its
 * change count, or row by row through a callback. Each run goes through the same steps: BeforeRun,
 * a ResetGuard, Bind, then stepping until done. Errors leave as SqlException, and the guard resets
 * the statement on that path too. The bound texts are not copied, so the parameters must stay
 * unchanged until the run returns.
 */
#include "tboledb/SqlStatement.h"

#include <cmath>

#include <sqlite3.h>

#include "tboledb/SqlException.h"
#include "tboledb/SqlRowView.h"

namespace {
// Resets the statement however the run ends. Its bindings stay: each run binds its values
// again before it steps (Bind).
class ResetGuard {
public:
    explicit ResetGuard(sqlite3_stmt* stmt) : m_pStmt(stmt) {}
    // The result is ignored: a failed step has already been reported by Fail, which reads the
    // message before this reset.
    ~ResetGuard() { sqlite3_reset(m_pStmt); }

private:
    sqlite3_stmt* m_pStmt;
};

DbValue ReadColumn(sqlite3_stmt* stmt, int i) {
    return SqlRowView(stmt).GetValue(i);
}
}  // namespace

SqlStatement::SqlStatement(sqlite3* db, const std::string& sql) : m_pDb(db), m_Sql(sql) {
    const int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &m_pStmt, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = std::string(sqlite3_errmsg(db)) + " in: " + sql;
        // The destructor does not run when the constructor throws, so the statement is released
        // here, after the message has been copied.
        sqlite3_finalize(m_pStmt);
        throw SqlException(message, rc);
    }
    m_nParams = sqlite3_bind_parameter_count(m_pStmt);
    m_bReadOnly = sqlite3_stmt_readonly(m_pStmt) != 0;
}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(m_pStmt);
}

int SqlStatement::GetColumnCount() const {
    return sqlite3_column_count(m_pStmt);
}

void SqlStatement::Fail(int rc) {
    // SqlException::GetReason cuts the message at " in: ", so the separator must stay the same in
    // both places.
    throw SqlException(std::string(sqlite3_errmsg(m_pDb)) + " in: " + m_Sql, rc);
}

void SqlStatement::Bind(const std::vector<DbValue>& params) {
    // The texts of the run before are bound without a copy and are gone by now: a run that
    // binds fewer values must not step on them.
    if (static_cast<int>(params.size()) < m_nParams) sqlite3_clear_bindings(m_pStmt);
    int i = 1;
    for (const DbValue& v : params) {
        int rc;
        if (const auto* n = std::get_if<long long>(&v))
            rc = sqlite3_bind_int64(m_pStmt, i, *n);
        else if (const auto* d = std::get_if<double>(&v)) {
            // SQLite would store infinity as it is and NaN as NULL: neither is a value.
            if (!std::isfinite(*d))
                throw SqlException("parameter " + std::to_string(i) +
                                       " is a number that is not finite, in: " + m_Sql,
                                   SQLITE_MISMATCH);
            rc = sqlite3_bind_double(m_pStmt, i, *d);
        } else {
            const std::string& s = std::get<std::string>(v);
            // The values outlive the run: the statement is stepped and reset inside it.
            rc = sqlite3_bind_text(m_pStmt, i, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        if (rc != SQLITE_OK) Fail(rc);
        ++i;
    }
}

std::vector<std::vector<DbValue>> SqlStatement::Run(const std::vector<DbValue>& params) {
    std::vector<std::vector<DbValue>> rows;
    RunInto(params, rows);
    return rows;
}

void SqlStatement::RunInto(const std::vector<DbValue>& params,
                           std::vector<std::vector<DbValue>>& rows) {
    // Comes before the guard on purpose: when it throws because a walk is under way, no guard
    // exists yet that would reset the statement under that walk.
    BeforeRun();
    ResetGuard guard(m_pStmt);
    Bind(params);
    const SqlRowView view(m_pStmt);
    const size_t columns = static_cast<size_t>(sqlite3_column_count(m_pStmt));
    size_t count = 0;
    for (;; ++count) {
        const int rc = sqlite3_step(m_pStmt);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            // Drops rows left from an earlier run, so that after a failure `rows` holds only what
            // this run read.
            rows.resize(count);
            Fail(rc);
        }
        // Rows already there are overwritten in place. If `rows` held five and the query gives
        // two, the first two are reused and the final resize drops three.
        if (count == rows.size()) rows.emplace_back();
        std::vector<DbValue>& row = rows[count];
        row.resize(columns);
        for (size_t c = 0; c < columns; ++c) view.ReadValue(static_cast<int>(c), row[c]);
    }
    rows.resize(count);
}

std::vector<std::pair<long long, std::vector<DbValue>>> SqlStatement::RunWithRowIds(
    const std::vector<DbValue>& params) {
    BeforeRun();
    ResetGuard guard(m_pStmt);
    Bind(params);
    std::vector<std::pair<long long, std::vector<DbValue>>> rows;
    const int columns = sqlite3_column_count(m_pStmt);
    for (;;) {
        const int rc = sqlite3_step(m_pStmt);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) Fail(rc);
        auto& [rowId, row] =
            rows.emplace_back(sqlite3_column_int64(m_pStmt, 0), std::vector<DbValue>());
        // One less than the columns, as the id is kept apart: four columns give three values.
        row.reserve(static_cast<size_t>(columns > 0 ? columns - 1 : 0));
        for (int c = 1; c < columns; ++c) row.push_back(ReadColumn(m_pStmt, c));
    }
    return rows;
}

int SqlStatement::Execute(const std::vector<DbValue>& params) {
    BeforeRun();
    ResetGuard guard(m_pStmt);
    Bind(params);
    int rc;
    // Rows the statement may return are stepped over, since it has finished its work only at
    // SQLITE_DONE.
    while ((rc = sqlite3_step(m_pStmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) Fail(rc);
    // SQLite counts the latest INSERT, UPDATE or DELETE of the connection, so after another kind
    // of statement this is still the earlier count.
    return sqlite3_changes(m_pDb);
}

void SqlStatement::BeforeRun() const {
    if (m_bWalking)
        throw SqlException("the statement is run again inside its own walk, in: " + m_Sql,
                           SQLITE_MISUSE);
    if (m_bReadOnly) return;
    // Locking keeps the callback alive during the call; once its owner is gone, nothing is called.
    if (const auto beforeWrite = m_BeforeWrite.lock()) (*beforeWrite)();
}

void SqlStatement::ForEachRow(const std::vector<DbValue>& params,
                              const std::function<bool(const SqlRowView&)>& onRow) {
    BeforeRun();
    ResetGuard guard(m_pStmt);
    Bind(params);
    // Lowers the flag even when `onRow` throws; otherwise each later run would be refused.
    struct Walking {
        bool& flag;
        explicit Walking(bool& f) : flag(f) { flag = true; }
        ~Walking() { flag = false; }
    } walking(m_bWalking);
    const SqlRowView row(m_pStmt);
    for (;;) {
        const int rc = sqlite3_step(m_pStmt);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) Fail(rc);
        // Leaving early is fine for the database: the guard resets the half-read statement on
        // return.
        if (!onRow(row)) break;
    }
}
