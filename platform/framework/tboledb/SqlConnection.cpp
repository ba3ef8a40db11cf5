#include "tboledb/SqlConnection.h"

#include <sqlite3.h>

#include <chrono>
#include <string_view>
#include <thread>
#include <variant>

#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/CommitRules.h"
#include "tboledb/RowsDigest.h"
#include "tboledb/RuledColumns.h"
#include "tboledb/SqlException.h"
#include "tboledb/SqlSession.h"
#include "tboledb/SqlStatement.h"
#include "tboledb/SqlWrittenRows.h"

// The system's SQLite is built with its pre-update hook; its header declares the hook only
// where the build asks for it.
extern "C" void* sqlite3_preupdate_hook(sqlite3* db,
                                        void (*xPreUpdate)(void* pCtx, sqlite3* db, int op,
                                                           char const* zDb, char const* zName,
                                                           sqlite3_int64 iKey1,
                                                           sqlite3_int64 iKey2),
                                        void*);

namespace {
SqlConnection* g_pDefaultConnection = nullptr;
constexpr int kDefaultBusyTimeoutMs = 30000;
// The most reads a transaction keeps for reuse before it starts afresh.
constexpr size_t kMaxReads = 4096;
// Only look-ups (a row or a few) are kept: a walk over many rows is rarely read twice before
// the next write, and keeping its copy would cost more than reading it again.
constexpr size_t kMaxKeptRows = 4;
}  // namespace

SqlConnection* AfxGetDefaultSqlConnection() {
    return g_pDefaultConnection;
}
void AfxSetDefaultSqlConnection(SqlConnection* connection) {
    g_pDefaultConnection = connection;
}
SqlSession* AfxGetDefaultSqlSession() {
    return g_pDefaultConnection ? g_pDefaultConnection->GetDefaultSession() : nullptr;
}

SqlConnection::SqlConnection()
    : m_pSession(std::make_unique<SqlSession>(this)),
      m_pBeforeWrite(std::make_shared<const std::function<void()>>([this] { EndReadSnapshot(); })) {
}

SqlConnection::~SqlConnection() {
    Close();
}

void SqlConnection::Open(const std::string& path, bool create, const TablesCheck& check) {
    OpenFile(path, create);
    if (check) {
        try {
            check(TableNames(m_pDb, path));
        } catch (...) {
            Close();
            throw;
        }
    }
    SwitchToWal();
}

void SqlConnection::OpenFile(const std::string& path, bool create) {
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
    sqlite3_update_hook(
        m_pDb,
        [](void* self, int, const char*, const char* table, sqlite3_int64) {
            static_cast<SqlConnection*>(self)->NoteTableChange(table);
        },
        this);
    // Checked as each statement starts, which notes the gap the one before left: two
    // statements' gaps (a table emptied at once, rows told of a statement that then aborted)
    // could otherwise cancel out between two reads. Unlike a check as each statement ends, it
    // does not make SQLite time every statement.
    sqlite3_trace_v2(
        m_pDb, SQLITE_TRACE_STMT,
        [](unsigned, void* self, void*, void*) {
            static_cast<SqlConnection*>(self)->NoteUntoldChanges();
            return 0;
        },
        this);
    m_nToldChanges = 0;
    m_nLastUntold = 0;
    if (const int digest = RowsDigest::Register(m_pDb); digest != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(m_pDb);
        Close();
        throw SqlException("cannot open database " + path + ": " + message, digest);
    }
    SetBusyTimeout(kDefaultBusyTimeoutMs);
}

void SqlConnection::SwitchToWal() {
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
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    try {
        if (rc != SQLITE_OK)
            throw SqlException("cannot read database " + path + ": " +
                                   (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)),
                               rc);
        sqlite3_busy_timeout(db, kDefaultBusyTimeoutMs);
        std::vector<std::string> names = TableNames(db, path);
        sqlite3_close(db);
        return names;
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
}

