/*
 * Turns the catalog's declarations into column positions for each table, from which SQLite's
 * pre-update hook learns whether a row's write can matter to the commit rules. Refresh runs as a
 * transaction begins and calls Build when the schema or the declarations moved; Build gathers
 * lower-case column names by table, then looks up their positions. During the writes, Changes and
 * RemovedDocument reach a table's entry through Find, and Changes compares old and new values with
 * Differs. Find remembers a pointer into m_Tables, so Build resets the two together.
 */
#include "tboledb/RuledColumns.h"

#include <sqlite3.h>

#include <cstring>
#include <map>
#include <set>

#include "tboledb/RecordReference.h"
#include "tboledb/SqlCatalog.h"
#include "tboledb/SqlException.h"

// The system's SQLite is built with its pre-update hook; its header declares the hook's
// functions only where the build asks for them.
extern "C" {
// Both work only while the pre-update hook runs: old values exist for an update or a deletion, new
// ones for an update or an insertion. The values belong to SQLite and are gone once the hook
// returns.
int sqlite3_preupdate_old(sqlite3*, int, sqlite3_value**);
int sqlite3_preupdate_new(sqlite3*, int, sqlite3_value**);
}

namespace {

// Folds ASCII letters only, as SQLite does when it compares names; a null name gives an empty
// string.
std::string Lower(const char* name) {
    std::string lower = name ? name : "";
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// SQLite raises this number at a schema change whichever connection makes it, so a table altered
// by another process is noticed too.
long long SchemaVersion(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA schema_version", -1, &statement, nullptr) != SQLITE_OK)
        throw SqlException(sqlite3_errmsg(db), sqlite3_errcode(db));
    const long long version =
        sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    return version;
}

// The own columns a use reads: "Table.Column" is the other row's, and "Own=Other" links.
void AddOwn(std::set<std::string>& columns, const std::string& column) {
    // An optional column left empty adds nothing, so callers pass their fields without testing
    // them first.
    if (column.empty() || column.find('.') != std::string::npos) return;
    columns.insert(Lower(column.c_str()));
}

// "DocId=Id&Line" adds docid, then line: a pair without "=" is taken whole, since substr stops at
// the end of the text. An empty text makes one pass that adds nothing.
void AddLinks(std::set<std::string>& columns, const std::string& throughColumn) {
    for (size_t from = 0; from <= throughColumn.size();) {
        const size_t amp = throughColumn.find('&', from);
        const size_t end = amp == std::string::npos ? throughColumn.size() : amp;
        const std::string pair = throughColumn.substr(from, end - from);
        AddOwn(columns, pair.substr(0, pair.find('=')));
        from = end + 1;
    }
}

}  // namespace

void RuledColumns::Refresh(sqlite3* db, const SqlCatalog& catalog) {
    // The catalog only ever adds to these lists, so a new declaration always raises their total
    // and no contents need comparing.
    const size_t declarations = catalog.GetReferences().size() + catalog.GetUniques().size() +
                                catalog.GetKinds().size() + catalog.GetCarriers().size();
    const long long version = SchemaVersion(db);
    if (version == m_nSchemaVersion && declarations == m_nDeclarations) return;
    Build(db, catalog);
    // Noted after Build returns: if it throws, the old marks stay and the next transaction builds
    // again.
    m_nSchemaVersion = version;
    m_nDeclarations = declarations;
}

void RuledColumns::Build(sqlite3* db, const SqlCatalog& catalog) {
    // m_pLast may point into m_Tables, or at m_None for a table that is about to gain an entry;
    // either would be wrong after the rebuild.
    m_Tables.clear();
    m_LastName.clear();
    m_pLast = nullptr;
    std::map<std::string, std::set<std::string>> read;
    // Tables read by a condition in SQL text: the columns it uses are not worked out, so any
    // update of their rows counts as a change.
    std::set<std::string> everyChange;
    std::map<std::string, std::string> documentIds;  // of carried lines, by their table
    for (const RecordReference& use : catalog.GetReferences()) {
        // Skipped before read[table] is touched, because an entry with no columns is enough to
        // make Reads answer true.
        if (!use.IsCheckedAtCommit()) continue;
        const std::string table = Lower(use.table.c_str());
        std::set<std::string>& columns = read[table];
        for (const std::string& column : use.columns) AddOwn(columns, column);
        AddOwn(columns, use.typeColumn);
        AddOwn(columns, use.selfColumn);
        if (!use.through.empty()) AddLinks(columns, use.throughColumn);
        if (!use.rowsWhere.empty()) everyChange.insert(table);
    }
    // A row of a kind kept by a flag leaves the kind when its flag changes (CommitRules).
    for (const RecordKind& kind : catalog.GetKinds()) {
        if (kind.typeColumn.empty()) continue;
        std::set<std::string>& columns = read[Lower(kind.table.c_str())];
        for (const std::string& column : kind.keyColumns) AddOwn(columns, column);
        AddOwn(columns, kind.typeColumn);
    }
    // A carrier and what it carries are joined by their ids and compared by the columns of the
    // rule; a condition on the lines reads them whole.
    for (const CarrierRule& rule : catalog.GetCarriers()) {
        // These references stay good while read gains more tables, as a std::map does not move its
        // elements. Two of them are the same set when the rule gives one table both parts.
        std::set<std::string>& lines = read[Lower(rule.carrierLines.c_str())];
        std::set<std::string>& carrier = read[Lower(rule.carrierHeader.c_str())];
        std::set<std::string>& carried = read[Lower(rule.carriedHeader.c_str())];
        AddOwn(lines, rule.naming);
        AddOwn(lines, rule.linesId);
        AddOwn(carrier, rule.carrierId);
        AddOwn(carried, rule.carriedId);
        for (const auto& [own, other] : rule.same) {
            AddOwn(carried, own);
            AddOwn(carrier, other);
        }
        for (const auto& [own, line] : rule.sameOnLines) {
            AddOwn(carried, own);
            AddOwn(lines, line);
        }
        for (const std::string& column : rule.kept) AddOwn(carried, column);
        if (!rule.carriedLines.empty()) {
            const std::string table = Lower(rule.carriedLines.c_str());
            std::set<std::string>& carriedLines = read[table];
            AddOwn(carriedLines, rule.carriedLinesId);
            for (const auto& [own, line] : rule.lineNaming) {
                AddOwn(carriedLines, own);
                AddOwn(read[Lower(rule.carrierLines.c_str())], line);
            }
            for (const std::string& column : rule.keptOnLines) AddOwn(carriedLines, column);
            documentIds[table] = Lower(rule.carriedLinesId.c_str());
        }
        if (!rule.linesWhere.empty()) everyChange.insert(Lower(rule.carrierLines.c_str()));
    }
    for (const UniqueRule& rule : catalog.GetUniques()) {
        std::set<std::string>& columns = read[Lower(rule.table.c_str())];
        for (const std::string& column : rule.columns) AddOwn(columns, column);
    }
    // Every table a rule reads has its entry, stored yet or not: one created later in the
    // transaction still has its rows checked.
    for (const auto& [table, columns] : read)
        m_Tables[table].everyChange = everyChange.count(table) > 0;
    // The columns of the tables the rules read, one table at a time: a company's schema holds
    // many more tables than its rules read, and this runs at the first transaction of each
    // connection.
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT cid, name FROM pragma_table_info(?1)", -1, &statement,
                           nullptr) != SQLITE_OK)
        throw SqlException(sqlite3_errmsg(db), sqlite3_errcode(db));
    for (const auto& [table, columns] : read) {
        // SQLITE_STATIC makes SQLite keep the pointer without a copy: the name is a key of read,
        // which outlives the statement.
        sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_STATIC);
        Table& entry = m_Tables[table];
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const std::string column =
                Lower(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
            // cid counts from 0, as the pre-update functions do: of a table (Id, Code, Note) whose
            // Code is read, position 1 is kept.
            if (columns.count(column)) entry.columns.push_back(sqlite3_column_int(statement, 0));
            if (const auto id = documentIds.find(table);
                id != documentIds.end() && id->second == column)
                entry.documentId = sqlite3_column_int(statement, 0);
        }
        // SQLite refuses to bind a statement that was stepped and not reset, so without this the
        // next table's name would not take.
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
}

