#pragma once
// The host's base for records that serve as the rows of a slave data block: a table record
// built from its table name alone, with no connection of its own (it reads and writes on the
// connection of the document that holds it).
#include <string>

#include "tboledb/SqlRecord.h"

namespace erp {

class SqlRecordSlavable : public SqlRecord {
    DECLARE_DYNAMIC(SqlRecordSlavable)
public:
    explicit SqlRecordSlavable(const std::string& tableName) : SqlRecord(tableName) {}
};

}  // namespace erp