std::vector<std::string> SqlConnection::TableNames(sqlite3* db, const std::string& path) {
    sqlite3_stmt* stmt = nullptr;
    const auto fail = [&](int rc) {
        const std::string message = sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
        throw SqlException("cannot read database " + path + ": " + message, rc);
    };
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1,
                                &stmt, nullptr);
    if (rc != SQLITE_OK) fail(rc);
    std::vector<std::string> names;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    if (rc != SQLITE_DONE) fail(rc);
    sqlite3_finalize(stmt);
    return names;
}

void SqlConnection::Close() {
    if (!m_pDb) return;
    while (IsInTransaction()) Rollback();
    EndReadSnapshot();
    m_Reads.clear();
    m_SpareRead = Reads::node_type();
    m_bPendingRead = false;
    m_Writes.clear();
    m_Statements.clear();
    m_pWrittenRows.reset();
    sqlite3_close_v2(m_pDb);
    m_pDb = nullptr;
    if (g_pDefaultConnection == this) g_pDefaultConnection = nullptr;
}

void SqlConnection::KeepWrittenRows() {
    if (!m_pDb) throw SqlException("the database connection is not open");
    m_pWrittenRows.reset();
    m_pWrittenRows = std::make_unique<SqlWrittenRows>(m_pDb);
    WatchRowWrites();
}

// SQLite prepares each row's values for the pre-update hook while one is set: left unset while
// no one reads them, a company without commit rules writes its rows at the cost it always had.
void SqlConnection::WatchRowWrites() {
    if (!m_pWrittenRows && m_RuledColumns.IsEmpty()) {
        sqlite3_preupdate_hook(m_pDb, nullptr, nullptr);
        return;
    }
    sqlite3_preupdate_hook(
        m_pDb,
        [](void* self, sqlite3*, int op, const char* database, const char* table,
           sqlite3_int64 oldRowId, sqlite3_int64 newRowId) {
            static_cast<SqlConnection*>(self)->BeforeRowWrite(op, database, table, oldRowId,
                                                              newRowId);
        },
        this);
}

void SqlConnection::SetBusyTimeout(int milliseconds) {
    if (m_pDb) sqlite3_busy_timeout(m_pDb, milliseconds);
}

std::shared_ptr<SqlStatement> SqlConnection::Prepare(const std::string& sql) {
    if (!m_pDb) throw SqlException("the database connection is not open");
    auto it = m_Statements.find(sql);
    if (it != m_Statements.end()) return it->second;
    auto stmt = std::make_shared<SqlStatement>(m_pDb, sql);
    if (!stmt->IsReadOnly()) stmt->SetBeforeWrite(m_pBeforeWrite);
    m_Statements.emplace(sql, stmt);
    return stmt;
}

void SqlConnection::ExecuteScript(const std::string& sql) {
    if (!m_pDb) throw SqlException("the database connection is not open");
    // A script may write: it runs outside the snapshot, as it would without one.
    EndReadSnapshot();
    // A savepoint taken or released changes no row; anything else (a rollback, the end of the
    // transaction, a schema change) may change what a read gives.
    if (sql.rfind("SAVEPOINT ", 0) != 0 && sql.rfind("RELEASE ", 0) != 0) ForgetReads();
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
    // Any statement may come this way (a pragma, a schema change): what was read goes.
    ForgetReads();
    return Prepare(sql)->Run(params);
}

int SqlConnection::Execute(const std::string& sql, const std::vector<DbValue>& params) {
    // A write commits on its own, as it would without the snapshot.
    EndReadSnapshot();
    ForgetReads();
    return Prepare(sql)->Execute(params);
}

std::vector<std::vector<DbValue>> SqlConnection::RunRead(SqlStatement& statement,
                                                         const std::vector<DbValue>& params) {
    std::vector<std::vector<DbValue>> rows;
    RunRead(statement, params, rows);
    return rows;
}

