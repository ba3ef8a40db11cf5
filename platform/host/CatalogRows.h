#pragma once
// Rows of the catalogued tables written through their record classes, found by name (see
// CRuntimeClass::FromName), so that the host needs no library's headers: the record gives the
// table, the column names, the stored forms and its defaults, also those of the extra column
// sets attached to it.
#include <string>
#include <utility>
#include <vector>

#include "tbgeneric/DbValue.h"

class SqlConnection;

class CatalogRows {
public:
    // Column names and values.
    using Values = std::vector<std::pair<std::string, DbValue>>;

    explicit CatalogRows(SqlConnection& connection) : m_Connection(connection) {}

    // Whether a library that defines the record class is loaded.
    static bool IsLoaded(const std::string& className);
    // Whether the table holds a row with these key values. Throws HostError for a class that is
    // not loaded or a column its record does not have.
    bool Exists(const std::string& className, const Values& key) const;
    // Inserts the row, with the record's defaults for the columns not given, unless the table
    // holds its key (the first `keyCount` values) already; true when it inserted it.
    bool InsertIfMissing(const std::string& className, const Values& values, size_t keyCount) const;

private:
    SqlConnection& m_Connection;
};
