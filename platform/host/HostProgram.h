#pragma once
// The host program's command line: picks the command and turns its outcome into the exit
// code.
#include <ostream>
#include <string>
#include <vector>

class HostProgram {
public:
    static constexpr int kDone = 0;
    static constexpr int kFailed = 1;
    static constexpr int kBadUsage = 2;
    // The command's changes are stored, but what follows them (the postings, the output)
    // failed.
    static constexpr int kStoredButIncomplete = 3;

    HostProgram(std::ostream& out, std::ostream& err) : m_Out(out), m_Err(err) {}

    // The arguments after the program's name; returns the exit code.
    int Run(const std::vector<std::string>& args);

private:
    static bool AsksForHelp(const std::vector<std::string>& args);
    int Dispatch(const std::vector<std::string>& args);
    // `code` of a command that stores, or kStoredButIncomplete when it succeeded but its
    // output could not be written: a caller must not run it again as if nothing was stored.
    int AfterStoring(const char* command, int code);
    void PrintUsage(std::ostream& to) const;

    std::ostream& m_Out;
    std::ostream& m_Err;
};
