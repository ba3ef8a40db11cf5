#pragma once
// A company brought to the excise module's release, and the helpers the tests share.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tboledb/SqlRecord.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

namespace excisetest {

constexpr const char* kLibrary = "Library.Calicore.QVTeleAccise.Dbl";

// The library's 45 records in the order it enters them in the catalog.
std::vector<const CRuntimeClass*> AllRecords();

// Column names in bind order; "*" marks an upper-case column, "~" a local one.
inline std::string Layout(const SqlRecord& record, const void* set = nullptr) {
    std::string text;
    for (const auto& c : record.GetColumns()) {
        if (set && c.addOn != set) continue;
        if (!text.empty()) text += ' ';
        text += c.name + (c.obj->IsUpperCase() ? "*" : "") + (c.local ? "~" : "");
    }
    return text;
}

class ExciseTablesFixture : public ::testing::Test {
protected:
    SqlConnection& db() { return company.GetConnection(); }

    // Stores a copy of the record with every value it holds.

    // The first column of each row of a query, as text.
    std::vector<std::string> Texts(const std::string& sql,
                                   const std::vector<DbValue>& params = {}) {
        std::vector<std::string> out;
        for (const auto& row : db().Query(sql, params))
            out.push_back(std::get<std::string>(row[0]));
        return out;
    }

    ModulesCompany company{"ExciseTables"};
};

}  // namespace excisetest
