#pragma once
// "calicore doc NAMESPACE": opens the company as init does, enters a new record of the
// document of that namespace from a JSON description as a user would, saves it and prints
// the stored document as JSON. A bad description, an unknown field, a bad value or a refused
// save is reported on the error stream and stores nothing.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class DocCommand {
public:
    struct Options {
        std::string documentNamespace;
        std::filesystem::path database;
        std::filesystem::path json;
        std::filesystem::path manifest;  // empty for the build's own
    };

    // Empty when the arguments are not a well-formed doc command.
    static std::optional<Options> Parse(const std::vector<std::string>& args);

    DocCommand(std::ostream& out, std::ostream& err) : m_Out(out), m_Err(err) {}

    // False after a failure, which has been reported on the error stream.
    bool Run(const Options& options);

private:
    std::ostream& m_Out;
    std::ostream& m_Err;
};
