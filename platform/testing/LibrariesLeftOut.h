#pragma once
// Every calicore run of a test, while an object of this class lives, with the build's libraries
// less those whose name begins with a prefix (the commercial plan's "Trade", for one): the
// manifest written into a folder of its own, named by CALICORE_LIB_DIR, which is set back when
// the object goes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

class LibrariesLeftOut {
public:
    explicit LibrariesLeftOut(const std::string& prefix) {
        const char* dir = std::getenv("CALICORE_LIB_DIR");
        const std::filesystem::path lib =
            dir && *dir
                ? std::filesystem::path(dir)
                : std::filesystem::read_symlink("/proc/self/exe").parent_path() / ".." / "lib";
        std::ifstream in(lib / "calicore.manifest");
        EXPECT_TRUE(in) << lib;
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        m_Folder = std::filesystem::temp_directory_path() /
                   ("calicore-lib-" + prefix + "-" + std::to_string(stamp));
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
        EXPECT_GT(m_nLeftOut, 0) << prefix;
        if (dir) m_Former = dir;
        setenv("CALICORE_LIB_DIR", m_Folder.c_str(), 1);
    }
    ~LibrariesLeftOut() {
        if (m_Former)
            setenv("CALICORE_LIB_DIR", m_Former->c_str(), 1);
        else
            unsetenv("CALICORE_LIB_DIR");
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }
    LibrariesLeftOut(const LibrariesLeftOut&) = delete;
    LibrariesLeftOut& operator=(const LibrariesLeftOut&) = delete;

    int LeftOut() const { return m_nLeftOut; }

private:
    std::filesystem::path m_Folder;
    std::optional<std::string> m_Former;
    int m_nLeftOut = 0;
};
