#include "tboledb/RowsAsRead.h"

#include <algorithm>
#include <string>
#include <variant>

#include "tbgeneric/StrUtil.h"
#include "tboledb/RowsDigest.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlText.h"

std::string RowsAsRead::GroupKey(const DbValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return ToUpper(*text);
    if (const auto* number = std::get_if<long long>(&value)) return std::to_string(*number);
    return std::to_string(std::get<double>(value));
}

std::string RowsAsRead::DigestSql(SqlConnection& connection, const std::string& select,
                                  const std::string& extra) const {
    std::string columns = "rowid";
    for (const auto& row : connection.Query("SELECT name FROM pragma_table_info(?)", {m_Table}))
        columns += ", " + QuoteSqlName(std::get<std::string>(row.front()));
    std::string where;
    for (const auto& [column, value] : m_Filter)
        where += (where.empty() ? " WHERE " : " AND ") + QuoteSqlName(column) + " = ?";
    if (!m_Condition.sql.empty())
        where += (where.empty() ? " WHERE (" : " AND (") + m_Condition.sql + ")";
    if (!extra.empty()) where += (where.empty() ? " WHERE " : " AND ") + extra;
    return "SELECT " + select + std::string(RowsDigest::kName) + "(" + columns + ") FROM " +
           QuoteSqlName(m_Table) + where;
}

void RowsAsRead::Start(const std::string& table, const Filter& filter,
                       const std::string& groupColumn, const Condition& condition) {
    m_Table = table;
    m_Filter = filter;
    m_Condition = condition;
    m_GroupColumn = groupColumn;
    m_Groups.clear();
}

void RowsAsRead::Keep(SqlConnection& connection, const std::string& extra,
                      const std::vector<DbValue>& params) {
    std::vector<DbValue> bound = Bound();
    bound.insert(bound.end(), params.begin(), params.end());
    const std::string group = QuoteSqlName(m_GroupColumn);
    const std::string sql = DigestSql(connection, group + ", ", extra) + " GROUP BY " + group;
    // A text group's rows in any case of one code come as one group, the codes comparing
    // without regard to case.
    for (auto& row : connection.Query(sql, bound))
        m_Groups[GroupKey(row.front())] = std::move(row.back());
}

void RowsAsRead::Read(SqlConnection& connection, const std::string& table, const Filter& filter,
                      const std::string& groupColumn, const Groups& groups) {
    Start(table, filter, groupColumn);
    // The listed groups' rows are found through the table's index on the group, where a
    // filter on other columns alone would read the whole table.
    std::string listed;
    std::vector<DbValue> params;
    if (!groups.table.empty()) {
        listed = QuoteSqlName(groupColumn) + " IN (SELECT " + QuoteSqlName(groups.column) +
                 " FROM " + QuoteSqlName(groups.table);
        const char* joint = " WHERE ";
        for (const auto& [column, value] : groups.filter) {
            listed += joint + QuoteSqlName(column) + " = ?";
            params.push_back(value);
            joint = " AND ";
        }
        listed += ")";
    }
    Keep(connection, listed, params);
}

void RowsAsRead::Read(SqlConnection& connection, const std::string& table, const Filter& filter,
                      const std::string& groupColumn, const std::vector<DbValue>& values,
                      const Condition& condition) {
    Start(table, filter, groupColumn, condition);
    // A few hundred values a query, well within the bound parameters a statement takes.
    constexpr size_t kChunk = 500;
    for (size_t first = 0; first < values.size(); first += kChunk) {
        const size_t last = std::min(values.size(), first + kChunk);
        std::string marks;
        for (size_t i = first; i < last; ++i) marks += marks.empty() ? "?" : ", ?";
        Keep(connection, QuoteSqlName(groupColumn) + " IN (" + marks + ")",
             std::vector<DbValue>(values.begin() + first, values.begin() + last));
    }
}

std::vector<DbValue> RowsAsRead::Bound() const {
    std::vector<DbValue> bound;
    for (const auto& [column, value] : m_Filter) bound.push_back(value);
    bound.insert(bound.end(), m_Condition.params.begin(), m_Condition.params.end());
    return bound;
}

bool RowsAsRead::IsStoredAsRead(SqlConnection& connection, const DbValue& group) const {
    std::vector<DbValue> params = Bound();
    params.push_back(group);
    const auto stored =
        connection.Query(DigestSql(connection, "", QuoteSqlName(m_GroupColumn) + " = ?"), params);
    const auto found = m_Groups.find(GroupKey(group));
    // No rows read and none stored: the digest of no rows is NULL, which reads as empty text.
    const DbValue none = std::string();
    const DbValue& read = found == m_Groups.end() ? none : found->second;
    return !stored.empty() && stored.front().front() == read;
}
