/*
 * Looks for and inserts rows through record classes known only by name. A record is created from
 * its runtime class, its data objects bring the given values to their stored form, and these are
 * then bound to a COUNT query or written through an SqlTable. Exists and InsertIfMissing share
 * that conversion, so a key is compared in the form in which it is stored.
 */
#include "host/CatalogRows.h"

#include <algorithm>
#include <memory>

#include "host/HostError.h"
#include "tbgeneric/DataObj.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlRecord.h"
#include "tboledb/SqlTable.h"

namespace {
std::unique_ptr<SqlRecord> MakeRecord(const std::string& className) {
    const CRuntimeClass* recordClass = CRuntimeClass::FromName(className);
    CObject* object = recordClass ? recordClass->CreateObject() : nullptr;
    // The cast gives null for an unknown class, for one that creates no object and for an object
    // that is no SqlRecord. In the last case nothing owns the object yet, hence the delete below,
    // which does nothing on null.
    std::unique_ptr<SqlRecord> record(dynamic_cast<SqlRecord*>(object));
    if (!record) {
        delete object;
        throw HostError("no loaded library defines the record " + className);
    }
    return record;
}

// The column takes the value in its stored form (upper case for codes, dates as stored).
DataObj& Assign(SqlRecord& record, const std::string& column, const DbValue& value) {
    DataObj* data = record.GetDataObjFromColumnName(column);
    if (!data)
        throw HostError("the record of " + record.GetTableName() + " has no column " + column);
    data->SetDbValue(value);
    return *data;
}

// Names cannot be bound as parameters, so they go into the SQL text, quoted so that a keyword can
// serve as a name.
std::string QuotedIdentifier(const std::string& name) {
    return "\"" + name + "\"";
}
}  // namespace

bool CatalogRows::IsLoaded(const std::string& className) {
    return CRuntimeClass::FromName(className) != nullptr;
}

bool CatalogRows::Exists(const std::string& className, const Values& key) const {
    const auto record = MakeRecord(className);
    std::string sql = "SELECT COUNT(*) FROM " + QuotedIdentifier(record->GetTableName());
    std::vector<DbValue> params;
    for (const auto& [column, value] : key) {
        // `params` is empty only for the first column, so two columns A and B give WHERE "A" = ?
        // AND "B" = ?. An empty key adds no WHERE, and any row of the table then counts.
        sql += (params.empty() ? " WHERE " : " AND ") + QuotedIdentifier(column) + " = ?";
        params.push_back(Assign(*record, column, value).GetDbValue());
    }
    const auto rows = m_Connection.Query(sql, params);
    return std::get<long long>(rows.at(0).at(0)) > 0;
}

bool CatalogRows::InsertIfMissing(const std::string& className, const Values& values,
                                  size_t keyCount) const {
    // The min keeps the range inside `values` when keyCount is larger; the whole row is then the
    // key.
    const Values key(values.begin(), values.begin() + std::min(keyCount, values.size()));
    if (Exists(className, key)) return false;
    const auto record = MakeRecord(className);
    for (const auto& [column, value] : values) Assign(*record, column, value);
    SqlTable table(record.get(), m_Connection.GetDefaultSession());
    table.Open(true);
    table.AddNew(false);
    table.Update();
    return true;
}
