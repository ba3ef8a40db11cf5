// `calicore run` of the customs export on a company holding a day of excise movements: the
// daily and the monthly run, and the runs it refuses, which write and store nothing.
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "ExportFixture.h"

namespace exportdoganatest {

class ExportProgramTest : public ExportFixture {
protected:
    struct Result {
        int exit;
        std::string out;
        std::string err;
    };
    Result Run(const std::string& json, const std::string& date = "2026-03-05") {
        const fs::path dir = company.GetFolder();
        std::string arguments = std::string("run ") + kNamespace + " --db '" +
                                company.GetDatabasePath().string() + "' --date " + date;
        if (!json.empty()) {
            std::ofstream(dir / "run.json") << json;
            arguments += " --json '" + (dir / "run.json").string() + "'";
        }
        const std::string command = std::string("'") + CALICORE_PROGRAM + "' " + arguments +
                                    " > '" + (dir / "out.txt").string() + "' 2> '" +
                                    (dir / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir / "out.txt"),
                ReadFile(dir / "err.txt")};
    }
    long long Numbers() {
        return Number("SELECT SUM(RegisterLine) + SUM(DischargeLine) FROM QV_InlandDutyDoc") +
               Number("SELECT SUM(RegisterLine) FROM QV_RegisterProtocol") +
               Number("SELECT SUM(QV_RegisterLine) FROM ERP_InventoryEntriesDetail");
    }
};

TEST_F(ExportProgramTest, DailyAndMonthlyRunsWriteTheFileAndPrintTheRun) {
    Giornata();
    const Result daily = Run("");
    ASSERT_EQ(daily.exit, 0) << daily.err << daily.out;
    EXPECT_EQ(ReadFile(folder / "UA010305.C01"), Golden());
    const auto printed = nlohmann::json::parse(daily.out);
    EXPECT_EQ(printed["header"]["RecordC"], 4);
    EXPECT_EQ(printed["header"]["TotaliRecord"], 9);
    EXPECT_NE(printed["header"]["Messaggi"].get<std::string>().find("Fine Esportazione dati."),
              std::string::npos);
    ASSERT_EQ(printed["files"].size(), 1u);
    EXPECT_EQ(printed["files"][0]["file"], (folder / "UA010305.C01").string());
    EXPECT_EQ(printed["files"][0]["size"], Golden().size());
    EXPECT_EQ(Number("SELECT DischargeLine FROM QV_InlandDutyDoc WHERE Document_Id = 1 AND "
                     "Line = 1"),
              12);

    Parametri(true);
    excisetables::TPeriodi marzo;
    marzo.Period = "03";
    marzo.Description = "Marzo";
    Store(marzo);
    fs::remove(folder / "UA010305.C01");
    const Result monthly = Run(R"({"header": {"PeriodoRif": "03"}})", "2026-04-02");
    ASSERT_EQ(monthly.exit, 0) << monthly.err << monthly.out;
    const auto month = nlohmann::json::parse(monthly.out);
    EXPECT_EQ(month["header"]["ExpoType"], "Mensile");
    EXPECT_EQ(month["header"]["Periodi"], "Marzo");
    EXPECT_EQ(month["header"]["RecordC"], 4);
    EXPECT_EQ(month["header"]["RecordR"], 1);
    // The same movements keep their numbers in the month's file.
    const std::string file = ReadFile(folder / "UA010402.C01");
    EXPECT_NE(file.find("UA010402.C01"), std::string::npos);
    EXPECT_NE(file.find("\tP-B\t11\t22030001\t"), std::string::npos);
    EXPECT_NE(file.find("\tP-B\t12\t22030001\t"), std::string::npos);
}

TEST_F(ExportProgramTest, RefusedRunsExitOneAndWriteNothing) {
    Giornata();
    const long long before = Numbers();
    const std::string cases[] = {
        R"({"header": {"Rettifica": true}})",
        R"({"header": {"NomeFlusso": "../UA010305.C01"}})",
        R"({"header": {"NomeFlusso": "sub/UA010305.C01"}})",
    };
    for (const std::string& json : cases) {
        const Result refused = Run(json);
        EXPECT_EQ(refused.exit, 1) << json << refused.out;
        EXPECT_TRUE(Files().empty()) << json;
        EXPECT_EQ(Numbers(), before) << json;
    }
    Parametri(false, "");
    const Result missing = Run("");
    EXPECT_EQ(missing.exit, 1);
    EXPECT_NE(missing.err.find("Verificare le Impostazioni del modulo."), std::string::npos)
        << missing.err;
    EXPECT_EQ(Numbers(), before);
}

TEST_F(ExportProgramTest, AFileThatCannotBeWrittenLeavesTheNumbersAsTheyWere) {
    Giornata();
    const long long before = Numbers();
    // The export folder is a file: nothing can be created in it.
    std::ofstream(company.GetFolder() / "blocked") << "x";
    Parametri(false, (company.GetFolder() / "blocked").c_str());
    const Result failed = Run("");
    EXPECT_EQ(failed.exit, 1) << failed.out;
    EXPECT_EQ(Numbers(), before);
}

}  // namespace exportdoganatest
