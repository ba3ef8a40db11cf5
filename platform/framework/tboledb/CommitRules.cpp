#include "tboledb/CommitRules.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tbgeneric/DataDate.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/RecordReference.h"
#include "tboledb/RecordUsers.h"
#include "tboledb/ReferenceSql.h"
#include "tboledb/SqlCatalog.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlException.h"
#include "tboledb/SqlStatement.h"
#include "tboledb/SqlText.h"

namespace {

using Row = std::vector<DbValue>;

// SQLite takes at most 999 bound values in a statement on older builds.
constexpr size_t kRowsPerRead = 500;

bool IsEmptyValue(const DbValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return text->empty() || *text == DataDate::EmptyStored;
    if (const auto* number = std::get_if<long long>(&value)) return *number == 0;
    return std::get<double>(value) == 0.0;
}

std::string ValueText(const DbValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<long long>(&value)) return std::to_string(*number);
    std::string text = std::to_string(std::get<double>(value));
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

const RecordKind* KindNamed(const SqlCatalog& catalog, const std::string& name) {
    for (const RecordKind& kind : catalog.GetKinds())
        if (kind.kind == name) return &kind;
    return nullptr;
}

// The columns a table's rules read, each once, in the order first met.
class ColumnList {
public:
    size_t Add(const std::string& column) {
        for (size_t i = 0; i < m_Names.size(); ++i)
            if (EqualNoCase(m_Names[i], column)) return i;
        m_Names.push_back(column);
        return m_Names.size() - 1;
    }
    const std::vector<std::string>& Names() const { return m_Names; }

private:
    std::vector<std::string> m_Names;
};

// The rows of `table` among `rowIds` that still exist (a savepoint rolled back may have taken
// some away) and meet `condition` (SQL, or empty), with `columns` in order: `from` is the table
// or its join, and the columns are SQL as they stand.
std::vector<Row> ReadRows(SqlConnection& connection, const std::string& table,
                          const std::string& from, const std::string& condition,
                          const std::vector<std::string>& columns,
                          const std::set<long long>& rowIds) {
    std::string select;
    for (const std::string& column : columns) select += (select.empty() ? "" : ", ") + column;
    std::vector<Row> rows;
    std::vector<DbValue> params;
    const auto read = [&] {
        if (params.empty()) return;
        std::string marks(params.size() * 2 - 1, '?');
        for (size_t i = 1; i < marks.size(); i += 2) marks[i] = ',';
        for (Row& row : connection.Query("SELECT " + select + " FROM " + from + " WHERE " +
                                             (condition.empty() ? "" : condition + " AND ") +
                                             QuoteSqlName(table) + ".rowid IN (" + marks + ")",
                                         params))
            rows.push_back(std::move(row));
        params.clear();
    };
    for (const long long rowId : rowIds) {
        params.emplace_back(rowId);
        if (params.size() == kRowsPerRead) read();
    }
    read();
    return rows;
}

struct NamedKey {
    const RecordReference* use;
    const RecordKind* kind;
    Row key;
};

// The record `use` names in `row` (its columns at `at`), or none.
bool Names(const RecordReference& use, const std::vector<size_t>& at, size_t typeAt, size_t selfAt,
           const Row& row, Row& key) {
    if (!use.typeColumn.empty() && (row[typeAt] == use.type) == use.otherTypes) return false;
    key.clear();
    for (const size_t column : at) {
        if (IsEmptyValue(row[column])) return false;
        key.push_back(row[column]);
    }
    return use.selfColumn.empty() || row[selfAt] != key.front();
}

std::string KeyText(const Row& key) {
    std::string text;
    for (const DbValue& part : key) text += (text.empty() ? "" : " ") + ValueText(part);
    return text;
}

// The rule's text with its values in place of the "%s".
std::string RuleText(const UniqueRule& rule, const Row& values) {
    std::string text = rule.what;
    size_t from = 0;
    for (const DbValue& value : values) {
        const size_t mark = text.find("%s", from);
        if (mark == std::string::npos) break;
        const std::string shown = ValueText(value);
        text.replace(mark, 2, shown);
        from = mark + shown.size();
    }
    return text;
}

bool IsShared(SqlConnection& connection, const UniqueRule& rule, const Row& values) {
    std::string where;
    for (size_t i = 0; i < rule.columns.size(); ++i)
        where += (i ? " AND " : "") + QuoteSqlName(rule.columns[i]) + " = ?";
    const auto rows = connection.Query(
        "SELECT COUNT(*) FROM " + QuoteSqlName(rule.table) + " WHERE " + where, values);
    return !rows.empty() && std::get<long long>(rows.front().front()) > 1;
}

// The rules declared on one table that its written rows must hold, gathered by the rows they
// read (the table alone, or joined to the rows some uses are read through).
class TableRules {
public:
    TableRules(const SqlCatalog& catalog, const std::string& table) : m_Table(table) {
        // Rows that follow a record are its own data, some for no record of the kind (an item's
        // fiscal data for every storage, "-"): they go with the record, and name nothing to keep.
        for (const RecordReference& use : catalog.GetReferences()) {
            if (!use.IsCheckedAtCommit() || !EqualNoCase(use.table, table)) continue;
            const RecordKind* kind = KindNamed(catalog, use.kind);
            if (!kind || kind->keyColumns.size() != use.columns.size() ||
                !catalog.Find(kind->table) || (!use.through.empty() && !catalog.Find(use.through)))
                continue;
            Source& source = SourceOf(ReferenceSql::Rows(use), ReferenceSql::Condition(use));
            Use entry{&use, kind, {}, 0, 0};
            for (const std::string& column : use.columns)
                entry.at.push_back(source.columns.Add(ReferenceSql::Column(use, column)));
            if (!use.typeColumn.empty())
                entry.typeAt = source.columns.Add(ReferenceSql::Column(use, use.typeColumn));
            if (!use.selfColumn.empty())
                entry.selfAt = source.columns.Add(ReferenceSql::Column(use, use.selfColumn));
            source.uses.push_back(std::move(entry));
        }
        for (const UniqueRule& rule : catalog.GetUniques()) {
            if (!EqualNoCase(rule.table, table)) continue;
            Source& source = SourceOf(QuoteSqlName(table), "");
            Unique entry{&rule, {}};
            for (const std::string& column : rule.columns)
                entry.at.push_back(source.columns.Add(QuoteSqlName(column)));
            source.uniques.push_back(std::move(entry));
        }
    }
    bool IsEmpty() const { return m_Sources.empty(); }

