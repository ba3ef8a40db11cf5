#pragma once
// The company database: one connection per company and process, shared by every document.
// Transactions nest: the outermost takes the write lock at once, inner ones are savepoints.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tbgeneric/DbValue.h"
#include "tboledb/RuledColumns.h"
#include "tboledb/SqlCatalog.h"

struct sqlite3;
class SqlSession;
class SqlStatement;
class SqlWrittenRows;

class SqlConnection {
public:
    SqlConnection();
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    using TablesCheck = std::function<void(const std::vector<std::string>& tables)>;
    // Opens (creating when asked) the database file; throws SqlException when it cannot. With
    // `check`, the file's tables are shown to it before anything is written to the file (the
    // switch to WAL included): what it throws closes the connection and goes on. Read here, on
    // the connection that keeps the schema, they cost no second reading of it.
    void Open(const std::string& path, bool create = true, const TablesCheck& check = nullptr);
    // The tables of an existing database file, read without changing it (Open switches the
    // file to WAL); throws SqlException when it is no database.
    static std::vector<std::string> ReadTableNames(const std::string& path);
    void Close();
    bool IsValid() const { return m_pDb != nullptr; }
    const std::string& GetPath() const { return m_Path; }
    // How long starting a transaction waits for another process's write lock.
    void SetBusyTimeout(int milliseconds);

    // Cached by text, so a reader re-used over many rows only rebinds its values.
    std::shared_ptr<SqlStatement> Prepare(const std::string& sql);
    // Runs one or more statements without parameters (schema scripts).
    void ExecuteScript(const std::string& sql);
    // The complete statements of a script, each without the comments and blanks before it.
    static std::vector<std::string> SplitStatements(const std::string& script);
    std::vector<std::vector<DbValue>> Query(const std::string& sql,
                                            const std::vector<DbValue>& params = {});
    int Execute(const std::string& sql, const std::vector<DbValue>& params = {});
    // The host's name for running one statement of code-made text on the connection.
    int ExecuteSQL(const std::string& sql) { return Execute(sql); }
    long long GetLastInsertRowId() const;
    // Grows with every row this connection changes; a query walk uses it to know when its
    // captured rows may be stale.
    long long GetChangeCounter() const;
    // Grows with every row of `table` this connection changes, with every change whose table
    // it cannot tell, and with every rollback of its work: what was read of the table may be
    // kept while this stays (another connection's commits are not counted).
    long long GetTableChangeCounter(const std::string& table) const;
    // Grows with every row this connection changes and with every rollback of its work: while
    // it stays, what any table holds for this connection stays too. Cheaper to ask than the
    // counters of many tables.
    long long GetChangeMark() const { return GetChangeCounter() + m_nRollbacks; }
    // SQLite's data version: changes when another connection commits. Within a read snapshot it
    // cannot change, so it is asked of SQLite once a snapshot however many keepers of reads ask;
    // -1 when it cannot be told.
    long long GetDataVersion();

    // False when the write lock could not be taken in time (or the connection is closed).
    bool BeginTransaction();
    void Commit();
    void Rollback();
    int GetTransactionLevel() const { return static_cast<int>(m_Levels.size()); }
    bool IsInTransaction() const { return !m_Levels.empty(); }
    // Run when the outermost transaction commits, dropped when the work is rolled back.
    void OnCommit(std::function<void()> callback);
    // Run when the work done since registration is rolled back.
    void OnRollback(std::function<void()> callback);

    // Faults a test injects. While set, `fail` is asked before each commit of an outermost
    // transaction, and true fails that commit as the database would: all of it rolled back.
    void SetCommitFault(std::function<bool()> fail) { m_CommitFault = std::move(fail); }
    // Run before each outermost transaction begins: a test holds the program there while
    // another process writes, so that two writers meet where it chooses.
    void SetBeforeBegin(std::function<void()> hold) { m_BeforeBegin = std::move(hold); }
    // A function without arguments that the database's SQL (a trigger) can call, such as one
    // that stops the program at a chosen write.
    void CreateFunction(const std::string& name, std::function<void()> body);

    // The rows of a read statement. Inside a transaction of this connection (which holds the
    // write lock: no other process writes meanwhile) or a read snapshot (which sees the
    // database as it was when it began) the rows of the same statement and parameters are read
    // once and given again until a row changes, a change is rolled back or the transaction or
    // snapshot ends, so that looking the same code up for each line costs one read.
    std::vector<std::vector<DbValue>> RunRead(SqlStatement& statement,
                                              const std::vector<DbValue>& params);
    // The same read into `rows`, which keeps the storage of what it held (SqlStatement::RunInto).
    void RunRead(SqlStatement& statement, const std::vector<DbValue>& params,
                 std::vector<std::vector<DbValue>>& rows);

    // A read snapshot outside any transaction (SqlReadSnapshot); false when one is open
    // already, or a transaction is. A transaction begun meanwhile ends it first, and so does
    // any statement or script that writes: no write waits inside a snapshot for its end.
    bool BeginReadSnapshot();
    void EndReadSnapshot();

