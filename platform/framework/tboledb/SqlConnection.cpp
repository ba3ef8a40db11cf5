#include "tboledb/SqlConnection.h"

#include <sqlite3.h>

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
    try {
        ExecuteScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    } catch (const SqlException&) {
        Close();
        throw;
    }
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
        AfxGetApplicationContext()->Log("rollback failed: " + e.m_strError);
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
