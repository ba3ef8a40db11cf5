#pragma once
// Runs a program as a child process and keeps its exit code and output.
#include <filesystem>
#include <string>
#include <vector>

class ProgramRun {
public:
    // Standard output and error go through files in `folder`. A program killed by a signal
    // has the exit code -1.
    // With `stdoutFd`, standard output goes to that descriptor instead (a pipe nobody reads, a
    // full device) and `out` stays empty.
    static ProgramRun Of(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& folder, int stdoutFd = -1);

    int exitCode = -1;
    std::string out;
    std::string err;
};
