#pragma once
// An open company, as every command of the host starts from it: the database opened (created
// when missing only where asked: a mistyped path must not become an empty company), the manifest's
// libraries loaded and registered in it, each module brought to its database release, and the
// work an earlier run left due completed. The libraries go before the company they registered
// in.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/HostError.h"
#include "tboledb/DatabaseRelease.h"
#include "tboledb/SqlConnection.h"

class LibraryLoader;

class CompanySession {
public:
    enum class Missing { Refuse, Create };
    // An empty manifest is the build's own. A database that holds tables but is no company
    // (another program's file) is refused. Throws HostError, naming what failed.
    CompanySession(const std::filesystem::path& database, const std::filesystem::path& manifest,
                   Missing missing = Missing::Refuse);
    ~CompanySession();
    CompanySession(const CompanySession&) = delete;
    CompanySession& operator=(const CompanySession&) = delete;

    SqlConnection& GetConnection() { return m_Connection; }
    // Creates again the indexes of the modules' scripts that the database lacks (a key dropped
    // by hand); the number created. Throws HostError when one cannot be (duplicate keys).
    int RestoreIndexes();
    // Runs a command's work on the open company. An exception of a library's own class is told
    // in words (a HostError) while the library is loaded: once the session has unloaded it, the
    // exception's code is gone and nothing may read it.
    template <class Work>
    auto Run(Work&& work) -> decltype(work()) {
        try {
            return work();
        } catch (const HostError&) {
            throw;
        } catch (const std::exception& e) {
            throw HostError(HostError::Describe(e));
        }
    }
    LibraryLoader& GetLoader() { return *m_pLoader; }
    const LibraryLoader& GetLoader() const { return *m_pLoader; }
    const std::vector<DatabaseRelease::Module>& GetModules() const { return m_Modules; }
    const std::vector<DatabaseRelease::Result>& GetResults() const { return m_Results; }

private:
    // The work that an earlier run left due on the company (the postings of a save, when the
    // program was killed or they failed) is completed; what is still due is a warning.
    void CompleteDueWork();
    // The libraries first, then the framework forgets the connection.
    void Close();
    static void OpenDatabase(SqlConnection& connection, const std::filesystem::path& path,
                             Missing missing);
    // The tables of a file: some, none of them the company's release marks.
    static bool IsForeign(const std::vector<std::string>& tables);

    SqlConnection m_Connection;
    // Declared after the connection, so that it goes first.
    std::unique_ptr<LibraryLoader> m_pLoader;
    std::vector<DatabaseRelease::Module> m_Modules;
    std::vector<DatabaseRelease::Result> m_Results;
};
