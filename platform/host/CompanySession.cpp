#include "host/CompanySession.h"

#include "host/HostError.h"
#include "host/LibraryLoader.h"
#include "host/LibraryManifest.h"

CompanySession::CompanySession(const std::filesystem::path& database,
                               const std::filesystem::path& manifest) {
    try {
        OpenDatabase(m_Connection, database);
    } catch (const std::exception& e) {
        throw HostError("cannot open the company database " + database.string() + ": " + e.what());
    }
    AfxSetDefaultSqlConnection(&m_Connection);
    try {
        m_pLoader = std::make_unique<LibraryLoader>();
        m_pLoader->LoadManifest(manifest.empty() ? LibraryManifest::DefaultPath() : manifest,
                                &m_Connection);
        m_Modules = m_pLoader->GetDatabaseModules();
        try {
            m_Results = DatabaseRelease(m_Connection).Run(m_Modules);
        } catch (const std::exception& e) {
            throw HostError(std::string("cannot bring the database to the modules' releases: ") +
                            e.what());
        }
    } catch (...) {
        Close();
        throw;
    }
}

CompanySession::~CompanySession() {
    Close();
}

void CompanySession::Close() {
    m_pLoader.reset();
    if (AfxGetDefaultSqlConnection() == &m_Connection) AfxSetDefaultSqlConnection(nullptr);
}

void CompanySession::OpenDatabase(SqlConnection& connection, const std::filesystem::path& path) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) throw HostError("it is a folder");
    const auto folder = std::filesystem::absolute(path).parent_path();
    if (!std::filesystem::is_directory(folder, ignored))
        throw HostError("its folder " + folder.string() + " does not exist");
    connection.Open(path.string());
}
