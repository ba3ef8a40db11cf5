#include "tboledb/RowsAsRead.h"

#include <algorithm>
#include <string>
#include <variant>

#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlText.h"

std::string RowsAsRead::GroupKey(const DbValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return ToUpper(*text);
    if (const auto* number = std::get_if<long long>(&value)) return std::to_string(*number);
    return std::to_string(std::get<double>(value));
}

// The group's value first, then the row's id and every column, in the order the rows were
// stored.
RowsAsRead::Rows RowsAsRead::Select(SqlConnection& connection, const Filter& filter) const {
    std::string where;
    std::vector<DbValue> params;
    for (const auto& [column, value] : filter) {
        where += (where.empty() ? " WHERE " : " AND ") + QuoteSqlName(column) + " = ?";
        params.push_back(value);
    }
    return connection.Query("SELECT " + QuoteSqlName(m_GroupColumn) + ", rowid, * FROM " +
                                QuoteSqlName(m_Table) + where + " ORDER BY rowid",
                            params);
}

void RowsAsRead::Read(SqlConnection& connection, const std::string& table, const Filter& filter,
                      const std::string& groupColumn) {
    m_Table = table;
    m_Filter = filter;
    m_GroupColumn = groupColumn;
    m_Groups.clear();
    for (auto& row : Select(connection, filter)) m_Groups[GroupKey(row.front())].push_back(row);
}

bool RowsAsRead::IsStoredAsRead(SqlConnection& connection, const DbValue& group) const {
    Filter filter = m_Filter;
    filter.emplace_back(m_GroupColumn, group);
    const auto found = m_Groups.find(GroupKey(group));
    const Rows none;
    const Rows& read = found == m_Groups.end() ? none : found->second;
    // The group's value as stored, not as asked (another case of one code): compared apart.
    Rows stored = Select(connection, filter);
    if (stored.size() != read.size()) return false;
    for (size_t i = 0; i < stored.size(); ++i)
        if (!std::equal(stored[i].begin() + 1, stored[i].end(), read[i].begin() + 1, read[i].end()))
            return false;
    return true;
}
