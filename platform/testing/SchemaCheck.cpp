/*
 * Compares the columns that the catalog's records bind with those the database's tables hold, in
 * both directions, and returns a line for each mismatch. Names are compared in upper case, so case
 * alone makes no difference.
 */
#include "testing/SchemaCheck.h"

#include <memory>
#include <set>

#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlRecord.h"

namespace {
std::set<std::string> TableColumns(SqlConnection& connection, const std::string& table) {
    std::set<std::string> names;
    for (const auto& row : connection.Query("SELECT name FROM pragma_table_info(?)", {table}))
        names.insert(ToUpper(std::get<std::string>(row[0])));
    return names;
}
}  // namespace

std::vector<std::string> SchemaCheck::Run(SqlConnection& connection, const std::string& namespacePrefix) {
    std::vector<std::string> problems;
    for (const auto& entry : connection.GetCatalog().GetEntries()) {
        if (entry.kind != SqlCatalog::TABLE || !StartsWithNoCase(entry.ns.ToString(), namespacePrefix)) continue;
        const std::unique_ptr<CObject> object(entry.recordClass->CreateObject());
        const auto& record = dynamic_cast<const SqlRecord&>(*object);
        std::set<std::string> stored = TableColumns(connection, entry.tableName);
        if (stored.empty()) {
            problems.push_back(entry.tableName + ": no such table");
            continue;
        }
        for (const auto& c : record.GetColumns()) {
            if (c.local) continue;
            // Striking off each bound column leaves the unbound ones: with A and B stored and A
            // and C bound, C is reported here and B below.
            if (!stored.erase(ToUpper(c.name))) problems.push_back(entry.tableName + "." + c.name + ": not in the table");
        }
        for (const auto& name : stored) problems.push_back(entry.tableName + "." + name + ": bound by no record");
    }
    return problems;
}
