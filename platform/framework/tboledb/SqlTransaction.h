/*
 * Ties a transaction on a borrowed connection to a scope: the constructor begins it, and the first
 * of Commit, Rollback or the destructor ends it.
 */
#pragma once
#include "tboledb/SqlConnection.h"

// A transaction (or savepoint) that is rolled back unless committed before it ends.
class SqlTransaction {
public:
    explicit SqlTransaction(SqlConnection& connection)
        : m_Connection(connection), m_bOpen(connection.BeginTransaction()) {}
    ~SqlTransaction() {
        if (m_bOpen) m_Connection.Rollback();
    }
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    bool IsOpen() const { return m_bOpen; }
    void Commit() {
        if (!m_bOpen) return;
        // Cleared first, so a Commit that throws is not followed by a Rollback from the
        // destructor.
        m_bOpen = false;
        m_Connection.Commit();
    }
    void Rollback() {
        if (!m_bOpen) return;
        m_bOpen = false;
        m_Connection.Rollback();
    }

private:
    SqlConnection& m_Connection;
    bool m_bOpen;
};
