#pragma once
// A company holding the loading-plan tables with their keys, and the helpers the tests share.
#include <string>
#include <vector>

#include "roviradavorov/dbl/TCargoPlan.h"
#include "roviradavorov/dbl/TCargoPlanDetail.h"
#include "roviradavorov/dbl/TDrivers.h"
#include "roviradavorov/dbl/TExpirations.h"
#include "roviradavorov/dbl/TTurns.h"
#include "roviradavorov/dbl/TVehicleExpirations.h"
#include "roviradavorov/dbl/TVehicleTurns.h"
#include "roviradavorov/dbl/TVehicles.h"
#include "testing/LibraryTablesFixture.h"

namespace haultest {

constexpr const char* kLibrary = "Library.Calicore.RovirAdAvorov.Dbl";

class HaulTablesFixture : public LibraryTablesFixture {
protected:
    HaulTablesFixture() : LibraryTablesFixture(kLibrary) {}

    SqlConnection& db() { return company.GetConnection(); }

    // The library's eight tables with their keys and indexes.
    void CreateAllTables() {
        using namespace haultables;
        CreateTables({RUNTIME_CLASS(TVehicles), RUNTIME_CLASS(TDrivers),
                      RUNTIME_CLASS(TExpirations), RUNTIME_CLASS(TVehicleExpirations),
                      RUNTIME_CLASS(TTurns), RUNTIME_CLASS(TVehicleTurns),
                      RUNTIME_CLASS(TCargoPlan), RUNTIME_CLASS(TCargoPlanDetail)},
                     {"10-Fleet.sql", "20-CargoPlan.sql"});
    }

    // The first column of each row of a query, as text.
    std::vector<std::string> Texts(const std::string& sql) {
        std::vector<std::string> out;
        for (const auto& row : db().Query(sql)) out.push_back(std::get<std::string>(row[0]));
        return out;
    }
};

// Column names in bind order; "*" marks an upper-case code, "~" a local column.
inline std::string Layout(const SqlRecord& record, const void* set = nullptr) {
    std::string text;
    for (const auto& c : record.GetColumns()) {
        if (set && c.addOn != set) continue;
        if (!text.empty()) text += ' ';
        text += c.name + (c.obj->IsUpperCase() ? "*" : "") + (c.local ? "~" : "");
    }
    return text;
}

}  // namespace haultest
