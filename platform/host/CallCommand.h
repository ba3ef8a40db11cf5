#pragma once
// "calicore call FUNCTION ARG...": opens the company as init does and runs one function that
// the loaded libraries export by name, as the report engine runs it: its arguments typed by
// the function's declaration, a context document opened or a state object created and
// disposed of around the call. Prints the result and every in-out argument as JSON.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class CompanySession;

class CallCommand {
public:
    struct Options {
        std::string function;
        std::vector<std::string> arguments;
        std::filesystem::path database;
        std::filesystem::path manifest;  // empty for the build's own
        // The context document and the record it shows: "COLUMN=VALUE" of its master record.
        std::string documentNamespace;
        std::string documentKey;
        // The function that creates the state object the call works on.
        std::string stateFunction;
        // --list: no call, the functions the loaded libraries export, each with its arguments.
        bool list = false;
    };

    // Empty when the arguments are not a well-formed call command. The options come before
    // the function: whatever follows its name is an argument.
    // `problem`, when given, says what is wrong with the command's line.
    static std::optional<Options> Parse(const std::vector<std::string>& args,
                                        std::string* problem = nullptr);

    CallCommand(std::ostream& out, std::ostream& err) : m_Out(out), m_Err(err) {}

    // The exit code: 0 done, 1 the call failed, 2 a call that does not fit the function (an
    // unknown function, the wrong number or type of arguments, a context it does not take).
    // Failures are reported on the error stream.
    int Run(const Options& options);

private:
    // The call on the open company; what it prints on the output stream.
    void Call(CompanySession& company, const Options& options);

    std::ostream& m_Out;
    std::ostream& m_Err;
};
