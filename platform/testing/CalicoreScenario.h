#pragma once
// A scenario on a fresh company of its own, driven only through the calicore program: the
// company is made with "calicore init" in a folder of the test's own, removed after it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tboledb/SqlConnection.h"
#include "testing/CalicoreProgram.h"
#include "testing/PreparedSteps.h"

class CalicoreScenario : public ::testing::Test {
public:
    // Every row of every table of an open company, each led by its table's name.
    static std::vector<std::vector<DbValue>> Dump(SqlConnection& company) {
        std::vector<std::vector<DbValue>> all;
        for (const auto& table :
             company.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
            const std::string name = std::get<std::string>(table[0]);
            for (auto row : company.Query("SELECT * FROM \"" + name + "\" ORDER BY rowid")) {
                row.insert(row.begin(), name);
                all.push_back(std::move(row));
            }
        }
        return all;
    }

protected:
    using ProgramRun = CalicoreRun;

    // `prefix` names the scenario's folders among the system's temporary ones.
    explicit CalicoreScenario(const char* prefix) : m_Prefix(prefix) {}

    void SetUp() override {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        folder = std::filesystem::temp_directory_path() / (m_Prefix + std::to_string(stamp));
        std::filesystem::create_directories(folder);
        ASSERT_EQ(Calicore("init --db " + Db()).exitCode, 0);
        m_Prepared.Start(Db());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Runs `make` on the case's company, or copies the company it left when a case of this
    // test program already ran it after the same steps (testing/PreparedSteps.h): the master
    // data most cases start from cost more than the cases. `name` says all that `make` depends
    // on.
    void Prepared(const std::string& name, const std::function<void()>& make) const {
        m_Prepared.Take(name, make);
    }

    std::string Db() const { return (folder / "company.db").string(); }
    CalicoreRun Calicore(const std::string& arguments) const { return RunCalicore(arguments); }
    // A document entered from its JSON description.
    CalicoreRun Doc(const std::string& ns, const std::string& json) const {
        const std::filesystem::path file = folder / "doc.json";
        std::ofstream(file) << json;
        return Calicore("doc " + ns + " --db " + Db() + " --json '" + file.string() + "'");
    }
    // Codes of the company's tables entered through their documents, as a new company's user
    // enters them before the records that name them: units of measure, ledger accounts.
    void Units(std::initializer_list<const char*> codes) const {
        std::string named = "CalicoreScenario::Units";
        for (const char* code : codes) named += std::string(" ") + code;
        Prepared(named, [&] { EnterUnits(codes); });
    }
    void EnterUnits(std::initializer_list<const char*> codes) const {
        for (const char* code : codes) {
            const CalicoreRun run =
                Doc("ERP.Items.Documents.UnitsOfMeasure",
                    std::string(R"({"header": {"ERP_UnitsOfMeasure_UnitOfMeasure": ")") + code +
                        R"("}})");
            ASSERT_EQ(run.exitCode, 0) << code << "\n" << run.output;
        }
    }
    void Accounts(std::initializer_list<const char*> codes) const {
        std::string named = "CalicoreScenario::Accounts";
        for (const char* code : codes) named += std::string(" ") + code;
        Prepared(named, [&] { EnterAccounts(codes); });
    }
    void EnterAccounts(std::initializer_list<const char*> codes) const {
        for (const char* code : codes) {
            const CalicoreRun run = Doc(
                "ERP.Accounting.Documents.ChartOfAccounts",
                std::string(R"({"header": {"ERP_ChartOfAccounts_Account": ")") + code + R"("}})");
            ASSERT_EQ(run.exitCode, 0) << code << "\n" << run.output;
        }
    }
    std::vector<std::vector<DbValue>> Query(const std::string& sql) const {
        SqlConnection company;
        company.Open(Db(), false);
        return company.Query(sql);
    }
    long long Count(const std::string& table) const {
        return std::get<long long>(Query("SELECT COUNT(*) FROM " + table)[0][0]);
    }
    // Every row of every table, each led by its table's name, tables by name and rows in stored
    // order: a refusal is seen to leave the company as it was.
    std::vector<std::vector<DbValue>> Dump() const {
        SqlConnection company;
        company.Open(Db(), false);
        return Dump(company);
    }
    // The text without blanks and line breaks: printed JSON compared whatever its indentation.
    static std::string Squeezed(std::string text) {
        std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
        return text;
    }

    std::filesystem::path folder;

private:
    std::string m_Prefix;
    // The steps taken on the company since its init that later cases copy.
    mutable PreparedSteps m_Prepared;
};
