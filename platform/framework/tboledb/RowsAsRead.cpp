#include "tboledb/RowsAsRead.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "tbgeneric/StrUtil.h"
#include "tboledb/RowsDigest.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlRowView.h"
#include "tboledb/SqlStatement.h"
#include "tboledb/SqlText.h"

namespace {

// A few hundred values a query, well within the bound parameters a statement takes.
constexpr size_t kLot = 500;

}  // namespace

std::string RowsAsRead::GroupKey(const DbValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return ToUpper(*text);
    if (const auto* number = std::get_if<long long>(&value)) return std::to_string(*number);
    return std::to_string(std::get<double>(value));
}

void RowsAsRead::Start(SqlConnection& connection, const std::string& table, const Filter& filter,
                       const std::string& groupColumn, const Condition& condition) {
    m_Table = table;
    m_Filter = filter;
    m_Condition = condition;
    m_GroupColumn = groupColumn;
    m_Groups.clear();
    std::string columns = "rowid";
    for (const auto& row : connection.Query("SELECT name FROM pragma_table_info(?)", {m_Table}))
        columns += ", " + QuoteSqlName(std::get<std::string>(row.front()));
    const std::string group = QuoteSqlName(m_GroupColumn);
    m_DigestSql = "SELECT " + group + ", " + RowsDigest::kRowName + "(" + columns + ") FROM " +
                  QuoteSqlName(m_Table) + " WHERE 1";
    for (const auto& [column, value] : m_Filter)
        m_DigestSql += " AND " + QuoteSqlName(column) + " = ?";
    if (!m_Condition.sql.empty()) m_DigestSql += " AND (" + m_Condition.sql + ")";
}

void RowsAsRead::Collect(SqlConnection& connection, const std::string& extra,
                         const std::vector<DbValue>& params, Digests& digests) const {
    std::vector<DbValue> bound;
    bound.reserve(m_Filter.size() + m_Condition.params.size() + params.size());
    for (const auto& [column, value] : m_Filter) bound.push_back(value);
    bound.insert(bound.end(), m_Condition.params.begin(), m_Condition.params.end());
    bound.insert(bound.end(), params.begin(), params.end());
    // The rows are grouped here, as they come: a GROUP BY on a column without an index of its
    // own would sort every row with all its columns. A text group's rows in any case of one
    // code fall in one group, the codes comparing without regard to case. A read changes
    // nothing, so what the connection keeps of other reads stays.
    RowsDigest* digest = nullptr;
    DbValue group;
    DbValue value;
    connection.Prepare(extra.empty() ? m_DigestSql : m_DigestSql + " AND " + extra)
        ->ForEachRow(bound, [&](const SqlRowView& row) {
            row.ReadValue(0, value);
            if (!digest || value != group) {
                group = value;
                digest = &digests[GroupKey(group)];
            }
            digest->Add(row.GetInt64(1));
            return true;
        });
}

RowsAsRead::Digests RowsAsRead::OfGroups(SqlConnection& connection,
                                         const std::vector<DbValue>& values) const {
    Digests digests;
    const std::string group = QuoteSqlName(m_GroupColumn);
    for (size_t first = 0; first < values.size(); first += kLot) {
        const size_t last = std::min(values.size(), first + kLot);
        std::string marks;
        for (size_t i = first; i < last; ++i) marks += marks.empty() ? "?" : ", ?";
        Collect(connection, group + " IN (" + marks + ")",
                std::vector<DbValue>(values.begin() + first, values.begin() + last), digests);
    }
    return digests;
}

void RowsAsRead::Read(SqlConnection& connection, const std::string& table, const Filter& filter,
                      const std::string& groupColumn, const Groups& groups) {
    Start(connection, table, filter, groupColumn);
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
    Collect(connection, listed, params, m_Groups);
}

void RowsAsRead::Read(SqlConnection& connection, const std::string& table, const Filter& filter,
                      const std::string& groupColumn, const std::vector<DbValue>& values,
                      const Condition& condition) {
    Start(connection, table, filter, groupColumn, condition);
    m_Groups = OfGroups(connection, values);
}

bool RowsAsRead::IsStoredAsRead(SqlConnection& connection, const DbValue& group) const {
    return AreStoredAsRead(connection, {group}).front();
}

std::vector<bool> RowsAsRead::AreStoredAsRead(SqlConnection& connection,
                                              const std::vector<DbValue>& groups) const {
    const Digests stored = OfGroups(connection, groups);
    std::vector<bool> asRead;
    asRead.reserve(groups.size());
    // A group without rows has no digest, read or stored: none read and none stored now is a
    // group as it was.
    for (const DbValue& group : groups) {
        const std::string key = GroupKey(group);
        const auto read = m_Groups.find(key);
        const auto now = stored.find(key);
        if (read == m_Groups.end() || now == stored.end())
            asRead.push_back(read == m_Groups.end() && now == stored.end());
        else
            asRead.push_back(read->second == now->second);
    }
    return asRead;
}

std::optional<size_t> RowsAsRead::FirstChanged(SqlConnection& connection,
                                               const std::vector<RowsAsRead>& reads,
                                               const std::vector<DbValue>& groups) {
    std::vector<bool> asRead(groups.size(), true);
    for (const RowsAsRead& read : reads) {
        const std::vector<bool> stored = read.AreStoredAsRead(connection, groups);
        for (size_t i = 0; i < stored.size(); ++i) asRead[i] = asRead[i] && stored[i];
    }
    const auto changed = std::find(asRead.begin(), asRead.end(), false);
    if (changed == asRead.end()) return std::nullopt;
    return static_cast<size_t>(changed - asRead.begin());
}
