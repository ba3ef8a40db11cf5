#include "tboledb/SqlWrittenRows.h"

#include <sqlite3.h>


#include "tboledb/SqlRowView.h"

// The system's SQLite is built with its pre-update hook; its header declares the hook's
// functions only where the build asks for them.
extern "C" {
int sqlite3_preupdate_old(sqlite3*, int, sqlite3_value**);
int sqlite3_preupdate_count(sqlite3*);
}

SqlWrittenRows::SqlWrittenRows(sqlite3* db) : m_pDb(db) {
    sqlite3_commit_hook(
        m_pDb,
        [](void* self) {
            static_cast<SqlWrittenRows*>(self)->OnCommit();
            return 0;
        },
        this);
    sqlite3_rollback_hook(
        m_pDb, [](void* self) { static_cast<SqlWrittenRows*>(self)->OnRollback(); }, this);
}

SqlWrittenRows::~SqlWrittenRows() {
    sqlite3_commit_hook(m_pDb, nullptr, nullptr);
    sqlite3_rollback_hook(m_pDb, nullptr, nullptr);
}

void SqlWrittenRows::OnWrite(int op, const char* table, long long oldRowId, long long newRowId) {
    const std::string name = table ? table : "";
    if (op == SQLITE_INSERT) {
        Note(name, newRowId, false);
        return;
    }
    Note(name, oldRowId, true);
    // An update that gives the row another id adds a row under that id.
    if (op == SQLITE_UPDATE && newRowId != oldRowId) Note(name, newRowId, false);
}

// The first write of a row tells what it held before the connection's work.
void SqlWrittenRows::Note(const std::string& table, long long rowId, bool existed) {
    const auto committed = m_Committed.find(table);
    if (committed != m_Committed.end() && committed->second.count(rowId)) return;
    auto& pending = m_Pending[table];
    if (pending.count(rowId)) return;
    Row& row = pending[rowId];
    row.existed = existed;
    if (!existed) return;
    const int columns = sqlite3_preupdate_count(m_pDb);
    row.before.resize(static_cast<size_t>(columns > 0 ? columns : 0));
    for (int c = 0; c < columns; ++c) {
        sqlite3_value* value = nullptr;
        if (sqlite3_preupdate_old(m_pDb, c, &value) == SQLITE_OK && value)
            SqlRowView::ReadValue(value, row.before[static_cast<size_t>(c)]);
    }
}

void SqlWrittenRows::OnCommit() {
    for (auto& [table, rows] : m_Pending) m_Committed[table].merge(rows);
    m_Pending.clear();
}
