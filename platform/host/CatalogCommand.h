#pragma once
// "calicore list" and "calicore describe NAMESPACE": open the company as init does, then print
// every document and batch the loaded libraries registered, or what one of them takes.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class CatalogCommand {
public:
    struct Options {
        std::string documentNamespace;  // empty: list them all
        std::filesystem::path database;
        std::filesystem::path manifest;  // empty for the build's own
    };

    // Empty when the arguments are not a well-formed list or describe command.
    // `problem`, when given, says what is wrong with a list or describe command.
    static std::optional<Options> Parse(const std::vector<std::string>& args,
                                        std::string* problem = nullptr);

    CatalogCommand(std::ostream& out, std::ostream& err) : m_Out(out), m_Err(err) {}

    // The exit code: 0 done; 1 the company or the document could not be opened, or the output
    // could not be written.
    int Run(const Options& options);

private:
    std::ostream& m_Out;
    std::ostream& m_Err;
};
