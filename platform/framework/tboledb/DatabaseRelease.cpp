/*
 * Compares a database with the records, scripts and release numbers of the given modules, and
 * writes what is missing in one transaction. Run first takes a path that only compares:
 * CurrentResults looks at the mark table, the stored columns and the recorded releases, and gives
 * up at the first difference. The writing path then goes in a fixed order: mark table, record
 * tables, module scripts with their marks, stored uses, commit. RestoreIndexes is a separate entry
 * that replays index statements without reading or changing the marks.
 */
#include "tboledb/DatabaseRelease.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string_view>

#include "tbgeneric/DataDate.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlException.h"
#include "tboledb/SqlRowView.h"
#include "tboledb/SqlScripts.h"
#include "tboledb/SqlStatement.h"
#include "tboledb/SqlText.h"
#include "tboledb/SqlTransaction.h"
#include "tboledb/StoredRecordUses.h"

namespace {
// Writes a value as SQL text, because a DEFAULT clause takes no bound parameter. Quotes are
// doubled, so O'Neil becomes 'O''Neil'.
std::string Literal(const DbValue& value) {
    if (const auto* i = std::get_if<long long>(&value)) return std::to_string(*i);
    // Seventeen significant digits are enough for a double to read back as the same value.
    if (const auto* d = std::get_if<double>(&value)) return cwsprintf("%.17g", *d);
    std::string out = "'";
    for (char c : std::get<std::string>(value)) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

// A column a record stores, named as the record names it.
struct ReleaseColumn {
    // Both fields are views that own nothing, so the strings behind them must outlive the entry.
    std::string_view table;
    std::string_view column;
};

// Orders by table, then by column, ignoring case. The sort and the search in HasEveryColumn must
// share this order, or the binary search would miss entries.
bool ReleaseColumnBefore(const ReleaseColumn& a, const ReleaseColumn& b) {
    if (const int table = CompareNoCase(a.table, b.table)) return table < 0;
    return CompareNoCase(a.column, b.column) < 0;
}

const char* SqlType(WORD dataType) {
    switch (dataType) {
        case DataType::String:
        case DataType::Date: return "TEXT";
        case DataType::Double:
        case DataType::Money:
        case DataType::Quantity:
        case DataType::Percent: return "REAL";
        // Any type not named above is stored as an integer, so a new type kept as text or as a
        // real needs its own case here.
        default: return "INTEGER";
    }
}
}  // namespace

// Builds the definition shared by CREATE TABLE and ADD COLUMN. A string column with an empty
// default gets, after its name, TEXT NOT NULL DEFAULT '' COLLATE NOCASE. The default is required:
// SQLite refuses to add a NOT NULL column without a non-null one, and rows already stored take
// that value.
std::string DatabaseRelease::ColumnDefinition(const SqlRecord::Column& column, const DbValue& defaultValue) {
    const WORD type = column.obj->GetDataType();
    std::string sql = QuoteSqlName(column.name) + " " + SqlType(type) + " NOT NULL DEFAULT " + Literal(defaultValue);
    // Dates are TEXT too but keep the ordinary collation; the test is on the data type, not on the
    // SQL type.
    if (type == DataType::String) sql += " COLLATE NOCASE";
    return sql;
}

// Only adds: a column already stored keeps its type and default even if the record now declares
// others, and a column the record no longer has stays in the table.
void DatabaseRelease::EnsureTable(const SqlRecord& record) {
    std::set<std::string> existing;
    for (const auto& row : m_Connection.Query("SELECT name FROM pragma_table_info(?)", {record.GetTableName()}))
        existing.insert(ToUpper(std::get<std::string>(row.front())));
    const auto& columns = record.GetColumns();
    // Runs parallel to the columns: the same index gives a column and its default, so local
    // columns are skipped by index and not removed from the list.
    const auto& defaults = record.GetDefaults();
    const std::string table = QuoteSqlName(record.GetTableName());
    if (existing.empty()) {
        std::string sql;
        for (size_t i = 0; i < columns.size(); ++i)
            if (!columns[i].local) sql += (sql.empty() ? "" : ",\n  ") + ColumnDefinition(columns[i], defaults[i]);
        m_Connection.ExecuteScript("CREATE TABLE " + table + " (\n  " + sql + "\n)");
        return;
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].local || existing.count(ToUpper(columns[i].name))) continue;
        m_Connection.ExecuteScript("ALTER TABLE " + table + " ADD COLUMN " + ColumnDefinition(columns[i], defaults[i]));
    }
}

// The key columns ignore case, so a module recorded under another casing is found by GetStored and
// updated by the upsert in BringUp instead of getting a second row.
void DatabaseRelease::EnsureMarkTable() {
    m_Connection.ExecuteScript(
        "CREATE TABLE IF NOT EXISTS \"TB_DBMark\" ("
        "\"Application\" TEXT NOT NULL DEFAULT '' COLLATE NOCASE, "
        "\"AddOnModule\" TEXT NOT NULL DEFAULT '' COLLATE NOCASE, "
        "\"DBRelease\" INTEGER NOT NULL DEFAULT 0, "
        "\"Revision\" INTEGER NOT NULL DEFAULT 0, "
        "\"UpgradeDate\" TEXT NOT NULL DEFAULT '1799-12-31 00:00:00', "
        "PRIMARY KEY (\"Application\", \"AddOnModule\"))");
}

