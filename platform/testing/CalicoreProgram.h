#pragma once
// The calicore program as a scenario test drives it: run with its arguments, its output and
// errors read together, its exit code kept.
#include <filesystem>
#include <string>

struct ProgramRun {
    int exitCode;
    std::string output;
};

// The calicore program built beside the test programs (under CALICORE_LIB_DIR/.. when set).
std::filesystem::path CalicoreProgram();

// `arguments` go to the shell as they stand: the caller quotes what needs it. An exit code
// of -1: the program could not be started or did not exit on its own.
ProgramRun RunCalicore(const std::string& arguments);

struct ProgramOutcome {
    int exit;
    std::string out;
    std::string err;
};

// The same with its output and its errors apart, held in files of `folder` on the way.
ProgramOutcome RunCalicoreApart(const std::string& arguments, const std::filesystem::path& folder);
