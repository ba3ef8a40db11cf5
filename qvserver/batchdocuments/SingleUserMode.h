#pragma once
// The company database held for one procedure alone, from construction until Commit or the
// end of the scope. With one connection per company, the least the platform can do is take
// the write lock for the whole run: other processes keep reading the last committed state
// and cannot write until the run ends, and the run's writes land together or not at all.
// Refused while this process has other work open on the connection, or while another
// process holds the lock past the busy timeout.
#include <string>

#include "tbgeneric/Export.h"

class SqlConnection;

namespace hubbatches {

class TB_EXPORT SingleUserMode {
public:
    explicit SingleUserMode(SqlConnection* connection);
    ~SingleUserMode();
    SingleUserMode(const SingleUserMode&) = delete;
    SingleUserMode& operator=(const SingleUserMode&) = delete;

    bool IsOn() const { return m_bOn; }
    // Why the switch was refused; empty when it is on.
    const std::string& GetRefusal() const { return m_Refusal; }
    // Keeps the run's writes and gives the database back to the other users.
    void Commit();

private:
    SqlConnection* m_pConnection;
    bool m_bOn = false;
    std::string m_Refusal;
};

}  // namespace hubbatches
