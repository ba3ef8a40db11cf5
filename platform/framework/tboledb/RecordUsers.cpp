#include "tboledb/RecordUsers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tbgeneric/DataDbl.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/RecordReference.h"
#include "tboledb/ReferenceSql.h"
#include "tboledb/SqlCatalog.h"
#include "tboledb/SqlConnection.h"

namespace {

bool SameRows(const RecordReference& one, const RecordReference& other) {
    return EqualNoCase(one.table, other.table) && EqualNoCase(one.through, other.through) &&
           one.throughColumn == other.throughColumn && one.rowsWhere == other.rowsWhere;
}

// The condition a row of `use` meets when it names the record keyed `key`, its values added
// to `params`; empty when the use's columns cannot hold the key.
std::string NamingCondition(const RecordReference& use, const std::vector<DbValue>& key,
                            std::vector<DbValue>& params) {
    if (use.columns.size() != key.size()) return "";
    std::string condition;
    for (size_t i = 0; i < key.size(); ++i) {
        condition += (i ? " AND " : "") + ReferenceSql::Column(use, use.columns[i]) + " = ?";
        params.push_back(key[i]);
    }
    if (!use.typeColumn.empty()) {
        condition += " AND " + ReferenceSql::Column(use, use.typeColumn) +
                     (use.otherTypes ? " <> ?" : " = ?");
        params.push_back(use.type);
    }
    if (!use.selfColumn.empty()) {
        condition += " AND " + ReferenceSql::Column(use, use.selfColumn) + " <> ?";
        params.push_back(key.front());
    }
    if (!use.rowsWhere.empty()) condition += " AND " + ReferenceSql::Condition(use);
    return condition;
}

// How many rows name the record through any of `uses` (all of the same rows, SameRows), each
// row counted once however many of its columns name it.
long long RowsNamingAny(SqlConnection& connection, const std::vector<const RecordReference*>& uses,
                        const std::vector<DbValue>& key) {
    std::string conditions;
    std::vector<DbValue> params;
    for (const RecordReference* use : uses) {
        const std::string condition = NamingCondition(*use, key, params);
        if (!condition.empty())
            conditions += (conditions.empty() ? "(" : " OR (") + condition + ")";
    }
    if (conditions.empty()) return 0;
    const auto rows = connection.Query(
        "SELECT COUNT(*) FROM " + ReferenceSql::Rows(*uses.front()) + " WHERE " + conditions,
        params);
    return rows.empty() ? 0 : std::get<long long>(rows.front().front());
}

}  // namespace

long long RecordUsers::RowsNaming(SqlConnection& connection, const RecordReference& use,
                                  const std::vector<DbValue>& key) {
    return RowsNamingAny(connection, {&use}, key);
}

std::string RecordUsers::Singular(std::string word) {
    if (word.size() >= 6 && word.compare(word.size() - 6, 6, "people") == 0)
        return word.substr(0, word.size() - 6) + "person";
    if (word.size() > 3 && word.compare(word.size() - 3, 3, "ies") == 0)
        return word.substr(0, word.size() - 3) + "y";
    if (word.size() > 4 && (word.compare(word.size() - 4, 4, "ches") == 0 ||
                            word.compare(word.size() - 4, 4, "shes") == 0))
        word.resize(word.size() - 2);
    else if (!word.empty() && word.back() == 's')
        word.pop_back();
    return word;
}

std::string RecordUsers::OneUserOf(const std::string& what) {
    const size_t of = what.find(" of ");
    const size_t end = of == std::string::npos ? what.size() : of;
    const size_t space = end == 0 ? std::string::npos : what.rfind(' ', end - 1);
    const size_t start = space == std::string::npos ? 0 : space + 1;
    // One row of "items' supplier rows" is one item's: a plural owner before the word is made
    // one too.
    std::string owners;
    size_t from = 0;
    while (from < start) {
        const size_t next = what.find(' ', from);
        const size_t stop = next == std::string::npos || next > start ? start : next + 1;
        std::string part = what.substr(from, stop - from);
        const bool spaced = !part.empty() && part.back() == ' ';
        if (spaced) part.pop_back();
        if (part.size() > 2 && part.compare(part.size() - 2, 2, "s'") == 0)
            part = Singular(part.substr(0, part.size() - 1)) + "'s";
        owners += part + (spaced ? " " : "");
        from = stop;
    }
    return owners + Singular(what.substr(start, end - start)) + what.substr(end);
}

