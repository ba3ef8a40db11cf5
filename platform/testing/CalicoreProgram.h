#pragma once
// The host program run as a user runs it, from a test: its exit code and what it printed on
// standard output and error together.
#include <string>

struct CalicoreRun {
    int exitCode = -1;
    std::string output;
};

// `arguments` follow the program's name as they stand (quote paths yourself). The program is
// the build's bin/calicore next to the test's own bin folder.
CalicoreRun RunCalicore(const std::string& arguments);