std::pair<int, int> DatabaseRelease::GetStored(const std::string& application, const std::string& module) {
    const auto rows = m_Connection.Query(
        "SELECT \"DBRelease\", \"Revision\" FROM \"TB_DBMark\" WHERE \"Application\" = ? AND \"AddOnModule\" = ?",
        {application, module});
    // -1 is below a release of 0, so a module at release 0 that was never recorded still differs
    // from its mark and gets one.
    if (rows.empty()) return {-1, -1};
    return {static_cast<int>(std::get<long long>(rows[0][0])), static_cast<int>(std::get<long long>(rows[0][1]))};
}

// Runs a module's scripts and records its mark, unless the mark is already level. With release 3
// and revision 5, a mark of 3 and 5 or 3 and 6 returns at once, 3 and 4 or 2 and 9 runs the
// scripts, and 4 with any revision throws. Needs the mark table, and the tables the scripts refer
// to, to exist.
DatabaseRelease::Result DatabaseRelease::BringUp(const Module& m) {
    const std::string application = m.library.GetApplicationName();
    const std::string module = m.library.GetObjectName(CTBNamespace::MODULE);
    const SqlScripts::LibraryScripts* scripts = SqlScripts::For(m.library.ToString());
    const int revision = scripts ? scripts->revision : 0;
    const auto [storedRelease, storedRevision] = GetStored(application, module);
    if (storedRelease > m.release)
        throw SqlException(cwsprintf("the database holds release %d of %s.%s, newer than this program's %d",
                                     storedRelease, application.c_str(), module.c_str(), m.release));
    Result result{application, module, m.release, revision, false};
    if (storedRelease == m.release && storedRevision >= revision) return result;
    // The whole list runs, not just what was added since the stored revision, so each script must
    // bear running again on a database that already has its objects.
    if (scripts)
        for (const auto& s : scripts->scripts) {
            try {
                m_Connection.ExecuteScript(s.text);
            } catch (const SqlException& e) {
                // Rethrown with the module and script named, keeping the original error code for
                // callers that test it.
                throw SqlException(application + "." + module + " script " + s.name + ": " + e.m_strError, e.GetCode());
            }
        }
    // Written after the scripts: a script that throws leaves this line unreached, so the module is
    // not marked as upgraded.
    m_Connection.Execute(
        "INSERT INTO \"TB_DBMark\" (\"Application\", \"AddOnModule\", \"DBRelease\", \"Revision\", \"UpgradeDate\") "
        "VALUES (?, ?, ?, ?, ?) ON CONFLICT (\"Application\", \"AddOnModule\") DO UPDATE SET "
        "\"DBRelease\" = excluded.\"DBRelease\", \"Revision\" = excluded.\"Revision\", "
        "\"UpgradeDate\" = excluded.\"UpgradeDate\"",
        {application, module, static_cast<long long>(m.release), static_cast<long long>(revision),
         std::get<std::string>(DataDate::Now().GetDbValue())});
    result.upgraded = true;
    return result;
}

// Creates a fresh record for each table; the caller owns them. A class found both in the catalog
// and in a module's list appears twice, which EnsureTable tolerates because the second pass finds
// the columns present.
std::vector<std::unique_ptr<SqlRecord>> DatabaseRelease::Tables(
    const std::vector<Module>& modules) const {
    std::vector<std::unique_ptr<SqlRecord>> tables;
    const auto add = [&](const CRuntimeClass* cls) {
        std::unique_ptr<CObject> object(cls->CreateObject());
        // Ownership moves to the list only when the object is a record; otherwise the unique_ptr
        // destroys it on return.
        if (auto* record = dynamic_cast<SqlRecord*>(object.get())) {
            object.release();
            tables.emplace_back(record);
        }
    };
    for (const auto& entry : m_Connection.GetCatalog().GetEntries())
        if (entry.kind == SqlCatalog::TABLE) add(entry.recordClass);
    for (const Module& m : modules)
        if (const SqlScripts::LibraryScripts* owned = SqlScripts::For(m.library.ToString()))
            for (const CRuntimeClass* cls : owned->tables) add(cls);
    return tables;
}

