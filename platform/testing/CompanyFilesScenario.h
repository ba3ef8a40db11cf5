#pragma once
// A scenario that keeps several companies side by side in its folder, each a file of its own
// copied from another, and runs calicore on any of them, every command on 10 March 2026.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tboledb/SqlConnection.h"
#include "testing/CalicoreScenario.h"

class CompanyFilesScenario : public CalicoreScenario {
public:
    // A command of calicore (without --db) and its JSON description, if any; "{folder}" in
    // either stands for the test's folder. "write NAME" writes the description to NAME there;
    // "sqlite3" runs the description's SQL on the company, as a user loads the code lists no
    // document enters (the customs' lists) while no command runs.
    struct Command {
        std::string args;
        std::string json;
    };

protected:
    using CalicoreScenario::CalicoreScenario;

    std::filesystem::path File(const std::string& name) const { return folder / (name + ".db"); }
    std::string InFolder(std::string text) const {
        const std::string mark = "{folder}";
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.replace(at, mark.size(), folder.string());
        return text;
    }
    ProgramRun On(const std::filesystem::path& db, const Command& command) const {
        std::string args = InFolder(command.args) + " --db '" + db.string() + "' --date 2026-03-10";
        if (!command.json.empty()) {
            const std::filesystem::path file = folder / "step.json";
            std::ofstream(file) << InFolder(command.json);
            args += " --json '" + file.string() + "'";
        }
        return Calicore(args);
    }
    // Commands that must succeed, in order.
    void Enter(const std::filesystem::path& db, const std::vector<Command>& commands) const {
        for (const Command& command : commands) {
            if (command.args.rfind("write ", 0) == 0) {
                std::ofstream(folder / command.args.substr(6)) << command.json;
                continue;
            }
            if (command.args == "sqlite3") {
                SqlConnection company;
                company.Open(db.string(), false);
                company.ExecuteScript(command.json);
                continue;
            }
            const ProgramRun run = On(db, command);
            ASSERT_EQ(run.exitCode, 0) << command.args << "\n" << run.output;
        }
    }
    // The command that follows a stopped one: it finishes what the stopped one owes.
    ProgramRun Next(const std::filesystem::path& db) const { return On(db, {"init", ""}); }
};