void SqlConnection::RunRead(SqlStatement& statement, const std::vector<DbValue>& params,
                            std::vector<std::vector<DbValue>>& rows) {
    if (!IsInTransaction() && !m_bReadSnapshot) {
        statement.RunInto(params, rows);
        return;
    }
    const long long changes = GetChangeCounter();
    if (changes != m_nReadsMark || m_Reads.size() > kMaxReads) {
        ForgetReads();
        m_nReadsMark = changes;
    } else if (m_bPendingRead) {
        m_bPendingRead = false;
        auto kept = m_Reads.insert(std::move(m_SpareRead));
        if (!kept.inserted) m_SpareRead = std::move(kept.node);
    }
    const auto found = m_Reads.find(ReadProbe(&statement, &params));
    if (found != m_Reads.end()) {
        rows = found->second;
        return;
    }
    statement.RunInto(params, rows);
    if (rows.size() > kMaxKeptRows) return;
    if (m_SpareRead.empty()) {
        m_Reads.emplace(ReadKey(&statement, params), rows);
        return;
    }
    m_SpareRead.key().first = &statement;
    m_SpareRead.key().second = params;
    m_SpareRead.mapped() = rows;
    m_bPendingRead = true;
}

void SqlConnection::ForgetReads() {
    m_bPendingRead = false;
    if (m_SpareRead.empty() && !m_Reads.empty()) m_SpareRead = m_Reads.extract(m_Reads.begin());
    m_Reads.clear();
}

long long SqlConnection::GetLastInsertRowId() const {
    return m_pDb ? sqlite3_last_insert_rowid(m_pDb) : 0;
}

long long SqlConnection::GetChangeCounter() const {
    return m_pDb ? sqlite3_total_changes64(m_pDb) : 0;
}

bool SqlConnection::NoCaseLess::operator()(const std::string& a, const std::string& b) const {
    return CompareNoCase(a, b) < 0;
}

void SqlConnection::NoteTableChange(const char* table) {
    ++m_nToldChanges;
    // A statement writes its rows to one table: the table of the row before is the likely one.
    if (m_pLastChanged && m_LastChangedName == table) {
        ++*m_pLastChanged;
        return;
    }
    m_LastChangedName = table;
    m_pLastChanged = &m_TableChanges[m_LastChangedName];
    ++*m_pLastChanged;
}

void SqlConnection::ForgetTransactionWrites() {
    m_TransactionWrites.clear();
    m_TransactionRemoved.clear();
    m_pLastWritten = nullptr;
}

void SqlConnection::BeforeRowWrite(int op, const char* database, const char* table,
                                   long long oldRowId, long long newRowId) {
    // The connection's temporary tables are its own.
    if (!table || !database || std::string_view(database) != "main") return;
    if (m_pWrittenRows) m_pWrittenRows->OnWrite(op, table, oldRowId, newRowId);
    // A deleted row names nothing, nor does a row of a table no commit rule reads; a row
    // updated keeps what it named unless a column the commit rules read changes.
    if (m_Levels.empty() || !m_RuledColumns.Reads(table)) return;
    if (op == SQLITE_DELETE) {
        // A carried line that goes is checked at the commit by its document.
        long long document = 0;
        if (m_RuledColumns.RemovedDocument(m_pDb, table, document))
            m_TransactionRemoved[table].insert(document);
        return;
    }
    if (op == SQLITE_UPDATE && oldRowId == newRowId && !m_RuledColumns.Changes(m_pDb, table))
        return;
    NoteTransactionWrite(table, newRowId);
}

void SqlConnection::NoteTransactionWrite(const char* table, long long rowId) {
    // A statement writes its rows to one table: the set of the row before is the likely one.
    if (!m_pLastWritten || m_LastWrittenName != table) {
        m_LastWrittenName = table;
        m_pLastWritten = &m_TransactionWrites[m_LastWrittenName];
    }
    m_pLastWritten->insert(rowId);
}

void SqlConnection::NoteUntoldChanges() const {
    // Any gap between what SQLite counts and what it told, either way, may hide a change.
    const long long untold = GetChangeCounter() - m_nToldChanges;
    if (untold != m_nLastUntold) {
        ++m_nUntoldChanges;
        m_nLastUntold = untold;
    }
}

long long SqlConnection::GetTableChangeCounter(const std::string& table) const {
    NoteUntoldChanges();
    const auto found = m_TableChanges.find(table);
    return (found == m_TableChanges.end() ? 0 : found->second) + m_nUntoldChanges + m_nRollbacks;
}

