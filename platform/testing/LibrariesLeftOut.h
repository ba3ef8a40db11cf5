#pragma once
// Every calicore run of a test, for as long as the object lives, loads the build's libraries
// less those whose name begins with a prefix ("Trade": the commercial plan's): a manifest
// without them is written in a folder (the test's own, or one of the object's, removed with
// it), and CALICORE_LIB_DIR names it until the object goes, when the variable is as it was
// before.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

class LibrariesLeftOut {
public:
    explicit LibrariesLeftOut(const std::string& prefix)
        : LibrariesLeftOut(OwnFolder(prefix), prefix) {
        m_bOwnsFolder = true;
    }
    LibrariesLeftOut(const std::filesystem::path& folder, const std::string& prefix) {
        const char* dir = std::getenv("CALICORE_LIB_DIR");
        if (dir) m_Before = dir;
        const std::filesystem::path lib =
            dir && *dir
                ? std::filesystem::path(dir)
                : std::filesystem::read_symlink("/proc/self/exe").parent_path() / ".." / "lib";
        std::ifstream in(lib / "calicore.manifest");
        m_Folder = folder / "lib";
        std::filesystem::create_directories(m_Folder);
        std::ofstream out(m_Folder / "calicore.manifest");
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
        setenv("CALICORE_LIB_DIR", m_Folder.c_str(), 1);
    }
    ~LibrariesLeftOut() {
        if (m_Before)
            setenv("CALICORE_LIB_DIR", m_Before->c_str(), 1);
        else
            unsetenv("CALICORE_LIB_DIR");
        if (!m_bOwnsFolder) return;
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder.parent_path(), ignored);
    }
    LibrariesLeftOut(const LibrariesLeftOut&) = delete;
    LibrariesLeftOut& operator=(const LibrariesLeftOut&) = delete;

    // How many libraries of the manifest were left out: none when the prefix names none.
    int GetLeftOut() const { return m_nLeftOut; }

private:
    static std::filesystem::path OwnFolder(const std::string& prefix) {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        return std::filesystem::temp_directory_path() /
               ("calicore-lib-" + prefix + "-" + std::to_string(stamp));
    }

    std::filesystem::path m_Folder;
    std::optional<std::string> m_Before;
    bool m_bOwnsFolder = false;
    int m_nLeftOut = 0;
};
