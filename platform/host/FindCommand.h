#pragma once
// "calicore find NAMESPACE": open the company as init does, then find the stored records of
// the document of that namespace as its find mode does: the values typed into the columns it
// searches (a code, a description, a correction's period or dates), every record that holds
// them listed.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class FindCommand {
public:
    struct Options {
        std::string documentNamespace;
        std::filesystem::path database;
        std::string key;                 // "COLUMN=VALUE[&COLUMN=VALUE]" typed in find mode
        std::filesystem::path manifest;  // empty for the build's own
    };

    // Empty when the arguments are not a find command, or not a well-formed one (then
    // `problem` says what is wrong).
    static std::optional<Options> Parse(const std::vector<std::string>& args,
                                        std::string* problem = nullptr);

    FindCommand(std::ostream& out, std::ostream& err) : m_Out(out), m_Err(err) {}

    // The exit code: 0 found; 1 nothing found or the document cannot be opened; 2 a column
    // the document does not search or a value not of its type.
    int Run(const Options& options);

private:
    std::ostream& m_Out;
    std::ostream& m_Err;
};
