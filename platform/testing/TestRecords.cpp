/*
 * Creates records from their runtime class and stores clones of them, so the table never binds to
 * the caller's own record.
 */
#include "testing/TestRecords.h"

#include "tboledb/SqlRecord.h"
#include "tboledb/SqlTable.h"

std::unique_ptr<SqlRecord> CreateRecord(const CRuntimeClass* recordClass) {
    return std::unique_ptr<SqlRecord>(dynamic_cast<SqlRecord*>(recordClass->CreateObject()));
}

void InsertRecord(const SqlRecord& record) {
    const auto copy = record.Clone();
    SqlTable table(copy.get());
    table.Open(true);
    table.AddNew(false);
    table.Update();
}
