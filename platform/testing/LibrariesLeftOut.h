#pragma once
// Every calicore run of a test, for as long as the object lives, loads the build's libraries
// less those whose name begins with a prefix ("Trade": the commercial plan's): a manifest
// without them is written in a folder of the test's, and CALICORE_LIB_DIR names it until the
// object goes, when the variable is as it was before.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

class LibrariesLeftOut {
public:
    LibrariesLeftOut(const std::filesystem::path& folder, const std::string& prefix) {
        const char* dir = std::getenv("CALICORE_LIB_DIR");
        if (dir) m_Before = dir;
        const std::filesystem::path lib =
            dir && *dir
                ? std::filesystem::path(dir)
                : std::filesystem::read_symlink("/proc/self/exe").parent_path() / ".." / "lib";
        std::ifstream in(lib / "calicore.manifest");
        const std::filesystem::path reduced = folder / "lib";
        std::filesystem::create_directories(reduced);
        std::ofstream out(reduced / "calicore.manifest");
        for (std::string line; std::getline(in, line);) {
            if (line.rfind(prefix, 0) == 0) {
                ++m_nLeftOut;
                continue;
            }
            std::istringstream fields(line);
            std::string name, file, ns;
            std::getline(fields, name, '\t');
            std::getline(fields, file, '\t');
            std::getline(fields, ns, '\t');
            out << name << '\t' << std::filesystem::absolute(lib / file).string() << '\t' << ns
                << '\n';
        }
        setenv("CALICORE_LIB_DIR", reduced.c_str(), 1);
    }
    ~LibrariesLeftOut() {
        if (m_Before)
            setenv("CALICORE_LIB_DIR", m_Before->c_str(), 1);
        else
            unsetenv("CALICORE_LIB_DIR");
    }
    LibrariesLeftOut(const LibrariesLeftOut&) = delete;
    LibrariesLeftOut& operator=(const LibrariesLeftOut&) = delete;

    // How many libraries of the manifest were left out: none when the prefix names none.
    int GetLeftOut() const { return m_nLeftOut; }

private:
    std::optional<std::string> m_Before;
    int m_nLeftOut = 0;
};
