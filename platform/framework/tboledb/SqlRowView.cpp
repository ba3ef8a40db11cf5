#include "tboledb/SqlRowView.h"

#include <sqlite3.h>

#include <string>

#include "tbgeneric/DataObj.h"

int SqlRowView::GetColumnCount() const {
    return sqlite3_column_count(m_pStmt);
}

bool SqlRowView::IsNull(int column) const {
    return sqlite3_column_type(m_pStmt, column) == SQLITE_NULL;
}

DbValue SqlRowView::GetValue(int column) const {
    switch (sqlite3_column_type(m_pStmt, column)) {
        case SQLITE_INTEGER:
            return static_cast<long long>(sqlite3_column_int64(m_pStmt, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(m_pStmt, column);
        case SQLITE_NULL:
            return std::string();
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_pStmt, column));
            return std::string(text ? text : "",
                               static_cast<size_t>(sqlite3_column_bytes(m_pStmt, column)));
        }
    }
}

long long SqlRowView::GetInt64(int column) const {
    return static_cast<long long>(sqlite3_column_int64(m_pStmt, column));
}

void SqlRowView::Read(int column, DataObj& into) const {
    into.SetDbValue(GetValue(column));
}
