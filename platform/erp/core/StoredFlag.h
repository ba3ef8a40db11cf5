#pragma once
// A document's mark on another stored row (invoiced, delivered, summarised): a boolean column
// of the row that `keyColumn` = `key` names, written only where it differs, so that a mark
// already standing changes nothing.
#include <string>

#include "tbgeneric/Export.h"

class SqlConnection;

namespace erp {

TB_EXPORT void SetStoredFlag(SqlConnection& connection, const std::string& table,
                             const char* flagColumn, const char* keyColumn, long key, bool value);

}  // namespace erp