long long SqlConnection::GetDataVersion() {
    if (m_bReadSnapshot && m_nSnapshotDataVersion != -1) return m_nSnapshotDataVersion;
    long long version = -1;
    const auto rows = Prepare("PRAGMA data_version")->Run({});
    if (!rows.empty() && !rows[0].empty())
        if (const auto* value = std::get_if<long long>(&rows[0][0])) version = *value;
    if (m_bReadSnapshot) m_nSnapshotDataVersion = version;
    return version;
}

bool SqlConnection::BeginReadSnapshot() {
    if (!m_pDb || m_bReadSnapshot || !m_Levels.empty() || !sqlite3_get_autocommit(m_pDb))
        return false;
    // Prepared once: every command of the user begins and ends a snapshot.
    try {
        Prepare("BEGIN")->Execute({});
    } catch (const SqlException&) {
        return false;
    }
    ForgetReads();
    m_bReadSnapshot = true;
    m_nSnapshotDataVersion = -1;
    return true;
}

void SqlConnection::EndReadSnapshot() {
    if (!m_bReadSnapshot) return;
    m_bReadSnapshot = false;
    m_nSnapshotDataVersion = -1;
    ForgetReads();
    try {
        Prepare("COMMIT")->Execute({});
    } catch (const SqlException& e) {
        AfxGetApplicationContext()->Log("the reads could not be ended: " + e.m_strError);
        ++m_nRollbacks;
        try {
            ExecuteScript("ROLLBACK");
        } catch (const SqlException&) {
        }
    }
}

bool SqlConnection::BeginTransaction() {
    if (!m_pDb) return false;
    EndReadSnapshot();
    try {
        if (m_Levels.empty()) {
            if (m_BeforeBegin) m_BeforeBegin();
            ExecuteScript("BEGIN IMMEDIATE");
            ForgetTransactionWrites();
            m_RuledColumns.Refresh(m_pDb, m_Catalog);
            WatchRowWrites();
        } else {
            ExecuteScript("SAVEPOINT tb" + std::to_string(m_Levels.size()));
        }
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
        if (m_CommitFault && m_CommitFault())
            throw SqlException("the commit failed (an injected fault)", SQLITE_IOERR);
        const std::string broken =
            CommitRules::Broken(*this, m_TransactionWrites, m_TransactionRemoved);
        if (!broken.empty()) throw SqlException(broken, SQLITE_CONSTRAINT);
        ExecuteScript("COMMIT");
        ForgetTransactionWrites();
    } catch (const SqlException&) {
        Rollback();
        throw;
    }
    Level done = std::move(m_Levels.back());
    m_Levels.pop_back();
    RunCallbacks(done.onCommit);
}

void SqlConnection::CreateFunction(const std::string& name, std::function<void()> body) {
    if (!m_pDb) throw SqlException("cannot create the function " + name + ": no database");
    m_Functions.push_back(std::make_unique<std::function<void()>>(std::move(body)));
    const auto call = [](sqlite3_context* context, int, sqlite3_value**) {
        (*static_cast<std::function<void()>*>(sqlite3_user_data(context)))();
        sqlite3_result_null(context);
    };
    const int rc =
        sqlite3_create_function_v2(m_pDb, name.c_str(), 0, SQLITE_UTF8, m_Functions.back().get(),
                                   call, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw SqlException("cannot create the function " + name + ": " + sqlite3_errmsg(m_pDb), rc);
}

void SqlConnection::Rollback() {
    if (m_Levels.empty()) return;
    // What was read after the work's changes is no longer what the tables hold.
    ++m_nRollbacks;
    Level done = std::move(m_Levels.back());
    m_Levels.pop_back();
    if (m_Levels.empty()) ForgetTransactionWrites();
    try {
        if (sqlite3_get_autocommit(m_pDb)) {
            // The database rolled the transaction back itself (a commit that failed on a full
            // disk or an I/O error): there is nothing left to undo.
        } else if (m_Levels.empty()) {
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
