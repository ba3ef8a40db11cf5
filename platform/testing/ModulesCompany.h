#pragma once
// A test company with the build's libraries loaded and the database brought to the
// modules' releases, as `calicore init` leaves it.
#include <string>

#include "host/LibraryLoader.h"
#include "testing/TestCompany.h"

class ModulesCompany : public TestCompany {
public:
    // Loads the manifest's libraries up to and including `lastLibrary` (all when empty), so
    // a library's tests do not depend on the libraries built on top of it.
    explicit ModulesCompany(const std::string& lastLibrary = "");
    LibraryLoader& GetLoader() { return m_Loader; }
    const std::vector<DatabaseRelease::Result>& GetReleases() const { return m_Releases; }

private:
    LibraryLoader m_Loader;
    std::vector<DatabaseRelease::Result> m_Releases;
};
