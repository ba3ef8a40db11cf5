#pragma once
// The company database held for one procedure alone, from construction until Commit or the
// end of the scope. With one connection per company, the least the platform can do is take
// the write lock for the whole run: other processes keep reading the last committed state
// and cannot write until the run ends, and the run's writes land together or not at all.
// Refused while this process has other work open on the connection, or while another
// process holds the lock past the busy timeout.
#include <memory>
#include <string>

#include "tbgeneric/Export.h"

class CTBContext;
class CTransactionScope;

namespace hubbatches {

class TB_EXPORT SingleUserMode {
public:
    // A transaction of the procedure's own context.
    explicit SingleUserMode(CTBContext& context);
    ~SingleUserMode();
    SingleUserMode(const SingleUserMode&) = delete;
    SingleUserMode& operator=(const SingleUserMode&) = delete;

    bool IsOn() const;
    // Why the switch was refused; empty when it is on.
    const std::string& GetRefusal() const { return m_Refusal; }
    // Keeps the run's writes and gives the database back to the other users; false when the
    // commit failed (nothing kept).
    bool Commit();

private:
    std::unique_ptr<CTransactionScope> m_pTransaction;
    std::string m_Refusal;
};

}  // namespace hubbatches
