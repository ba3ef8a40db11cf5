#pragma once
// The host program run as a user runs it, from a test: its exit code and what it printed on
// standard output and error together.
#include <filesystem>
#include <string>
#include <utility>

struct CalicoreRun {
    int exitCode = -1;
    std::string output;
};

// `arguments` follow the program's name as they stand (quote paths yourself). The program is
// the build's bin/calicore next to the test's own bin folder. With `testPoint`, the program
// runs with it as CALICORE_TEST_KILL (host/TestKillPoints.h).
CalicoreRun RunCalicore(const std::string& arguments, const std::string& testPoint = "");

// Two users at once: `first` and `second` started together, each on a thread of its own.
std::pair<CalicoreRun, CalicoreRun> RunCalicoreAtOnce(const std::string& first,
                                                      const std::string& second);

// Two users meeting where the test says: `held` stops just before its `nth` outermost
// transaction begins (its save, once it has read and typed everything), `other` runs to its
// end meanwhile, then `held` goes on. `gate` is a file of the test's own that the held program
// creates while it waits. `reached` tells whether it got there.
struct MeetingRuns {
    CalicoreRun held;
    CalicoreRun other;
    bool reached = false;
};
MeetingRuns RunCalicoreMeeting(const std::string& held, int nth, const std::string& other,
                               const std::filesystem::path& gate);
