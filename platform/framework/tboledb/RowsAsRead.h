#pragma once
// Stored rows that a batch read and means to write back later (delete and write anew), kept as
// they were read, group by group. Inside the write's transaction the batch asks whether a
// group is still so: when another process changed, added or deleted one of its rows meanwhile,
// writing it back would undo what that process committed, and the batch refuses as a
// document's save does ("changed by another user").
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tbgeneric/DbValue.h"

class SqlConnection;

class RowsAsRead {
public:
    using Filter = std::vector<std::pair<std::string, DbValue>>;

    // Reads the rows of `table` whose columns hold the values of `filter`, grouped by the value
    // of `groupColumn` (text without regard to case, as the codes compare). What was kept
    // before is dropped.
    void Read(SqlConnection& connection, const std::string& table, const Filter& filter,
              const std::string& groupColumn);
    // Whether the rows of the group `group` are stored as they were read (none read: none
    // stored now).
    bool IsStoredAsRead(SqlConnection& connection, const DbValue& group) const;

private:
    using Rows = std::vector<std::vector<DbValue>>;
    static std::string GroupKey(const DbValue& value);
    Rows Select(SqlConnection& connection, const Filter& filter) const;

    std::string m_Table;
    Filter m_Filter;
    std::string m_GroupColumn;
    std::map<std::string, Rows> m_Groups;
};
