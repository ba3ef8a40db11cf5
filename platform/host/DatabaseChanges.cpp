/*
 * Counts, table by table, the rows that differ between two states of the rows this connection
 * wrote: their values before its first write and their values now. The constructor switches the
 * keeping of written rows on, so it must run before the work to be measured; Since then reads the
 * committed writes and queries the same row ids again. Whole rows become text keys and only the
 * counts of equal keys are compared, so the row id itself plays no part in the match.
 */
#include "host/DatabaseChanges.h"

#include <algorithm>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlCatalog.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlText.h"
#include "tboledb/SqlWrittenRows.h"

namespace {

using Rows = std::map<std::string, int>;  // a row's values, how many rows have them

// The most row ids one statement names.
constexpr size_t kIdsPerRead = 500;

// JSON text keeps types and borders apart: the number 1 and the text "1" give different keys, as
// do "a","b" and "a,b". Bytes that are not valid UTF-8 are replaced, since dump would otherwise
// throw on them.
template <typename Values>
std::string Key(const Values& begin, const Values& end) {
    nlohmann::json values = nlohmann::json::array();
    for (auto value = begin; value != end; ++value)
        std::visit([&values](const auto& v) { values.push_back(v); }, *value);
    return values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int Count(const Rows& rows, const std::string& key) {
    const auto it = rows.find(key);
    return it == rows.end() ? 0 : it->second;
}

// The rows of `from` that `to` has fewer of.
int Missing(const Rows& from, const Rows& to) {
    // A key held 3 times in `from` and once in `to` adds 2; a surplus in `to` adds 0 and never
    // offsets another key.
    int missing = 0;
    for (const auto& [key, count] : from) missing += std::max(0, count - Count(to, key));
    return missing;
}

// The rows of `table` with these ids as they are now.
Rows Now(SqlConnection& connection, const std::string& table,
         const std::map<long long, SqlWrittenRows::Row>& written) {
    Rows now;
    std::vector<long long> ids;
    for (const auto& entry : written) ids.push_back(entry.first);
    // 1200 ids are read as 500, 500 and 200. An id whose row was deleted returns nothing, which is
    // how the row comes to count as gone.
    for (size_t from = 0; from < ids.size(); from += kIdsPerRead) {
        const size_t to = std::min(ids.size(), from + kIdsPerRead);
        std::string list;
        for (size_t i = from; i < to; ++i) list += (i == from ? "" : ",") + std::to_string(ids[i]);
        for (const auto& row : connection.Query("SELECT * FROM " + QuoteSqlName(table) +
                                                " WHERE rowid IN (" + list + ")"))
            ++now[Key(row.begin(), row.end())];
    }
    return now;
}

}  // namespace

DatabaseChanges::DatabaseChanges(SqlConnection& connection) : m_Connection(connection) {
    m_Connection.KeepWrittenRows();
}

nlohmann::ordered_json DatabaseChanges::Since() const {
    nlohmann::ordered_json changes = nlohmann::ordered_json::object();
    const SqlWrittenRows* written = m_Connection.GetWrittenRows();
    if (!written) return changes;
    // The catalogued tables: the modules' and the host's records, not the program's own
    // bookkeeping.
    std::map<std::string, std::string> catalogued;  // by the name in capitals
    // Matching in capitals lets a table be found however the statement spelled it; the result
    // carries the catalog's spelling.
    for (const auto& entry : m_Connection.GetCatalog().GetEntries())
        if (entry.kind == SqlCatalog::TABLE)
            catalogued.emplace(ToUpper(entry.tableName), entry.tableName);
    for (const auto& [table, rows] : written->GetCommitted()) {
        const auto name = catalogued.find(ToUpper(table));
        if (name == catalogued.end()) continue;
        // A row the run inserted has no earlier values and is left out here; if it was deleted
        // again it is missing from both sides and counts as nothing.
        Rows before;
        for (const auto& entry : rows)
            if (entry.second.existed)
                ++before[Key(entry.second.before.begin(), entry.second.before.end())];
        const Rows after = Now(m_Connection, table, rows);
        const int added = Missing(after, before);
        const int gone = Missing(before, after);
        if (added || gone) changes[name->second] = {{"new", added}, {"gone", gone}};
    }
    return changes;
}