bool DatabaseRelease::HasEveryColumn(const std::vector<std::unique_ptr<SqlRecord>>& tables) {
    // Asked at every start of every command: the schema's columns are walked once, against the
    // records' columns sorted by table and name, as SQLite compares names. No record is stored
    // in a virtual table, whose columns its module, maybe not loaded here, would have to give.
    std::vector<ReleaseColumn> wanted;
    for (const auto& table : tables)
        for (const auto& column : table->GetColumns())
            if (!column.local) wanted.push_back({table->GetTableName(), column.name});
    std::sort(wanted.begin(), wanted.end(), ReleaseColumnBefore);
    // Parallel to the sorted list: one flag per wanted column, set when the schema walk meets it.
    std::vector<bool> stored(wanted.size(), false);
    DbValue table;
    DbValue column;
    m_Connection
        .Prepare(
            "SELECT m.name, p.name FROM sqlite_master AS m, pragma_table_info(m.name) AS p "
            "WHERE m.type = 'table' AND m.sql NOT LIKE 'CREATE VIRTUAL TABLE%'")
        ->ForEachRow({}, [&](const SqlRowView& row) {
            row.ReadValue(0, table);
            row.ReadValue(1, column);
            const ReleaseColumn found{std::get<std::string>(table), std::get<std::string>(column)};
            // A range and not a single entry, because two records may store in the same table and
            // want the same column; each of their flags must be set.
            const auto [first, last] =
                std::equal_range(wanted.begin(), wanted.end(), found, ReleaseColumnBefore);
            for (auto it = first; it != last; ++it) stored[it - wanted.begin()] = true;
            return true;
        });
    return std::find(stored.begin(), stored.end(), false) == stored.end();
}

// Asks the same questions as the writing path without changing anything. A stored revision above
// the program's is accepted, a differing release is not; a newer stored release therefore reaches
// BringUp, which throws.
std::optional<std::vector<DatabaseRelease::Result>> DatabaseRelease::CurrentResults(
    const std::vector<Module>& modules) {
    // Tested first because GetStored reads this table and would fail on a database that has none.
    if (m_Connection.Query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'TB_DBMark'").empty())
        return std::nullopt;
    if (!HasEveryColumn(Tables(modules))) return std::nullopt;
    std::vector<Result> results;
    for (const Module& m : modules) {
        const std::string application = m.library.GetApplicationName();
        const std::string module = m.library.GetObjectName(CTBNamespace::MODULE);
        const SqlScripts::LibraryScripts* scripts = SqlScripts::For(m.library.ToString());
        const int revision = scripts ? scripts->revision : 0;
        const auto [storedRelease, storedRevision] = GetStored(application, module);
        if (storedRelease != m.release || storedRevision < revision) return std::nullopt;
        results.push_back({application, module, m.release, revision, false});
    }
    return results;
}

std::vector<DatabaseRelease::Result> DatabaseRelease::Run(const std::vector<Module>& modules) {
    // Both checks run before the transaction opens, so a database that is level takes no write
    // lock. If the modules are level but the uses are not, the tables and scripts are skipped and
    // just the uses are stored.
    StoredRecordUses uses(m_Connection);
    auto current = CurrentResults(modules);
    if (current && uses.IsCurrent()) {
        uses.DeclareLeftOut();
        return std::move(*current);
    }
    SqlTransaction transaction(m_Connection);
    if (!transaction.IsOpen()) throw SqlException("cannot start a transaction on " + m_Connection.GetPath());
    std::vector<Result> results;
    if (current) {
        results = std::move(*current);
    } else {
        EnsureMarkTable();
        // Tables come before scripts, since a script may create indexes on them or fill them.
        for (const auto& table : Tables(modules)) EnsureTable(*table);
        for (const Module& m : modules) results.push_back(BringUp(m));
    }
    uses.Store();
    transaction.Commit();
    // Follows the commit, so it is not reached when the transaction fails.
    uses.DeclareLeftOut();
    return results;
}

// Replays the index statements of the modules' scripts. A unique index cannot be built over
// duplicate rows entered while it was absent; that error names the script and leaves before the
// commit.
int DatabaseRelease::RestoreIndexes(const std::vector<Module>& modules) {
    const auto indexCount = [this] {
        return std::get<long long>(
            m_Connection.Query("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index'").at(0).at(0));
    };
    SqlTransaction transaction(m_Connection);
    if (!transaction.IsOpen()) throw SqlException("cannot start a transaction on " + m_Connection.GetPath());
    const long long before = indexCount();
    for (const Module& m : modules) {
        const SqlScripts::LibraryScripts* scripts = SqlScripts::For(m.library.ToString());
        if (!scripts) continue;
        for (const auto& script : scripts->scripts)
            for (const std::string& statement : SqlConnection::SplitStatements(script.text)) {
                // The longer of the two openings has 33 characters, so 40 are enough to compare.
                // They must match with single spaces; other statements, such as inserts, are
                // passed over so that no data is written again.
                const std::string head = ToUpper(statement.substr(0, 40));
                if (head.rfind("CREATE INDEX IF NOT EXISTS", 0) != 0 &&
                    head.rfind("CREATE UNIQUE INDEX IF NOT EXISTS", 0) != 0)
                    continue;
                try {
                    m_Connection.ExecuteScript(statement);
                } catch (const SqlException& e) {
                    throw SqlException(m.library.GetApplicationName() + "." +
                                           m.library.GetObjectName(CTBNamespace::MODULE) + " script " +
                                           script.name + ": " + e.m_strError,
                                       e.GetCode());
                }
            }
    }
    // The statements do nothing for an index that exists, so the growth of the count is the number
    // restored: 40 before and 42 after gives 2.
    const long long restored = indexCount() - before;
    transaction.Commit();
    return static_cast<int>(restored);
}
