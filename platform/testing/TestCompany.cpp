/*
 * Gives a test its own database file in a fresh folder and makes its connection the default one
 * until the object goes.
 */
#include "testing/TestCompany.h"

#include <stdlib.h>

#include "tboledb/DatabaseRelease.h"
#include "tboledb/SqlRecord.h"

namespace {
std::filesystem::path MakeTempFolder() {
    // mkdtemp writes the generated name over the six X's, so the pattern must be a writable
    // string.
    std::string pattern = (std::filesystem::temp_directory_path() / "calicore-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}
}  // namespace

TestCompany::TestCompany() : m_Folder(MakeTempFolder()), m_pConnection(std::make_unique<SqlConnection>()) {
    m_pConnection->Open(GetDatabasePath().string());
    AfxSetDefaultSqlConnection(m_pConnection.get());
}

TestCompany::~TestCompany() {
    if (AfxGetDefaultSqlConnection() == m_pConnection.get()) AfxSetDefaultSqlConnection(nullptr);
    // The connection goes before the folder that holds its file.
    m_pConnection.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_Folder, ignored);
}

void TestCompany::CreateTables(std::initializer_list<const CRuntimeClass*> recordClasses) {
    DatabaseRelease release(*m_pConnection);
    for (const CRuntimeClass* cls : recordClasses) {
        const std::unique_ptr<CObject> object(cls->CreateObject());
        // A class that is not a SqlRecord throws std::bad_cast here.
        release.EnsureTable(dynamic_cast<const SqlRecord&>(*object));
    }
}
