#include "host/CompanySession.h"

#include <algorithm>

#include "host/HostError.h"
#include "host/LibraryLoader.h"
#include "host/LibraryManifest.h"
#include "host/TerminalSafeBuffer.h"
#include "host/TestKillPoints.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/DueWork.h"

CompanySession::CompanySession(const std::filesystem::path& database,
                               const std::filesystem::path& manifest, Missing missing) {
    try {
        OpenDatabase(m_Connection, database, missing);
    } catch (const std::exception& e) {
        throw HostError("cannot open the company database " + database.string() + ": " +
                        HostError::Describe(e));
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
                            HostError::Describe(e));
        }
        CompleteDueWork();
    } catch (const HostError&) {
        Close();
        throw;
    } catch (const std::exception& e) {
        // A library's own exception is told before the library goes with its code.
        const HostError told(HostError::Describe(e));
        Close();
        throw told;
    } catch (...) {
        Close();
        throw;
    }
}

void CompanySession::CompleteDueWork() {
    DueWork::Outcome outcome;
    try {
        outcome = DueWork::CompleteAll();
    } catch (const std::exception& e) {
        outcome.left.push_back(HostError::Describe(e));
    }
    // What an earlier run left and this one stored is said, so that a change to the company
    // that the command did not ask for is never silent.
    for (const std::string& line : outcome.done)
        ApplicationContext::Get().Log("calicore: note: " + TerminalSafeBuffer::Escape(line));
    // The command goes on: what is still due is no fault of it, and the next run tries again.
    for (const std::string& line : outcome.left)
        ApplicationContext::Get().Log("calicore: warning: " + TerminalSafeBuffer::Escape(line));
}

int CompanySession::RestoreIndexes() {
    try {
        return DatabaseRelease(m_Connection).RestoreIndexes(m_Modules);
    } catch (const std::exception& e) {
        throw HostError(std::string("cannot restore the modules' indexes: ") +
                        HostError::Describe(e));
    }
}

CompanySession::~CompanySession() {
    Close();
}

void CompanySession::Close() {
    m_pLoader.reset();
    if (AfxGetDefaultSqlConnection() == &m_Connection) AfxSetDefaultSqlConnection(nullptr);
}

void CompanySession::OpenDatabase(SqlConnection& connection, const std::filesystem::path& path,
                                  Missing missing) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) throw HostError("it is a folder");
    const auto folder = std::filesystem::absolute(path).parent_path();
    if (!std::filesystem::is_directory(folder, ignored))
        throw HostError("its folder " + folder.string() + " does not exist");
    const bool exists = std::filesystem::exists(path, ignored);
    if (!exists && missing == Missing::Refuse)
        throw HostError("it does not exist (calicore init or demo creates a company)");
    if (exists && !std::filesystem::is_regular_file(path, ignored))
        throw HostError("it is not a regular file");
    // Checked before the file is written to, which would switch another program's file to WAL.
    const auto check = [missing](const std::vector<std::string>& tables) {
        if (IsForeign(tables))
            throw HostError("it is not a Calicore company: it holds tables of another program");
        // An empty file is no company either: a command that only reads or enters records
        // would otherwise set it up as one under the name the user typed by mistake.
        if (tables.empty() && missing == Missing::Refuse)
            throw HostError(
                "it is not a Calicore company: it is empty (calicore init or demo "
                "makes a company)");
    };
    connection.Open(path.string(), missing == Missing::Create,
                    exists ? SqlConnection::TablesCheck(check) : nullptr);
    TestKillPoints::Install(connection);
}

bool CompanySession::IsForeign(const std::vector<std::string>& tables) {
    return !tables.empty() && std::find(tables.begin(), tables.end(), "TB_DBMark") == tables.end();
}
