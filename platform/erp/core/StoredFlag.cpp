/*
 * Sets a flag with a single UPDATE, without reading the row first.
 */
#include "erp/core/StoredFlag.h"

#include "tboledb/SqlConnection.h"

namespace erp {

void SetStoredFlag(SqlConnection& connection, const std::string& table, const char* flagColumn,
                   const char* keyColumn, long key, bool value) {
    const std::string flag(flagColumn);
    // The value is bound twice, to set and to compare: for key 7 and true the parameters are 1, 7,
    // 1.
    connection.Execute("UPDATE " + table + " SET " + flag + " = ? WHERE " + keyColumn +
                           " = ? AND " + flag + " <> ?",
                       {static_cast<long long>(value), static_cast<long long>(key),
                        static_cast<long long>(value)});
}

}  // namespace erp
