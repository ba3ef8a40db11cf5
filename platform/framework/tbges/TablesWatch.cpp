/*
 * Detects change by comparing numbers kept from earlier calls: the database's data version, the
 * connection's change mark and the sum of the watched tables' counters. The mark is tried first,
 * to spare the counters.
 */
#include "tbges/TablesWatch.h"

#include <utility>

#include "tbgenlib/CCommandBus.h"
#include "tboledb/SqlConnection.h"

TablesWatch::TablesWatch(std::vector<std::string> tables) : m_Tables(std::move(tables)) {}

TablesWatch::~TablesWatch() = default;

bool TablesWatch::Changed(SqlConnection& connection, bool otherPrograms) {
    long long version = m_nDataVersion;
    const unsigned long long command = CCommandBus::Get().GetCommandSerial();
    // Version -1 means a first call or a reset. A command serial of 0 cannot tell commands apart,
    // so the version is then read every time.
    if (version == -1 || (otherPrograms && (command == 0 || command != m_nVersionCommand))) {
        version = connection.GetDataVersion();
        m_nVersionCommand = command;
    }
    // Nothing written nor undone since the last look: no table watched has changed.
    const long long mark = connection.GetChangeMark();
    if (version != -1 && version == m_nDataVersion && mark == m_nChangeMark) return false;
    m_nChangeMark = mark;
    // Another table's rows may change as they like.
    long long changes = 0;
    // Counters 4 and 7 give 11; a write raising the second to 8 gives 12, reported as a change.
    for (const std::string& table : m_Tables) changes += connection.GetTableChangeCounter(table);
    if (version != -1 && version == m_nDataVersion && changes == m_nChanges) return false;
    m_nDataVersion = version;
    m_nChanges = changes;
    return true;
}
