#pragma once
// "calicore init": opens (or creates) the company database, loads every library, runs the
// registrations and brings each module to its database release.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class CompanySession;

class InitCommand {
public:
    struct Options {
        std::filesystem::path database;
        std::filesystem::path manifest;  // empty for the build's own
    };

    // Empty when the arguments are not a well-formed init command.
    // `problem`, when given, says what is wrong with the command's line.
    static std::optional<Options> Parse(const std::vector<std::string>& args,
                                        std::string* problem = nullptr);

    InitCommand(std::ostream& out, std::ostream& err) : m_Out(out), m_Err(err) {}

    // False after a failure, which has been reported on the error stream.
    bool Run(const Options& options);

private:
    void PrintLibraries(const CompanySession& company) const;

    std::ostream& m_Out;
    std::ostream& m_Err;
};
