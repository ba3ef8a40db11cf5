/*
 * Finds the code by its place in the record, not by its name, so one class can serve any record
 * whose first column is a DataStr. DBTCodeMaster's query and checks call the overrides.
 */
#include "erp/core/DBTCodeDescription.h"

#include <utility>

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTCodeDescription, DBTCodeMaster)

DBTCodeDescription::DBTCodeDescription(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                                       const std::string& name, std::string what)
    : DBTCodeMaster(recordClass, document, name, std::move(what)) {}

DataStr& DBTCodeDescription::GetCode() const {
    return dynamic_cast<DataStr&>(*GetRecord()->GetColumns().front().obj);
}

bool DBTCodeDescription::IsCodeStored(const DataStr& code) {
    // A separate record receives the result, so the one being entered in the document is not
    // overwritten.
    std::unique_ptr<SqlRecord> record(
        dynamic_cast<SqlRecord*>(GetRecord()->GetRuntimeClass()->CreateObject()));
    auto& column = dynamic_cast<DataStr&>(*record->GetColumns().front().obj);
    SqlTable table(record.get(), GetDocument()->GetReadOnlySqlSession());
    table.Open();
    table.Select(column);
    table.AddFilterKey(column, "P1", code);
    table.Query();
    return !table.IsEOF();
}

}  // namespace erp
