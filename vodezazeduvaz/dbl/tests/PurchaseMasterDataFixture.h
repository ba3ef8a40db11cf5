#pragma once
// A company with some of the purchase tables and their keys, and a helper that stores a
// record as it is.
#include <gtest/gtest.h>

#include <initializer_list>

#include "tboledb/SqlScripts.h"
#include "tboledb/SqlTable.h"
#include "testing/TestCompany.h"

namespace purchasemasterdata {

class PurchaseMasterDataFixture : public ::testing::Test {
protected:
    // Creates the tables of the records and runs the named scripts of the library.
    void CreateTables(std::initializer_list<const CRuntimeClass*> records,
                      std::initializer_list<const char*> scripts) {
        company.CreateTables(records);
        const auto* library = SqlScripts::For("Library.Calicore.VodezAzeduvaz.Dbl");
        ASSERT_NE(library, nullptr);
        for (const char* name : scripts) {
            bool found = false;
            for (const auto& s : library->scripts) {
                if (s.name != name) continue;
                company.GetConnection().ExecuteScript(s.text);
                found = true;
            }
            ASSERT_TRUE(found) << name;
        }
    }

    // Inserts a copy of the record with every value it holds.
    template <class T>
    static void Insert(const T& record) {
        T copy(record);
        SqlTable table(&copy);
        table.Open(true);
        table.AddNew(false);
        table.Update();
    }

    TestCompany company;
};

}  // namespace purchasemasterdata
