#pragma once
// What a run changed in the company: the rows of every catalogued table taken before and
// compared after, table by table.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class SqlConnection;

class DatabaseChanges {
public:
    // Takes the rows as they are now.
    explicit DatabaseChanges(SqlConnection& connection);

    // {"TABLE": {"new": N, "gone": M}} for each table whose rows differ now: rows not there
    // before, rows there before and no more (a changed row is one of each). Empty when
    // nothing changed.
    nlohmann::ordered_json Since() const;

private:
    using Rows = std::map<std::string, int>;  // a row's values, how many rows have them
    std::map<std::string, Rows> Take() const;

    SqlConnection& m_Connection;
    std::map<std::string, Rows> m_Before;
};