namespace {

using Read = RecordUsers::Read;

bool Keeps(const SqlCatalog& catalog, const RecordReference& use, const RecordKind& kind,
           Read read = Read::EVERY) {
    if (read != Read::EVERY && use.through.empty() != (read == Read::OWN)) return false;
    return use.Keeps() && use.kind == kind.kind && catalog.Holds(use.table) &&
           (use.through.empty() || catalog.Holds(use.through));
}

// The rows that name the record as `what`: several columns of one table (a reason's movement
// and discharge reasons) or several tables may be declared so, and a row of a table counts
// once.
long long RowsNamed(SqlConnection& connection, const SqlCatalog& catalog, const RecordKind& kind,
                    const std::string& what, const std::vector<DbValue>& key, Read read) {
    std::vector<const RecordReference*> firsts;
    for (const RecordReference& use : catalog.GetReferences())
        if (Keeps(catalog, use, kind, read) && use.what == what &&
            std::none_of(firsts.begin(), firsts.end(),
                         [&use](const RecordReference* first) { return SameRows(*first, use); }))
            firsts.push_back(&use);
    long long count = 0;
    for (const RecordReference* first : firsts) {
        std::vector<const RecordReference*> uses;
        for (const RecordReference& use : catalog.GetReferences())
            if (Keeps(catalog, use, kind, read) && use.what == what && SameRows(*first, use))
                uses.push_back(&use);
        count += RowsNamingAny(connection, uses, key);
    }
    return count;
}

std::string ValueShown(const DbValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<long long>(&value)) return std::to_string(*whole);
    return DataDbl(std::get<double>(value)).FormatData();
}

// The labels of the rows that name the record through the uses declared as `what` with a label
// (the plans that carry an order line), each once, in their order; empty without any.
std::string LabelsNaming(SqlConnection& connection, const SqlCatalog& catalog,
                         const RecordKind& kind, const std::string& what,
                         const std::vector<DbValue>& key, Read read) {
    std::vector<std::string> labels;
    std::string labelWhat;
    for (const RecordReference& use : catalog.GetReferences()) {
        if (!Keeps(catalog, use, kind, read) || use.what != what || use.labelColumn.empty())
            continue;
        std::vector<DbValue> params;
        const std::string condition = NamingCondition(use, key, params);
        if (condition.empty()) continue;
        labelWhat = use.labelWhat;
        const std::string label = ReferenceSql::Column(use, use.labelColumn);
        for (const auto& row :
             connection.Query("SELECT DISTINCT " + label + " FROM " + ReferenceSql::Rows(use) +
                                  " WHERE " + condition + " ORDER BY " + label,
                              params)) {
            const std::string shown = ValueShown(row.front());
            if (std::find(labels.begin(), labels.end(), shown) == labels.end())
                labels.push_back(shown);
        }
    }
    if (labels.empty()) return "";
    std::string listed;
    for (const std::string& label : labels) listed += (listed.empty() ? "" : ", ") + label;
    return " (" + (labelWhat.empty() ? "" : labelWhat + " ") + listed + ")";
}

std::string UsersNaming(long long count, const std::string& what) {
    if (count == 1) return "1 " + RecordUsers::OneUserOf(what) + " names it";
    return std::to_string(count) + " " + what + " name it";
}

}  // namespace

namespace {

// Every use of `kind` that names the record keyed `key`, each once, so the user sees all that
// must go first; empty when none does.
std::string UsesNaming(SqlConnection& connection, const SqlCatalog& catalog, const RecordKind& kind,
                       const std::vector<DbValue>& key, Read read) {
    std::string uses;
    std::vector<std::string> named;
    for (const RecordReference& use : catalog.GetReferences()) {
        if (!Keeps(catalog, use, kind, read)) continue;
        if (std::find(named.begin(), named.end(), use.what) != named.end()) continue;
        named.push_back(use.what);
        const long long count = RowsNamed(connection, catalog, kind, use.what, key, read);
        if (count > 0)
            uses += (uses.empty() ? "" : "; ") + UsersNaming(count, use.what) +
                    LabelsNaming(connection, catalog, kind, use.what, key, read);
    }
    return uses;
}

}  // namespace

std::string RecordUsers::Naming(SqlConnection& connection, const RecordKind& kind,
                                const std::vector<DbValue>& key, Read read) {
    return UsesNaming(connection, connection.GetCatalog(), kind, key, read);
}

std::string RecordUsers::Refusal(const std::string& subject, const std::string& uses) {
    return subject + " is in use and cannot be deleted: " + uses;
}