// A table without an entry gets m_None itself, not a copy: Reads tells such a table by that
// address.
const RuledColumns::Table& RuledColumns::Find(const char* table) {
    if (!table) return m_None;
    // Compared letter for letter, which is cheap for each row; the same table in another case
    // merely takes the full search again.
    if (!m_pLast || m_LastName != table) {
        m_LastName = table;
        const auto found = m_Tables.find(Lower(table));
        m_pLast = found == m_Tables.end() ? &m_None : &found->second;
    }
    return *m_pLast;
}

// Asked only for an update that keeps its row id; SqlConnection notes a row given a new id without
// asking.
bool RuledColumns::Changes(sqlite3* db, const char* table) {
    const Table& ruled = Find(table);
    if (ruled.everyChange) return true;
    for (const int column : ruled.columns)
        if (Differs(db, column)) return true;
    return false;
}

bool RuledColumns::RemovedDocument(sqlite3* db, const char* table, long long& id) {
    const Table& ruled = Find(table);
    // Position 0 is a real column, so only a negative one means that the table has no document id.
    if (ruled.documentId < 0) return false;
    sqlite3_value* before = nullptr;
    // An id that is null or not an integer names no document; `id` is then left as the caller set
    // it.
    if (sqlite3_preupdate_old(db, ruled.documentId, &before) != SQLITE_OK || !before ||
        sqlite3_value_type(before) != SQLITE_INTEGER)
        return false;
    id = sqlite3_value_int64(before);
    return true;
}

bool RuledColumns::Differs(sqlite3* db, int column) {
    sqlite3_value* before = nullptr;
    sqlite3_value* after = nullptr;
    // A value that cannot be read counts as changed: the row is checked once too often rather than
    // missed.
    if (sqlite3_preupdate_old(db, column, &before) != SQLITE_OK ||
        sqlite3_preupdate_new(db, column, &after) != SQLITE_OK || !before || !after)
        return true;
    const int type = sqlite3_value_type(before);
    // The number 1 and the text '1' differ here, before any contents are compared.
    if (type != sqlite3_value_type(after)) return true;
    switch (type) {
        case SQLITE_NULL:
            return false;
        case SQLITE_INTEGER:
            return sqlite3_value_int64(before) != sqlite3_value_int64(after);
        case SQLITE_FLOAT:
            return sqlite3_value_double(before) != sqlite3_value_double(after);
        default: {
            const void* one = sqlite3_value_blob(before);
            const int size = sqlite3_value_bytes(before);
            const void* other = sqlite3_value_blob(after);
            // 'ab' and 'abc' differ by size alone. Two empty values are equal without memcmp,
            // since SQLite may give a null pointer for them.
            return size != sqlite3_value_bytes(after) ||
                   (size > 0 && std::memcmp(one, other, static_cast<size_t>(size)) != 0);
        }
    }
}
