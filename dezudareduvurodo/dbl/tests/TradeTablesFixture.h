#pragma once
// A company with the libraries up to TradeTables loaded, so that the host records carry the
// commercial plan's columns, and the helpers its tests share.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tboledb/SqlAddOnFieldsColumn.h"
#include "tboledb/SqlRecord.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

namespace tradetest {

constexpr const char* kLibrary = "Library.Calicore.DezudAreduvurodo.Dbl";

class TradeTablesFixture : public ::testing::Test {
protected:
    AddOnInterfaceObj& AddOn() {
        for (const auto& library : company.GetLoader().GetLibraries())
            if (library->GetNamespace().ToString() == kLibrary) return *library->GetAddOn();
        throw std::runtime_error("TradeTables is not loaded");
    }
    SqlConnection& db() { return company.GetConnection(); }

    ModulesCompany company{"TradeTables"};
};

template <class Set>
Set* SetOf(const SqlRecord& record) {
    return AddOnFieldsOf<Set>(&record);
}

// Column names in bind order, of the record or of one of its sets; "*" marks an upper-case
// code, "~" a local column.
inline std::string Layout(const SqlRecord& record, const SqlAddOnFieldsColumn* set = nullptr) {
    std::string text;
    for (const auto& c : record.GetColumns()) {
        if (c.addOn != set) continue;
        if (!text.empty()) text += ' ';
        text += c.name + (c.obj->IsUpperCase() ? "*" : "") + (c.local ? "~" : "");
    }
    return text;
}

}  // namespace tradetest
