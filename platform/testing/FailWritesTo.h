#pragma once
// Writes to a table fail, as a database error would, for as long as the object lives (or
// until Stop): a test shows that a refused or failed save leaves the database as it was.
#include <initializer_list>
#include <string>
#include <vector>

class SqlConnection;

class FailWritesTo {
public:
    // `operations` among "INSERT", "UPDATE" and "DELETE"; all three by default.
    FailWritesTo(SqlConnection& connection, const std::string& table,
                 std::initializer_list<const char*> operations = {"INSERT", "UPDATE", "DELETE"});
    ~FailWritesTo();
    FailWritesTo(const FailWritesTo&) = delete;
    FailWritesTo& operator=(const FailWritesTo&) = delete;

    // The writes go through again.
    void Stop();

private:
    SqlConnection& m_Connection;
    std::vector<std::string> m_Triggers;
};
