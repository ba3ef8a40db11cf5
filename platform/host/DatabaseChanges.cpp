#include "host/DatabaseChanges.h"

#include <variant>

#include "tboledb/SqlCatalog.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlText.h"

namespace {

std::string Key(const std::vector<DbValue>& row) {
    nlohmann::json values = nlohmann::json::array();
    for (const DbValue& value : row)
        std::visit([&values](const auto& v) { values.push_back(v); }, value);
    return values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int Count(const std::map<std::string, int>& rows, const std::string& key) {
    const auto it = rows.find(key);
    return it == rows.end() ? 0 : it->second;
}

// The rows of `from` that `to` has fewer of.
int Missing(const std::map<std::string, int>& from, const std::map<std::string, int>& to) {
    int missing = 0;
    for (const auto& [key, count] : from) missing += std::max(0, count - Count(to, key));
    return missing;
}

}  // namespace

DatabaseChanges::DatabaseChanges(SqlConnection& connection)
    : m_Connection(connection), m_Before(Take()) {}

std::map<std::string, DatabaseChanges::Rows> DatabaseChanges::Take() const {
    std::map<std::string, Rows> tables;
    for (const auto& entry : m_Connection.GetCatalog().GetEntries()) {
        if (entry.kind != SqlCatalog::TABLE || tables.count(entry.tableName)) continue;
        Rows& rows = tables[entry.tableName];
        for (const auto& row : m_Connection.Query("SELECT * FROM " + QuoteSqlName(entry.tableName)))
            ++rows[Key(row)];
    }
    return tables;
}

nlohmann::ordered_json DatabaseChanges::Since() const {
    nlohmann::ordered_json changes = nlohmann::ordered_json::object();
    const std::map<std::string, Rows> after = Take();
    const Rows none;
    for (const auto& [table, rows] : after) {
        const auto before = m_Before.find(table);
        const Rows& old = before == m_Before.end() ? none : before->second;
        const int added = Missing(rows, old);
        const int gone = Missing(old, rows);
        if (added || gone) changes[table] = {{"new", added}, {"gone", gone}};
    }
    return changes;
}
