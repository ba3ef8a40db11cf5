/*
 * Loads the manifest's libraries in order on the test company's connection, then runs the database
 * release over their modules.
 */
#include "testing/ModulesCompany.h"

namespace {
std::vector<LibraryManifest::Entry> LibrariesUpTo(const std::string& lastLibrary) {
    std::vector<LibraryManifest::Entry> libraries;
    for (auto& entry : LibraryManifest::Read(LibraryManifest::DefaultPath())) {
        libraries.push_back(entry);
        // Tested after the push, to include the named library; a name not found takes all.
        if (entry.name == lastLibrary) break;
    }
    return libraries;
}
}  // namespace

ModulesCompany::ModulesCompany(const std::string& lastLibrary) {
    m_Loader.Load(LibrariesUpTo(lastLibrary), &GetConnection());
    m_Releases = DatabaseRelease(GetConnection()).Run(m_Loader.GetDatabaseModules());
}
