#include "tboledb/SqlConnection.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "tbgeneric/ApplicationContext.h"
#include "tboledb/SqlException.h"
#include "tboledb/SqlSession.h"
#include "tboledb/SqlStatement.h"

namespace {
SqlConnection* g_pDefaultConnection = nullptr;
constexpr int kDefaultBusyTimeoutMs = 30000;
}  // namespace

SqlConnection* AfxGetDefaultSqlConnection() { return g_pDefaultConnection; }
void AfxSetDefaultSqlConnection(SqlConnection* connection) { g_pDefaultConnection = connection; }
SqlSession* AfxGetDefaultSqlSession() {
    return g_pDefaultConnection ? g_pDefaultConnection->GetDefaultSession() : nullptr;
}

SqlConnection::SqlConnection() : m_pSession(std::make_unique<SqlSession>(this)) {}

SqlConnection::~SqlConnection() { Close(); }

void SqlConnection::Open(const std::string& path, bool create) {
    Close();
    // A connection serves one thread at a time (its statement cache and transaction levels
    // are not shared), so SQLite's own per-call locking is left out.
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw SqlException("cannot open database " + path + ": " + message, rc);
    }
    m_pDb = db;
    m_Path = path;
    sqlite3_extended_result_codes(m_pDb, 1);
    SetBusyTimeout(kDefaultBusyTimeoutMs);
    // Switching a new file to WAL takes its lock without the busy handler: processes that open
    // the same new company at once wait for each other here, as they do at BEGIN IMMEDIATE.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kDefaultBusyTimeoutMs);
    for (;;) {
        try {
            ExecuteScript(
                "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA temp_store=MEMORY;");
            break;
        } catch (const SqlException& e) {
            const int code = e.GetCode() & 0xFF;
            if ((code != SQLITE_BUSY && code != SQLITE_LOCKED) ||
                std::chrono::steady_clock::now() >= deadline) {
                Close();
                throw;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
}

std::vector<std::string> SqlConnection::ReadTableNames(const std::string& path) {
    sqlite3* db = nullptr;
    const auto fail = [&](int rc) {
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw SqlException("cannot read database " + path + ": " + message, rc);
    };
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) fail(rc);
    sqlite3_busy_timeout(db, kDefaultBusyTimeoutMs);
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &stmt,
                            nullptr);
    if (rc != SQLITE_OK) fail(rc);
    std::vector<std::string> names;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) fail(rc);
    sqlite3_close(db);
    return names;
}

void SqlConnection::Close() {
    if (!m_pDb) return;
    while (IsInTransaction()) Rollback();
    m_Statements.clear();
    sqlite3_close_v2(m_pDb);
    m_pDb = nullptr;
    if (g_pDefaultConnection == this) g_pDefaultConnection = nullptr;
}

void SqlConnection::SetBusyTimeout(int milliseconds) {
    if (m_pDb) sqlite3_busy_timeout(m_pDb, milliseconds);
}

std::shared_ptr<SqlStatement> SqlConnection::Prepare(const std::string& sql) {
    if (!m_pDb) throw SqlException("the database connection is not open");
    auto it = m_Statements.find(sql);
    if (it != m_Statements.end()) return it->second;
    auto stmt = std::make_shared<SqlStatement>(m_pDb, sql);
    m_Statements.emplace(sql, stmt);
    return stmt;
}

void SqlConnection::ExecuteScript(const std::string& sql) {
    if (!m_pDb) throw SqlException("the database connection is not open");
    char* error = nullptr;
    const int rc = sqlite3_exec(m_pDb, sql.c_str(), nullptr, nullptr, &error);
    if (rc == SQLITE_OK) return;
    const std::string message = error ? error : sqlite3_errstr(rc);
    sqlite3_free(error);
    throw SqlException(message, rc);
}

