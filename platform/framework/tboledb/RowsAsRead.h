#pragma once
// Stored rows that a batch read and means to write back later (delete and write anew), kept as
// they were read, group by group. Inside the write's transaction the batch asks whether a
// group is still so: when another process changed, added or deleted one of its rows meanwhile,
// writing it back would undo what that process committed, and the batch refuses as a
// document's save does ("changed by another user").
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tbgeneric/DbValue.h"
#include "tboledb/RowsDigest.h"

class SqlConnection;

class RowsAsRead {
public:
    using Filter = std::vector<std::pair<std::string, DbValue>>;

    // Where the groups a batch may write back are listed: the values of `column` in the rows
    // of `table` that `filter` selects.
    struct Groups {
        std::string table;
        std::string column;
        Filter filter;
    };

    // Reads the rows of `table` whose columns hold the values of `filter`, grouped by the value
    // of `groupColumn` (text without regard to case, as the codes compare), of the groups that
    // `groups` lists (all, when it names no table). What was kept before is dropped.
    void Read(SqlConnection& connection, const std::string& table, const Filter& filter,
              const std::string& groupColumn, const Groups& groups = {});
    // A condition on the rows beyond the filter's equalities: SQL text of names from code
    // only, its values bound.
    struct Condition {
        std::string sql;
        std::vector<DbValue> params;
    };
    // The same for the groups whose values `values` lists, as a batch that listed records of
    // its own choosing reads their rows (a cargo plan's orders), of the rows `condition` also
    // selects.
    void Read(SqlConnection& connection, const std::string& table, const Filter& filter,
              const std::string& groupColumn, const std::vector<DbValue>& values,
              const Condition& condition = {});
    // Whether the rows of the group `group` are stored as they were read (none read: none
    // stored now).
    bool IsStoredAsRead(SqlConnection& connection, const DbValue& group) const;
    // The same for each group that `groups` lists, in its order: a query a few hundred groups,
    // as a batch asks of everything it is about to write back.
    std::vector<bool> AreStoredAsRead(SqlConnection& connection,
                                      const std::vector<DbValue>& groups) const;
    // The place in `groups` of the first group that one of `reads` no longer finds stored as
    // it was read; none when every group is as read.
    static std::optional<size_t> FirstChanged(SqlConnection& connection,
                                              const std::vector<RowsAsRead>& reads,
                                              const std::vector<DbValue>& groups);

private:
    using Digests = std::map<std::string, RowsDigest>;

    static std::string GroupKey(const DbValue& value);
    void Start(SqlConnection& connection, const std::string& table, const Filter& filter,
               const std::string& groupColumn, const Condition& condition = {});
    // Adds to `digests` the digest of each group's rows (the row's id and every column) that the
    // filter, the condition and `extra` select, `params` bound after the filter's and the
    // condition's values.
    void Collect(SqlConnection& connection, const std::string& extra,
                 const std::vector<DbValue>& params, Digests& digests) const;
    // The digests of the groups whose values `values` lists.
    Digests OfGroups(SqlConnection& connection, const std::vector<DbValue>& values) const;

    std::string m_Table;
    Filter m_Filter;
    Condition m_Condition;
    std::string m_GroupColumn;
    // The query of the groups' digests up to where a read adds its own condition, made once a
    // read: its text is the same for every lot of groups.
    std::string m_DigestSql;
    // Each group's digest of its rows, by the group's value in capitals: rows are not copied,
    // since a batch may read tens of thousands of them to show a list.
    Digests m_Groups;
};
