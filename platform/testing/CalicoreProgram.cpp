#include "testing/CalicoreProgram.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

std::filesystem::path CalicoreProgram() {
    if (const char* libs = std::getenv("CALICORE_LIB_DIR"))
        return std::filesystem::path(libs) / ".." / "bin" / "calicore";
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / ".." / "bin" /
           "calicore";
}

ProgramRun RunCalicore(const std::string& arguments) {
    const std::string command = "'" + CalicoreProgram().string() + "' " + arguments + " 2>&1";
    ProgramRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

namespace {

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ProgramOutcome RunCalicoreApart(const std::string& arguments, const std::filesystem::path& folder) {
    const std::filesystem::path out = folder / "out.txt", err = folder / "err.txt";
    const std::string command = "'" + CalicoreProgram().string() + "' " + arguments + " > '" +
                                out.string() + "' 2> '" + err.string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadWhole(out), ReadWhole(err)};
}
