#include "testing/CalicoreProgram.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>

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
