#pragma once
// The host program run from a test with its standard output and its errors kept apart, for
// the tests that check what goes where.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct ProgramOutcome {
    int exit;
    std::string out;
    std::string err;
};

// `arguments` follow the program's name as they stand (quote paths yourself); the two
// streams are held in files of `folder` on the way. The program is the build's bin/calicore
// next to the test's own bin folder.
inline ProgramOutcome RunCalicoreApart(const std::string& arguments,
                                       const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const auto readWhole = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const fs::path program =
        fs::read_symlink("/proc/self/exe").parent_path() / ".." / "bin" / "calicore";
    const fs::path out = folder / "out.txt", err = folder / "err.txt";
    const std::string command = "'" + program.string() + "' " + arguments + " > '" + out.string() +
                                "' 2> '" + err.string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readWhole(out), readWhole(err)};
}
