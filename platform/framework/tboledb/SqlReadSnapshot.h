#pragma once
#include "tboledb/SqlConnection.h"

// The reads of a scope made on one snapshot of the company: outside a transaction each query
// would take and drop SQLite's file locks again, and read again what it read a moment ago.
// Inside, a query of the same statement and values is read once (SqlConnection::RunRead).
// Within a transaction it does nothing more: the transaction holds the database already. A
// transaction begun inside ends the snapshot first, so writes keep their own transactions.
class SqlReadSnapshot {
public:
    explicit SqlReadSnapshot(SqlConnection* connection)
        : m_pConnection(connection), m_bOwn(connection && connection->BeginReadSnapshot()) {}
    ~SqlReadSnapshot() {
        if (m_bOwn) m_pConnection->EndReadSnapshot();
    }
    SqlReadSnapshot(const SqlReadSnapshot&) = delete;
    SqlReadSnapshot& operator=(const SqlReadSnapshot&) = delete;

private:
    SqlConnection* m_pConnection;
    bool m_bOwn;
};
