#pragma once
// Tells a keeper of what it read from some tables when that may be stale: a write or a rollback
// of this connection touching one of the tables (their change counters), or another program's
// commit (SQLite's data version, asked at most once a command of the user: the handlers of one
// edit each asking would take SQLite's locks again and again).
#include <string>
#include <vector>

class SqlConnection;

class TablesWatch {
public:
    explicit TablesWatch(std::vector<std::string> tables);
    ~TablesWatch();
    TablesWatch(const TablesWatch&) = delete;
    TablesWatch& operator=(const TablesWatch&) = delete;

    // True at the first call and whenever a table watched may have changed since the last
    // call that said so. Another program's commits are looked for only with `otherPrograms`.
    bool Changed(SqlConnection& connection, bool otherPrograms = true);
    // The next call says changed, whatever happened meanwhile.
    void Reset() { m_nDataVersion = -1; }

private:
    std::vector<std::string> m_Tables;
    long long m_nDataVersion = -1;
    unsigned long long m_nVersionCommand = 0;
    long long m_nChangeMark = -1;
    long long m_nChanges = -1;
};
