#pragma once
// A document's view of the company connection. Read-only and updatable sessions are the
// same connection, so a document reads what it has written inside its transaction.
class SqlConnection;

class SqlSession {
public:
    explicit SqlSession(SqlConnection* connection) : m_pConnection(connection) {}
    SqlConnection* GetSqlConnection() const { return m_pConnection; }

private:
    SqlConnection* m_pConnection;
};