    // The statements that write a record's stored columns, kept for each layout of record
    // (its class, table and number of columns), so that writing many rows of one table does
    // not build the same statement text again for each. Empty until the first writer fills it.
    struct RecordWrites {
        std::vector<size_t> stored;
        std::shared_ptr<SqlStatement> insert;
        std::shared_ptr<SqlStatement> update;
    };
    RecordWrites& WritesOf(const CRuntimeClass* recordClass, const std::string& table,
                           size_t columns) {
        return m_Writes[{recordClass, table, columns}];
    }

    // From now on (again from nothing when already on), the rows this connection writes in
    // work that commits are kept, each with what it held before (SqlWrittenRows).
    void KeepWrittenRows();
    // Null until KeepWrittenRows.
    const SqlWrittenRows* GetWrittenRows() const { return m_pWrittenRows.get(); }

    bool RegisterCatalogEntry(const std::string& text, const CTBNamespace& ns,
                              const CRuntimeClass* recordClass, int kind);
    SqlCatalog& GetCatalog() { return m_Catalog; }
    SqlSession* GetDefaultSession() { return m_pSession.get(); }

private:
    struct Level {
        std::vector<std::function<void()>> onCommit;
        std::vector<std::function<void()>> onRollback;
    };

    void RunCallbacks(std::vector<std::function<void()>>& callbacks);

    sqlite3* m_pDb = nullptr;
    std::string m_Path;
    std::map<std::string, std::shared_ptr<SqlStatement>> m_Statements;
    std::vector<Level> m_Levels;
    SqlCatalog m_Catalog;
    std::unique_ptr<SqlSession> m_pSession;
    std::unique_ptr<SqlWrittenRows> m_pWrittenRows;
    std::map<std::tuple<const CRuntimeClass*, std::string, size_t>, RecordWrites> m_Writes;
    std::function<bool()> m_CommitFault;
    std::function<void()> m_BeforeBegin;
    // The reads kept, by statement and values; looked up without copying the values.
    using ReadKey = std::pair<const SqlStatement*, std::vector<DbValue>>;
    using ReadProbe = std::pair<const SqlStatement*, const std::vector<DbValue>*>;
    struct ReadKeyLess {
        using is_transparent = void;
        bool operator()(const ReadKey& a, const ReadKey& b) const { return a < b; }
        bool operator()(const ReadKey& a, const ReadProbe& b) const {
            return a.first != b.first ? a.first < b.first : a.second < *b.second;
        }
        bool operator()(const ReadProbe& a, const ReadKey& b) const {
            return a.first != b.first ? a.first < b.first : *a.second < b.second;
        }
    };
    using Reads = std::map<ReadKey, std::vector<std::vector<DbValue>>, ReadKeyLess>;
    Reads m_Reads;
    // One entry of the reads forgotten, kept to hold the next one: a transaction that writes
    // between its look-ups (each write forgets them all) then allocates nothing to keep them.
    Reads::node_type m_SpareRead;
    // The spare holds the last read, not yet among the reads: it joins them when another read
    // comes before a write, so that a look-up followed by its write (an updater's) costs no
    // entry made and dropped.
    bool m_bPendingRead = false;
    void ForgetReads();
    long long m_nReadsMark = -1;
    bool m_bReadSnapshot = false;
    long long m_nSnapshotDataVersion = -1;
    // Given to the statements that write; they outlive the connection only as dead handles.
    std::shared_ptr<const std::function<void()>> m_pBeforeWrite;
    std::vector<std::unique_ptr<std::function<void()>>> m_Functions;
    // The rows changed by table (without regard to case), as SQLite tells them one by one.
    struct NoCaseLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    std::map<std::string, long long, NoCaseLess> m_TableChanges;
    // The counter of the table changed last (a map's entries stay where they are).
    std::string m_LastChangedName;
    long long* m_pLastChanged = nullptr;
    void NoteTableChange(const char* table);
    // The rows the outermost transaction inserted or updated, checked when it commits
    // (CommitRules).
    std::map<std::string, std::set<long long>> m_TransactionWrites;
    // The documents whose carried lines it deleted, by the lines' table (CommitRules).
    std::map<std::string, std::set<long long>> m_TransactionRemoved;
    std::string m_LastWrittenName;
    std::set<long long>* m_pLastWritten = nullptr;
    RuledColumns m_RuledColumns;
    void BeforeRowWrite(int op, const char* database, const char* table, long long oldRowId,
                        long long newRowId);
    void NoteTransactionWrite(const char* table, long long rowId);
    void ForgetTransactionWrites();
    // Sets SQLite's pre-update hook while the written rows are kept or a commit rule reads a
    // table, and takes it away otherwise.
    void WatchRowWrites();
    long long m_nToldChanges = 0;
    long long m_nRollbacks = 0;
    // Changes SQLite counts but does not tell the table of (a table emptied at once).
    mutable long long m_nUntoldChanges = 0;
    mutable long long m_nLastUntold = 0;
    void NoteUntoldChanges() const;
    // The connection set up on the file, still in the journal mode the file had.
    void OpenFile(const std::string& path, bool create);
    void SwitchToWal();
    static std::vector<std::string> TableNames(sqlite3* db, const std::string& path);
};

// The company connection of the process, set by whoever opens the company.
SqlConnection* AfxGetDefaultSqlConnection();
void AfxSetDefaultSqlConnection(SqlConnection* connection);
SqlSession* AfxGetDefaultSqlSession();
