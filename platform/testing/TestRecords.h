#pragma once
// Records as a test builds and stores them to arrange the rows it reads.
#include <memory>

struct CRuntimeClass;
class SqlRecord;

// A new record of a record class.
std::unique_ptr<SqlRecord> CreateRecord(const CRuntimeClass* recordClass);
// Stores a copy of the record with every value it holds.
void InsertRecord(const SqlRecord& record);
