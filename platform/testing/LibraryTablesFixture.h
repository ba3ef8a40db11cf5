#pragma once
// A test company holding some tables and sql scripts of one table library, and a helper that
// stores a record as it is.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "tboledb/SqlRecord.h"
#include "tboledb/SqlScripts.h"
#include "tboledb/SqlTable.h"
#include "testing/TestCompany.h"
#include "testing/TestRecords.h"

class LibraryTablesFixture : public ::testing::Test {
protected:
    explicit LibraryTablesFixture(std::string libraryNamespace)
        : m_Library(std::move(libraryNamespace)) {}

    // Creates the tables of the records and runs the named scripts of the library.
    void CreateTables(std::initializer_list<const CRuntimeClass*> records,
                      std::initializer_list<const char*> scripts) {
        company.CreateTables(records);
        for (const char* name : scripts) RunScript(name);
    }

    void RunScript(const char* name) {
        const auto* library = SqlScripts::For(m_Library);
        ASSERT_NE(library, nullptr) << m_Library;
        for (const auto& s : library->scripts)
            if (s.name == name) return company.GetConnection().ExecuteScript(s.text);
        FAIL() << "no script " << name;
    }

    // Stores a copy of the record with every value it holds.
    static void Insert(const SqlRecord& record) { InsertRecord(record); }

    TestCompany company;

private:
    std::string m_Library;
};
