#pragma once
// Checks that the catalogued records and the database agree in both directions: every
// column a record (with its extra sets) binds exists in its table, and every column of the
// table is bound by the record or one of its sets.
#include <string>
#include <vector>

class SqlConnection;

class SchemaCheck {
public:
    // One line per mismatch; empty when all agree. Only tables (not views) whose catalog
    // namespace starts with `namespacePrefix` are checked ("" for all).
    static std::vector<std::string> Run(SqlConnection& connection, const std::string& namespacePrefix = "");
};
