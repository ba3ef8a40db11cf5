#pragma once
// "calicore ead import": opens the company as init does, opens the e-AD document with its
// window, presses New and then Importa, gives the file dialog the IE801 file, and prints the
// stored e-AD as JSON. It runs the document's own import: whatever refuses the message there
// (a bad file, its ARC, the save checks) is reported on the error stream with its reasons,
// and nothing is stored.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class EadCommand {
public:
    struct Options {
        std::filesystem::path database;
        std::string file;
        std::string date;                // the application date; empty: today
        std::filesystem::path manifest;  // empty for the build's own
    };

    // Empty when the arguments are not a well-formed "ead import" command.
    static std::optional<Options> Parse(const std::vector<std::string>& args);

    EadCommand(std::ostream& out, std::ostream& err) : m_Out(out), m_Err(err) {}

    // False after a failure, which has been reported on the error stream.
    bool Run(const Options& options);

private:
    std::ostream& m_Out;
    std::ostream& m_Err;
};