    std::string Broken(SqlConnection& connection, const std::set<long long>& rowIds) const {
        std::vector<NamedKey> named;
        std::vector<std::pair<const UniqueRule*, Row>> unique;
        Row key;
        for (const Source& source : m_Sources)
            for (const Row& row : ReadRows(connection, m_Table, source.from, source.condition,
                                           source.columns.Names(), rowIds)) {
                for (const Use& use : source.uses)
                    if (Names(*use.use, use.at, use.typeAt, use.selfAt, row, key))
                        named.push_back({use.use, use.kind, key});
                for (const Unique& rule : source.uniques) {
                    Row values;
                    for (const size_t column : rule.at) values.push_back(row[column]);
                    if (std::none_of(values.begin(), values.end(), IsEmptyValue))
                        unique.emplace_back(rule.rule, std::move(values));
                }
            }
        std::set<std::pair<std::string, Row>> asked;
        for (const NamedKey& name : named) {
            if (!asked.insert({name.kind->kind, name.key}).second) continue;
            if (!ReferenceSql::IsStored(connection, *name.kind, name.key)) return Missing(name);
        }
        std::set<std::pair<const UniqueRule*, Row>> shared;
        for (const auto& [rule, values] : unique) {
            if (!shared.insert({rule, values}).second) continue;
            if (IsShared(connection, *rule, values)) return RuleText(*rule, values);
        }
        return "";
    }

private:
    struct Use {
        const RecordReference* use;
        const RecordKind* kind;
        std::vector<size_t> at;
        size_t typeAt;
        size_t selfAt;
    };
    struct Unique {
        const UniqueRule* rule;
        std::vector<size_t> at;
    };
    struct Source {
        std::string from;
        std::string condition;
        ColumnList columns;
        std::vector<Use> uses;
        std::vector<Unique> uniques;
    };

    Source& SourceOf(const std::string& from, const std::string& condition) {
        for (Source& source : m_Sources)
            if (source.from == from && source.condition == condition) return source;
        m_Sources.push_back({from, condition, {}, {}, {}});
        return m_Sources.back();
    }

