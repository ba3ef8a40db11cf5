#pragma once
// "calicore demo": opens the company as init does, seeds a small company (what is missing of
// it) and walks the main road of the empties through the same roads as "calicore doc",
// printing the customer's balance after each step. Run again on the same company, it walks
// the road again.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class CompanySession;

class DemoCommand {
public:
    struct Options {
        std::filesystem::path database;
        std::filesystem::path manifest;  // empty for the build's own
        bool seedOnly = false;           // --seed: the company without the road
    };

    // Empty when the arguments are not a well-formed demo command.
    // `problem`, when given, says what is wrong with the command's line.
    static std::optional<Options> Parse(const std::vector<std::string>& args,
                                        std::string* problem = nullptr);

    DemoCommand(std::ostream& out, std::ostream& err) : m_Out(out), m_Err(err) {}

    // False after a failure, which has been reported on the error stream.
    bool Run(const Options& options);

private:
    std::ostream& m_Out;
    std::ostream& m_Err;
};