std::vector<std::string> SqlConnection::SplitStatements(const std::string& script) {
    std::vector<std::string> statements;
    std::string current;
    size_t from = 0;
    while (from < script.size()) {
        const size_t semicolon = script.find(';', from);
        const size_t end = semicolon == std::string::npos ? script.size() : semicolon + 1;
        current += script.substr(from, end - from);
        from = end;
        // A semicolon inside a trigger's body or a literal does not end the statement.
        if (!sqlite3_complete(current.c_str()) && from < script.size()) continue;
        // Leading blanks and line comments go.
        size_t start = 0;
        for (;;) {
            start = current.find_first_not_of(" \t\r\n", start);
            if (start == std::string::npos || current.compare(start, 2, "--") != 0) break;
            start = current.find('\n', start);
        }
        if (start != std::string::npos) statements.push_back(current.substr(start));
        current.clear();
    }
    return statements;
}

std::vector<std::vector<DbValue>> SqlConnection::Query(const std::string& sql,
                                                      const std::vector<DbValue>& params) {
    return Prepare(sql)->Run(params);
}

int SqlConnection::Execute(const std::string& sql, const std::vector<DbValue>& params) {
    return Prepare(sql)->Execute(params);
}

long long SqlConnection::GetLastInsertRowId() const {
    return m_pDb ? sqlite3_last_insert_rowid(m_pDb) : 0;
}

long long SqlConnection::GetChangeCounter() const {
    return m_pDb ? sqlite3_total_changes64(m_pDb) : 0;
}

bool SqlConnection::BeginTransaction() {
    if (!m_pDb) return false;
    try {
        if (m_Levels.empty()) ExecuteScript("BEGIN IMMEDIATE");
        else ExecuteScript("SAVEPOINT tb" + std::to_string(m_Levels.size()));
    } catch (const SqlException& e) {
        AfxGetApplicationContext()->Log("cannot start a transaction: " + e.m_strError);
        return false;
    }
    m_Levels.emplace_back();
    return true;
}

void SqlConnection::Commit() {
    if (m_Levels.empty()) return;
    if (m_Levels.size() > 1) {
        ExecuteScript("RELEASE tb" + std::to_string(m_Levels.size() - 1));
        Level done = std::move(m_Levels.back());
        m_Levels.pop_back();
        Level& parent = m_Levels.back();
        for (auto& c : done.onCommit) parent.onCommit.push_back(std::move(c));
        for (auto& c : done.onRollback) parent.onRollback.push_back(std::move(c));
        return;
    }
    try {
        ExecuteScript("COMMIT");
    } catch (const SqlException&) {
        Rollback();
        throw;
    }
    Level done = std::move(m_Levels.back());
    m_Levels.pop_back();
    RunCallbacks(done.onCommit);
}

void SqlConnection::Rollback() {
    if (m_Levels.empty()) return;
    Level done = std::move(m_Levels.back());
    m_Levels.pop_back();
    try {
        if (m_Levels.empty()) {
            ExecuteScript("ROLLBACK");
        } else {
            const std::string name = "tb" + std::to_string(m_Levels.size());
            ExecuteScript("ROLLBACK TO " + name + "; RELEASE " + name);
        }
    } catch (const SqlException& e) {
        AfxGetApplicationContext()->Log(
            "the changes could not be undone (the database keeps them if it was closed now): " +
            e.m_strError);
    }
    RunCallbacks(done.onRollback);
}

void SqlConnection::OnCommit(std::function<void()> callback) {
    if (m_Levels.empty()) {
        callback();
        return;
    }
    m_Levels.back().onCommit.push_back(std::move(callback));
}

void SqlConnection::OnRollback(std::function<void()> callback) {
    if (!m_Levels.empty()) m_Levels.back().onRollback.push_back(std::move(callback));
}

void SqlConnection::RunCallbacks(std::vector<std::function<void()>>& callbacks) {
    for (auto& c : callbacks) c();
}

bool SqlConnection::RegisterCatalogEntry(const std::string& text, const CTBNamespace& ns,
                                         const CRuntimeClass* recordClass, int kind) {
    if (!IsValid()) return false;
    return m_Catalog.Register(text, ns, recordClass, kind);
}
