#pragma once
// A company database of its own for one test, in a temporary folder that goes with it.
#include <filesystem>
#include <memory>

#include "tboledb/SqlConnection.h"

class TestCompany {
public:
    TestCompany();
    ~TestCompany();
    TestCompany(const TestCompany&) = delete;
    TestCompany& operator=(const TestCompany&) = delete;

    SqlConnection& GetConnection() { return *m_pConnection; }
    const std::filesystem::path& GetFolder() const { return m_Folder; }
    std::filesystem::path GetDatabasePath() const { return m_Folder / "company.db"; }
    // Creates the tables of the given records' classes.
    void CreateTables(std::initializer_list<const CRuntimeClass*> recordClasses);

private:
    std::filesystem::path m_Folder;
    std::unique_ptr<SqlConnection> m_pConnection;
};
