/*
 * Builds the pieces of SQL that a declared use needs, and leaves it to the caller to join and run
 * them; only the check for a stored record queries the database itself. The FROM text and the
 * column names must come from the same use, because both depend on whether a second table is
 * joined.
 */
#include "tboledb/ReferenceSql.h"

#include "tboledb/RecordReference.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlText.h"

namespace {

// One pair of linking columns ("Own=Other", or one name both tables use) as SQL.
std::string LinkSql(const RecordReference& use, const std::string& pair) {
    const size_t equals = pair.find('=');
    // Without "=", the npos length takes the whole text, so one name serves both tables.
    const std::string own = pair.substr(0, equals);
    const std::string other = equals == std::string::npos ? own : pair.substr(equals + 1);
    return QuoteSqlName(use.through) + "." + QuoteSqlName(other) + " = " +
           QuoteSqlName(use.table) + "." + QuoteSqlName(own);
}

}  // namespace

std::string ReferenceSql::Column(const RecordReference& use, const std::string& column) {
    const size_t dot = column.find('.');
    if (dot != std::string::npos)
        return QuoteSqlName(column.substr(0, dot)) + "." + QuoteSqlName(column.substr(dot + 1));
    // A bare name is enough for one table; once joined, a name both tables have would be
    // ambiguous.
    if (use.through.empty()) return QuoteSqlName(column);
    return QuoteSqlName(use.table) + "." + QuoteSqlName(column);
}

std::string ReferenceSql::Rows(const RecordReference& use) {
    std::string rows = QuoteSqlName(use.table);
    if (use.through.empty()) return rows;
    std::string on;
    // For "Storage=BranchStorage&Specificator=CustSupp" the pieces start at 0 and 22; the last
    // sets `from` past the size, ending the loop.
    for (size_t from = 0; from <= use.throughColumn.size();) {
        const size_t amp = use.throughColumn.find('&', from);
        const size_t end = amp == std::string::npos ? use.throughColumn.size() : amp;
        on += (on.empty() ? "" : " AND ") + LinkSql(use, use.throughColumn.substr(from, end - from));
        from = end + 1;
    }
    return rows + " JOIN " + QuoteSqlName(use.through) + " ON " + on;
}

std::string ReferenceSql::Condition(const RecordReference& use) {
    // The parentheses keep an OR inside the condition from escaping the AND that callers put
    // before it.
    return use.rowsWhere.empty() ? "" : "(" + use.rowsWhere + ")";
}

bool ReferenceSql::IsStored(SqlConnection& connection, const RecordKind& kind,
                            const std::vector<DbValue>& key) {
    std::string where;
    std::vector<DbValue> params;
    for (size_t i = 0; i < kind.keyColumns.size(); ++i) {
        where += (i ? " AND " : "") + QuoteSqlName(kind.keyColumns[i]) + " = ?";
        // `key` needs a value for each key column, in the same order.
        params.push_back(key[i]);
    }
    if (!kind.typeColumn.empty()) {
        where += " AND " + QuoteSqlName(kind.typeColumn) + " = ?";
        params.push_back(kind.type);
    }
    return !connection
                .Query("SELECT 1 FROM " + QuoteSqlName(kind.table) + " WHERE " + where + " LIMIT 1",
                       params)
                .empty();
}