    // Says the code, what holds it and where the record should be, so that the user knows
    // what to enter first.
    static std::string Missing(const NamedKey& name) {
        const RecordKind& kind = *name.kind;
        const std::string filter =
            kind.typeColumn.empty() ? "" : " with " + kind.typeColumn + " " + ValueText(kind.type);
        return kind.kind + " " + KeyText(name.key) + ", named by " + name.use->what +
               ", does not exist: no row of \"" + kind.table + "\"" + filter +
               " holds it (enter it first)";
    }

    std::string m_Table;
    std::vector<Source> m_Sources;
};

// Whether rows of `table` whose type is `type` are records of another kind stored there (a
// supplier among the customers): such a row takes no record out of `kind`.
bool OfSiblingKind(const SqlCatalog& catalog, const RecordKind& kind, const DbValue& type) {
    return std::any_of(catalog.GetKinds().begin(), catalog.GetKinds().end(),
                       [&](const RecordKind& other) {
                           return &other != &kind && EqualNoCase(other.table, kind.table) &&
                                  other.typeColumn == kind.typeColumn && other.type == type &&
                                  other.keyColumns == kind.keyColumns;
                       });
}

// A written row of the table of a kind its rows belong to by a flag (a container's "Vuoto
// Vendite") that no longer holds the kind's value takes its record out of the kind, as a
// deletion would: refused while stored rows still name it, with the deletion's reason. Asked at
// the commit, so that a row naming the record written by another process before the flag's
// write is counted too.
std::string LeftKind(SqlConnection& connection, const std::string& table,
                     const std::set<long long>& rowIds) {
    const SqlCatalog& catalog = connection.GetCatalog();
    for (const RecordKind& kind : catalog.GetKinds()) {
        if (kind.typeColumn.empty() || !EqualNoCase(kind.table, table)) continue;
        std::vector<std::string> columns;
        for (const std::string& column : kind.keyColumns) columns.push_back(QuoteSqlName(column));
        columns.push_back(QuoteSqlName(kind.typeColumn));
        for (const Row& row :
             ReadRows(connection, table, QuoteSqlName(table), "", columns, rowIds)) {
            if (row.back() == kind.type || OfSiblingKind(catalog, kind, row.back())) continue;
            const Row key(row.begin(), row.end() - 1);
            if (std::any_of(key.begin(), key.end(), IsEmptyValue)) continue;
            // Another row of the table may hold the record of the kind still.
            if (ReferenceSql::IsStored(connection, kind, key)) continue;
            const std::string uses = RecordUsers::Naming(connection, kind, key);
            if (!uses.empty()) return RecordUsers::Refusal(kind.kind + " " + KeyText(key), uses);
        }
    }
    return "";
}

// The join of a carrier's lines with the carrier ("c") and the carried document ("d").
std::string CarrierJoin(const CarrierRule& rule) {
    return QuoteSqlName(rule.carrierLines) + " l JOIN " + QuoteSqlName(rule.carrierHeader) +
           " c ON c." + QuoteSqlName(rule.carrierId) + " = l." + QuoteSqlName(rule.linesId) +
           " JOIN " + QuoteSqlName(rule.carriedHeader) + " d ON d." + QuoteSqlName(rule.carriedId) +
           " = l." + QuoteSqlName(rule.naming);
}

// The rows of the carrier's join that `condition` selects among the rows written of its three
// tables, each with `columns`.
std::vector<Row> CarriedRows(SqlConnection& connection, const CarrierRule& rule,
                             const CommitRules::Written& written, const std::string& condition,
                             const std::vector<std::string>& columns) {
    std::string where = condition;
    if (!rule.linesWhere.empty())
        where = "(" + rule.linesWhere + ")" + (where.empty() ? "" : " AND (" + where + ")");
    std::vector<Row> rows;
    for (const auto& [table, alias] :
         {std::pair{rule.carrierLines, "l"}, std::pair{rule.carrierHeader, "c"},
          std::pair{rule.carriedHeader, "d"}}) {
        const auto rowIds = written.find(table);
        if (rowIds == written.end() || rowIds->second.empty()) continue;
        for (Row& row :
             ReadRows(connection, alias, CarrierJoin(rule), where, columns, rowIds->second))
            rows.push_back(std::move(row));
    }
    return rows;
}

std::string CarriedBy(const CarrierRule& rule, const DbValue& carried, const DbValue& carrier) {
    return rule.carriedWhat + " " + ValueText(carried) + " is carried by " + rule.carrierWhat +
           " " + ValueText(carrier);
}

// A carrier and the document it carries that no longer hold the same value of a pair of
// `rule.same` or `rule.sameOnLines`, among the rows written of the three tables: the refusal
// names both and the column; empty when all agree.
std::string CarrierDiffers(SqlConnection& connection, const CarrierRule& rule,
                           const CommitRules::Written& written) {
    std::vector<std::pair<std::string, std::string>> pairs;  // as SQL: carried, other
    std::vector<std::string> names;
    for (const auto& [carried, carrier] : rule.same) {
        pairs.emplace_back("d." + QuoteSqlName(carried), "c." + QuoteSqlName(carrier));
        names.push_back(carried);
    }
    for (const auto& [carried, line] : rule.sameOnLines) {
        pairs.emplace_back("d." + QuoteSqlName(carried), "l." + QuoteSqlName(line));
        names.push_back(carried);
    }
    if (pairs.empty()) return "";
    std::string differ;
    std::vector<std::string> columns = {"d." + QuoteSqlName(rule.carriedNumber),
                                        "c." + QuoteSqlName(rule.carrierNumber)};
    // A side that names no value yet has none to keep, and a line naming its own document
    // carries nothing.
    for (const auto& [d, c] : pairs) {
        differ += std::string(differ.empty() ? "" : " OR ") + "(" + d + " IS NOT " + c +
                  " AND COALESCE(" + d + ", '') <> '' AND COALESCE(" + c + ", '') <> '')";
        columns.push_back(d);
        columns.push_back(c);
    }
    if (EqualNoCase(rule.carriedHeader, rule.carrierHeader))
        differ = "(" + differ + ") AND d." + QuoteSqlName(rule.carriedId) + " <> c." +
                 QuoteSqlName(rule.carrierId);
    for (const Row& row : CarriedRows(connection, rule, written, differ, columns)) {
        for (size_t i = 0; i < pairs.size(); ++i) {
            const DbValue& carried = row[2 + 2 * i];
            const DbValue& carrier = row[3 + 2 * i];
            if (carried == carrier || IsEmptyValue(carried) || IsEmptyValue(carrier)) continue;
            return CarriedBy(rule, row[0], row[1]) + ": its " + names[i] + " (" +
                   ValueText(carried) + ") must stay that of " + rule.carrierWhat + " " +
                   ValueText(row[1]) + " (" + ValueText(carrier) + ")";
        }
    }
    return "";
}

// The rows of `table` whose `idColumn` holds one of `ids` as the company stored them before
// this transaction, by id: `columns` after the id. Read by a connection of its own, which sees
// what was committed; the write lock this transaction holds keeps it so until the commit.
// The rows of `table` whose `idColumn` holds one of `ids` as the company stored them before
// this transaction, each with its id first and `columns` after it. Read by a connection of its
// own, which sees what was committed; the write lock this transaction holds keeps it so until
// the commit.
std::vector<Row> CommittedRows(const std::string& path, const std::string& table,
                               const std::string& idColumn, const std::vector<std::string>& columns,
                               const std::set<DbValue>& ids) {
    std::vector<Row> rows;
    // A company in memory has no other connection to read it: nothing of it was committed
    // before this process wrote it.
    if (path.empty() || path == ":memory:" || ids.empty()) return rows;
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> owned(db, sqlite3_close_v2);
    if (opened != SQLITE_OK)
        throw SqlException("cannot read database " + path + ": " +
                               (db ? sqlite3_errmsg(db) : sqlite3_errstr(opened)),
                           opened);
    sqlite3_busy_timeout(db, 10000);
    std::string select = QuoteSqlName(idColumn);
    for (const std::string& column : columns) select += ", " + QuoteSqlName(column);
    SqlStatement statement(db, "SELECT " + select + " FROM " + QuoteSqlName(table) + " WHERE " +
                                   QuoteSqlName(idColumn) + " = ?");
    for (const DbValue& id : ids)
        for (Row& row : statement.Run({id})) rows.push_back(std::move(row));
    return rows;
}

// The same, one row by id: `columns` after the id.
std::map<DbValue, Row> Committed(const std::string& path, const std::string& table,
                                 const std::string& idColumn,
                                 const std::vector<std::string>& columns,
                                 const std::set<DbValue>& ids) {
    std::map<DbValue, Row> rows;
    for (Row& row : CommittedRows(path, table, idColumn, columns, ids))
        rows[row.front()] = Row(row.begin() + 1, row.end());
    return rows;
}

// A carried document whose column of `rule.kept` no longer holds what it held before the
// transaction, while a line carries it: the refusal names both and the column.
std::string CarriedMoved(SqlConnection& connection, const CarrierRule& rule,
                         const CommitRules::Written& written) {
    if (rule.kept.empty()) return "";
    std::vector<std::string> columns = {"d." + QuoteSqlName(rule.carriedId),
                                        "d." + QuoteSqlName(rule.carriedNumber),
                                        "c." + QuoteSqlName(rule.carrierNumber)};
    for (const std::string& column : rule.kept) columns.push_back("d." + QuoteSqlName(column));
    const std::vector<Row> carried = CarriedRows(connection, rule, written, "", columns);
    std::set<DbValue> ids;
    for (const Row& row : carried) ids.insert(row.front());
    const std::map<DbValue, Row> before =
        Committed(connection.GetPath(), rule.carriedHeader, rule.carriedId, rule.kept, ids);
    for (const Row& row : carried) {
        const auto was = before.find(row.front());
        if (was == before.end()) continue;  // carried since it was made
        for (size_t i = 0; i < rule.kept.size(); ++i) {
            const DbValue& now = row[3 + i];
            if (now == was->second[i]) continue;
            return CarriedBy(rule, row[1], row[2]) + ": its " + rule.kept[i] + " (" +
                   ValueText(now) + ") must stay what it was (" + ValueText(was->second[i]) + ")";
        }
    }
    return "";
}

// The carried documents whose lines, or lines carrying them, the transaction wrote or deleted.
std::set<DbValue> LinesTouched(SqlConnection& connection, const CarrierRule& rule,
                               const CommitRules::Written& written,
                               const CommitRules::Removed& removed) {
    std::set<DbValue> ids;
    const auto add = [&ids](const DbValue& id) {
        if (!IsEmptyValue(id)) ids.insert(id);
    };
    if (const auto lines = written.find(rule.carriedLines); lines != written.end())
        for (const Row& row :
             ReadRows(connection, rule.carriedLines, QuoteSqlName(rule.carriedLines), "",
                      {QuoteSqlName(rule.carriedLinesId)}, lines->second))
            add(row.front());
    if (const auto lines = written.find(rule.carrierLines); lines != written.end()) {
        const std::string where =
            rule.linesWhere.empty() ? std::string() : "(" + rule.linesWhere + ")";
        for (const Row& row : ReadRows(connection, "l", QuoteSqlName(rule.carrierLines) + " l",
                                       where, {"l." + QuoteSqlName(rule.naming)}, lines->second))
            add(row.front());
    }
    if (const auto gone = removed.find(rule.carriedLines); gone != removed.end())
        for (const long long id : gone->second) add(DbValue(id));
    return ids;
}

// The lines of the carried document `id` that carrying lines name, each with the carrier's and
// the carried document's numbers, the naming values, and (when the named line is stored) its
// row id, number and columns of `rule.keptOnLines`.
std::vector<Row> NamedLines(SqlConnection& connection, const CarrierRule& rule, const DbValue& id) {
    std::string select =
        "c." + QuoteSqlName(rule.carrierNumber) + ", d." + QuoteSqlName(rule.carriedNumber);
    std::string on = "x." + QuoteSqlName(rule.carriedLinesId) + " = l." + QuoteSqlName(rule.naming);
    std::string named;
    for (const auto& [carried, carrying] : rule.lineNaming) {
        select += ", l." + QuoteSqlName(carrying);
        on += " AND x." + QuoteSqlName(carried) + " = l." + QuoteSqlName(carrying);
        // A line naming the document alone (a note of crates an invoice collects) names no
        // line of it.
        named += " AND COALESCE(l." + QuoteSqlName(carrying) + ", 0) <> 0";
    }
    select += ", x.rowid, x." + QuoteSqlName(rule.carriedLineNumber);
    for (const std::string& column : rule.keptOnLines) select += ", x." + QuoteSqlName(column);
    std::string where = "l." + QuoteSqlName(rule.naming) + " = ?" + named;
    if (!rule.linesWhere.empty()) where += " AND (" + rule.linesWhere + ")";
    // A line naming its own document carries nothing.
    if (EqualNoCase(rule.carriedHeader, rule.carrierHeader))
        where += " AND d." + QuoteSqlName(rule.carriedId) + " <> c." + QuoteSqlName(rule.carrierId);
    return connection.Query("SELECT " + select + " FROM " + CarrierJoin(rule) + " LEFT JOIN " +
                                QuoteSqlName(rule.carriedLines) + " x ON " + on + " WHERE " + where,
                            {id});
}

// A carried line that is gone, or whose column of `rule.keptOnLines` no longer holds what it
// held before the transaction, while a line of a carrier names it: the refusal names both
// documents, the line and the column.
std::string CarriedLineChanged(SqlConnection& connection, const CarrierRule& rule,
                               const CommitRules::Written& written,
                               const CommitRules::Removed& removed) {
    if (rule.carriedLines.empty() || rule.lineNaming.empty()) return "";
    const size_t naming = rule.lineNaming.size();
    std::vector<std::string> columns = {rule.carriedLineNumber};
    for (const auto& [carried, carrying] : rule.lineNaming) columns.push_back(carried);
    for (const std::string& column : rule.keptOnLines) columns.push_back(column);
    for (const DbValue& id : LinesTouched(connection, rule, written, removed)) {
        const std::vector<Row> named = NamedLines(connection, rule, id);
        if (named.empty()) continue;
        const std::vector<Row> before = CommittedRows(connection.GetPath(), rule.carriedLines,
                                                      rule.carriedLinesId, columns, {id});
        for (const Row& row : named) {
            const Row key(row.begin() + 2, row.begin() + 2 + static_cast<long>(naming));
            const Row* was = nullptr;
            for (const Row& old : before)
                if (Row(old.begin() + 2, old.begin() + 2 + static_cast<long>(naming)) == key)
                    was = &old;
            const std::string line = "its line " + ValueText(was ? (*was)[1] : row[2 + naming + 1]);
            if (IsEmptyValue(row[2 + naming])) {
                const std::string shown = was ? ValueText((*was)[1]) : ValueText(key.front());
                return CarriedBy(rule, row[1], row[0]) + ": its line " + shown + " cannot go";
            }
            if (!was) continue;  // carried since it was made
            for (size_t i = 0; i < rule.keptOnLines.size(); ++i) {
                const DbValue& now = row[2 + naming + 2 + i];
                const DbValue& then = (*was)[2 + naming + i];
                if (now == then) continue;
                return CarriedBy(rule, row[1], row[0]) + ": " + line + "'s " + rule.keptOnLines[i] +
                       " (" + ValueText(now) + ") must stay what it was (" + ValueText(then) + ")";
            }
        }
    }
    return "";
}

}  // namespace

std::string CommitRules::Broken(SqlConnection& connection, const Written& written,
                                const Removed& removed) {
    const SqlCatalog& catalog = connection.GetCatalog();
    for (const auto& [table, rowIds] : written) {
        if (rowIds.empty() || !catalog.Find(table)) continue;
        const std::string left = LeftKind(connection, table, rowIds);
        if (!left.empty()) return left;
        const TableRules rules(catalog, table);
        if (rules.IsEmpty()) continue;
        const std::string broken = rules.Broken(connection, rowIds);
        if (!broken.empty()) return broken;
    }
    for (const CarrierRule& rule : catalog.GetCarriers()) {
        if (!catalog.Find(rule.carrierLines) || !catalog.Find(rule.carrierHeader) ||
            !catalog.Find(rule.carriedHeader))
            continue;
        std::string broken = CarrierDiffers(connection, rule, written);
        if (broken.empty()) broken = CarriedMoved(connection, rule, written);
        if (broken.empty() && !rule.carriedLines.empty() && catalog.Find(rule.carriedLines))
            broken = CarriedLineChanged(connection, rule, written, removed);
        if (!broken.empty()) return broken;
    }
    return "";
}
