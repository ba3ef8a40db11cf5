#pragma once
// "calicore run NAMESPACE": opens the company as init does, opens the batch procedure or
// wizard of that namespace with its window, types its fields, grids and pages from a JSON
// description as a user would, presses its commands (its Start button without any) and
// prints its messages, its boxes and what the run changed in the company.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class RunCommand {
public:
    struct Options {
        std::string documentNamespace;
        std::filesystem::path database;
        std::filesystem::path json;      // empty: nothing typed, Start pressed
        std::filesystem::path manifest;  // empty for the build's own
        std::string picture;             // CONTROL=FILE: a chart's picture after the run
    };

    // Empty when the arguments are not a well-formed run command.
    // `problem`, when given, says what is wrong with a run command.
    static std::optional<Options> Parse(const std::vector<std::string>& args,
                                        std::string* problem = nullptr);

    RunCommand(std::ostream& out, std::ostream& err) : m_Out(out), m_Err(err) {}

    // The exit code: 0 done; 1 the run failed, was stopped or refused what was typed (the
    // reason on the error stream); 2 --picture names no chart of the window (nothing run). The
    // procedures run as one unit, so a failed run stores nothing.
    int Run(const Options& options);

private:
    std::ostream& m_Out;
    std::ostream& m_Err;
};
