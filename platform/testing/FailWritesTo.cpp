/*
 * Each operation gets a BEFORE trigger that aborts the statement at the first row it touches, so
 * an UPDATE or DELETE matching no row still succeeds.
 */
#include "testing/FailWritesTo.h"

#include "tboledb/SqlConnection.h"

FailWritesTo::FailWritesTo(SqlConnection& connection, const std::string& table,
                           std::initializer_list<const char*> operations)
    : m_Connection(connection) {
    for (const std::string operation : operations) {
        const std::string trigger = "fail_" + operation + "_" + table;
        m_Connection.Execute("CREATE TRIGGER " + trigger + " BEFORE " + operation + " ON " + table +
                             " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        m_Triggers.push_back(trigger);
    }
}

FailWritesTo::~FailWritesTo() {
    Stop();
}

void FailWritesTo::Stop() {
    for (const std::string& trigger : m_Triggers) m_Connection.Execute("DROP TRIGGER " + trigger);
    // Emptied so that the destructor, after an explicit Stop, drops nothing twice.
    m_Triggers.clear();
}
