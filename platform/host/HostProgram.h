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

    HostProgram(std::ostream& out, std::ostream& err) : m_Out(out), m_Err(err) {}

    // The arguments after the program's name; returns the exit code.
    int Run(const std::vector<std::string>& args);

private:
    int Dispatch(const std::vector<std::string>& args);
    void PrintUsage(std::ostream& to) const;

    std::ostream& m_Out;
    std::ostream& m_Err;
};
