#pragma once
// "calicore doc NAMESPACE" and "calicore show NAMESPACE": open the company as init does, then
// enter a new record of the document of that namespace from a JSON description, or change or
// delete the stored record of a key, as a user would; or print the stored record of a key.
// A bad description, an unknown field, a bad value or a refused save or deletion is reported
// on the error stream and stores nothing.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/HostProgram.h"

class DocCommand {
public:
    enum class Action { New, Edit, Delete, Show };
    struct Options {
        Action action = Action::New;
        std::string documentNamespace;
        std::filesystem::path database;
        std::filesystem::path json;      // empty: nothing to type (edit, delete)
        std::string key;                 // "COLUMN=VALUE" of the stored record
        std::filesystem::path manifest;  // empty for the build's own
    };

    // The exit codes besides HostProgram's: the record was stored (or deleted), but a step
    // that follows the save (the postings of a sales document) failed.
    static constexpr int kStoredButIncomplete = HostProgram::kStoredButIncomplete;

    // Empty when the arguments are not a well-formed doc or show command.
    // `problem`, when given, says what is wrong with a doc or show command.
    static std::optional<Options> Parse(const std::vector<std::string>& args,
                                        std::string* problem = nullptr);

    DocCommand(std::ostream& out, std::ostream& err) : m_Out(out), m_Err(err) {}

    // The exit code: 0 done; 1 failed, nothing stored; 2 a key that does not fit the
    // document; 3 stored, but what follows the save failed. Failures go to the error stream.
    int Run(const Options& options);

private:
    std::ostream& m_Out;
    std::ostream& m_Err;
};
