#pragma once
#include "tboledb/SqlRecord.h"

// A view's record; it is read, never written.
class SqlRecordView : public SqlRecord {
    DECLARE_DYNAMIC(SqlRecordView)
public:
    explicit SqlRecordView(const std::string& viewName, SqlConnection* connection = nullptr)
        : SqlRecord(viewName, connection, VIEW_TYPE) {}
};
