#pragma once
// What a run changed in the company: the rows its own connection wrote in work that committed,
// as they were before its first write and as they are now, table by table. Other processes'
// work on the company meanwhile is not the run's.
#include <nlohmann/json.hpp>

class SqlConnection;

class DatabaseChanges {
public:
    // Starts keeping the rows the connection writes.
    explicit DatabaseChanges(SqlConnection& connection);

    // {"TABLE": {"new": N, "gone": M}} for each table whose rows the run changed: rows not
    // there before, rows there before and no more (a changed row is one of each; a row written
    // back as it was is none). Empty when nothing changed or all was rolled back.
    nlohmann::ordered_json Since() const;

private:
    SqlConnection& m_Connection;
};
