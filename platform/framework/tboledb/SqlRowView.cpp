#include "tboledb/SqlRowView.h"

#include <sqlite3.h>

#include <string>
#include <string_view>

#include "tbgeneric/DataObj.h"

int SqlRowView::GetColumnCount() const {
    return sqlite3_column_count(m_pStmt);
}

bool SqlRowView::IsNull(int column) const {
    return sqlite3_column_type(m_pStmt, column) == SQLITE_NULL;
}

DbValue SqlRowView::GetValue(int column) const {
    DbValue value;
    ReadValue(column, value);
    return value;
}

void SqlRowView::ReadValue(int column, DbValue& into) const {
    // The column's value is asked once, not through a sqlite3_column_* call for its type,
    // its text and its length: each such call looks the column up again. The connection
    // serves one thread, so the unprotected value is read safely.
    ReadValue(sqlite3_column_value(m_pStmt, column), into);
}

void SqlRowView::ReadValue(sqlite3_value* value, DbValue& into) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            into = static_cast<long long>(sqlite3_value_int64(value));
            return;
        case SQLITE_FLOAT:
            into = sqlite3_value_double(value);
            return;
        default: {
            // NULL reads as empty text.
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            const size_t size = text ? static_cast<size_t>(sqlite3_value_bytes(value)) : 0;
            if (auto* held = std::get_if<std::string>(&into))
                held->assign(text ? text : "", size);
            else
                into.emplace<std::string>(text ? text : "", size);
        }
    }
}

long long SqlRowView::GetInt64(int column) const {
    return static_cast<long long>(sqlite3_column_int64(m_pStmt, column));
}

void SqlRowView::Read(int column, DataObj& into) const {
    // Straight from the column, as ReadValue reads it, without a DbValue in between.
    sqlite3_value* value = sqlite3_column_value(m_pStmt, column);
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            into.SetDbInteger(static_cast<long long>(sqlite3_value_int64(value)));
            return;
        case SQLITE_FLOAT:
            into.SetDbReal(sqlite3_value_double(value));
            return;
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            into.SetDbText(
                text ? std::string_view(text, static_cast<size_t>(sqlite3_value_bytes(value)))
                     : std::string_view());
        }
    }
}
