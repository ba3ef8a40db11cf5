#include "testing/CalicoreProgram.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>

CalicoreRun RunCalicore(const std::string& arguments) {
    namespace fs = std::filesystem;
    const fs::path program =
        fs::read_symlink("/proc/self/exe").parent_path() / ".." / "bin" / "calicore";
    const std::string command = "'" + program.string() + "' " + arguments + " 2>&1";
    CalicoreRun run;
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
