// `calicore run` of the customs export on a company holding a day of excise movements: the
// daily and the monthly run, and the runs it refuses, which write and store nothing.
#include <sys/wait.h>

#include <nlohmann/json.hpp>
#include <tuple>

#include "ExportFixture.h"
#include "erp/core/TCompanyFiscalYears.h"
#include "vodezazeduvaz/dbl/TTributi.h"

namespace exportdoganatest {

class ExportProgramTest : public ExportFixture {
protected:
    ExportProgramTest() { seedsMasters = false; }

    struct Result {
        int exit;
        std::string out;
        std::string err;
    };
    Result Run(const std::string& json, const std::string& date = "2026-03-05",
               const std::string& environment = "") {
        const fs::path dir = company.GetFolder();
        std::string arguments = std::string("run ") + kNamespace + " --db '" +
                                company.GetDatabasePath().string() + "' --date " + date;
        if (!json.empty()) {
            std::ofstream(dir / "run.json") << json;
            arguments += " --json '" + (dir / "run.json").string() + "'";
        }
        const std::string command = environment + " '" + CALICORE_PROGRAM + "' " + arguments +
                                    " > '" + (dir / "out.txt").string() + "' 2> '" +
                                    (dir / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir / "out.txt"),
                ReadFile(dir / "err.txt")};
    }
    // The next program to open the company, which completes what an earlier one left due.
    void NextStart() {
        const std::string command = std::string("'") + CALICORE_PROGRAM + "' init --db '" +
                                    company.GetDatabasePath().string() + "' > /dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    // `calicore doc` of the document named, with `json` as its description.
    Result Doc(const std::string& document, const std::string& json, const std::string& key = "") {
        const fs::path dir = company.GetFolder();
        std::ofstream(dir / "doc.json", std::ios::binary) << json;
        const std::string command =
            std::string("'") + CALICORE_PROGRAM + "' doc " + document +
            (key.empty() ? "" : " --key " + key) + " --db '" + company.GetDatabasePath().string() +
            "' --date 2026-03-05 --json '" + (dir / "doc.json").string() + "' > '" +
            (dir / "out.txt").string() + "' 2> '" + (dir / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir / "out.txt"),
                ReadFile(dir / "err.txt")};
    }
    void Enter(const std::string& document, const std::string& json, const std::string& key = "") {
        const Result done = Doc(document, json, key);
        ASSERT_EQ(done.exit, 0) << document << ": " << done.err << done.out;
    }
    void Excise(const std::string& name, const std::string& json, const std::string& key = "") {
        Enter(std::string("Calicore.QVTeleAccise.Documents.") + name, json, key);
    }
    // The parameters changed as a user would.
    void Parametri(const nlohmann::json& header) {
        Excise("TeleAcciseDefault", nlohmann::json{{"header", header}}.dump(), "Default_Id=CHIAVE");
    }
    // The day of the golden file. The company, the excise parameters, the registers with
    // their protocols, the movement reasons, the supplier, the period and the correction are
    // entered as a user would. Stored directly: the company's fiscal year and the excise
    // tributes, which no document here enters; the excise reasons and items, the supplier's
    // branch and excise codes; and the movements (purchase documents with their excise lines
    // and payments, the e-AD, the stamped inventory line), whose writers (the purchase and
    // stock hooks) are not there yet.
    void Giornata() {
        erp::TCompanyFiscalYears year;
        year.FiscalYear = 2026;
        year.FromDate = DataDate(1, 1, 2026);
        year.ToDate = DataDate(31, 12, 2026);
        Store(year);
        for (const char* code : {"T1", "T2"}) {
            cratestables::TTributi tribute;
            tribute.Tribute = code;
            Store(tribute);
        }
        Enter("ERP.Company.Documents.Company", R"({"header": {"ERP_Company_CompanyName":
            "Bevande Srl", "ERP_Company_VATNumber": "01234567890", "ERP_Company_FiscalCode":
            "BVNSRL80A01H501Z"}})");
        for (const char* unit : {"LA", "LI"})
            Enter("ERP.Items.Documents.UnitsOfMeasure",
                  std::string(R"({"header": {"ERP_UnitsOfMeasure_UnitOfMeasure": ")") + unit +
                      R"(", "ERP_UnitsOfMeasure_Description": ")" + unit + R"("}})");
        const nlohmann::json parameters = {
            {"header",
             {{"QV_TeleAcciseDefault_AnhydrousUM", "LA"},
              {"QV_TeleAcciseDefault_HydrateUM", "LI"},
              {"QV_TeleAcciseDefault_OfficeCode", "ITUF1234"},
              {"QV_TeleAcciseDefault_CodeUA", "UA01"},
              {"QV_TeleAcciseDefault_PathFile", folder.string()},
              {"QV_TeleAcciseDefault_DutyRepository", "IT00DEP00001"},
              {"QV_TeleAcciseDefault_BranchProgressive", "7"}}}};
        Excise("TeleAcciseDefault", parameters.dump());
        // Fiscal positions 7017:0 and 7017:1, as stored.
        for (const auto& [type, position, protocol, line] : {std::tuple{"B", 459866112, "P-B", 10},
                                                             {"D", 459866113, "P-D", 0},
                                                             {"X", 459866112, "P-X", 3}}) {
            const nlohmann::json registro = {
                {"header",
                 {{"QV_Register_RegisterType", type},
                  {"QV_Register_RegisterRef", std::string("REG") + type},
                  {"QV_Register_FiscalPosition", position}}},
                {"lines",
                 {{{"AnnoFiscale", "2026"}, {"NrProtocollo", protocol}, {"RigaRegistro", line}}}}};
            Excise("ProtocolliRegistri", registro.dump());
        }
        for (const auto& [reason, external] :
             {std::pair{"EST", true}, {"INT", false}, {"SCA", true}}) {
            const nlohmann::json movimento = {{"header",
                                               {{"QV_MovementReason_Reason", reason},
                                                {"QV_MovementReason_IsExternal", external},
                                                {"QV_MovementReason_IsInternal", !external}}}};
            Excise("CausaliMovimentazione", movimento.dump());
        }
        Enter("ERP.CustomersSuppliers.Documents.Suppliers",
              R"({"header": {"ERP_CustSupp_CustSupp": "FORN1", "ERP_CustSupp_CompanyName":
              "Fornitore", "ERP_CustSupp_VATNumber": "IT111", "ERP_CustSupp_FiscalCode":
              "FC111", "QV_CustSuppAccise_AccisaCode": "ACC-FORN"},
              "grid": "CustSuppBranches", "lines": [{"Branch": "S1", "AccisaCode": "ACC-SEDE"}]})");
        Excise("Periodi",
               R"({"header": {"QV_Period_Period": "03", "QV_Period_Description": "Marzo"}})");
        Excise("Ravvedimenti", R"({"header": {"QV_Reformation_Period": "03",
            "QV_Reformation_ReferenceDate": "2026-03-05", "QV_Reformation_FiscalYear": "2026",
            "QV_Reformation_TributesAmount": "100", "QV_Reformation_LeastSanction": "30",
            "QV_Reformation_ReductionPerc": "10", "QV_Reformation_SanctionAmount": "3",
            "QV_Reformation_LegalRate": "2,5", "QV_Reformation_ArrearDays": "15",
            "QV_Reformation_InterestOnArrears": "0,1", "QV_Reformation_TributeCharges": "T1",
            "QV_Reformation_Notes": "ravv"}})");
        AltreAnagrafiche(false);
        Movimenti();
    }
    long long Numbers() {
        return Number("SELECT SUM(RegisterLine) + SUM(DischargeLine) FROM QV_InlandDutyDoc") +
               Number("SELECT SUM(RegisterLine) FROM QV_RegisterProtocol") +
               Number("SELECT SUM(QV_RegisterLine) FROM ERP_InventoryEntriesDetail");
    }
};

TEST_F(ExportProgramTest, DailyAndMonthlyRunsWriteTheFileAndPrintTheRun) {
    Giornata();
    EXPECT_EQ(Rows("SELECT VATNumber, FiscalCode FROM ERP_CustSupp WHERE CustSupp = 'FORN1'"),
              (std::vector<std::vector<DbValue>>{{std::string("IT111"), std::string("FC111")}}));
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

    Parametri({{"QV_TeleAcciseDefault_MonthlyExport", true}});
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
        // A line break would split the file's header record; "." is the folder itself.
        R"({"header": {"NomeFlusso": "UA01\n0305.C01"}})",
        R"({"header": {"NomeFlusso": "."}})",
    };
    for (const std::string& json : cases) {
        const Result refused = Run(json);
        EXPECT_EQ(refused.exit, 1) << json << refused.out;
        EXPECT_TRUE(Files().empty()) << json;
        EXPECT_EQ(Numbers(), before) << json;
    }
    // An office code wider than the header's field, or holding what no office code holds, is
    // not cut: the parameters refuse it as it is typed, naming its range.
    for (const char* code : {"ITUF12345", "IT/UF1"}) {
        const Result wide =
            Doc("Calicore.QVTeleAccise.Documents.TeleAcciseDefault",
                std::string(R"({"header": {"QV_TeleAcciseDefault_OfficeCode": ")") + code + "\"}}",
                "Default_Id=CHIAVE");
        EXPECT_EQ(wide.exit, 1) << code;
        EXPECT_NE(wide.err.find(std::string("bad value \"") + code +
                                "\" for the field \"QV_TeleAcciseDefault_OfficeCode\": it takes "
                                "a code of at most 8 characters among A-Za-z0-9"),
                  std::string::npos)
            << wide.err;
        EXPECT_TRUE(Files().empty());
        EXPECT_EQ(Numbers(), before);
    }

    // Letters the file cannot hold go in as "?", and the run says where.
    const Result lettere = Run(R"({"header": {"Note": "Łódź"}})");
    ASSERT_EQ(lettere.exit, 0) << lettere.err << lettere.out;
    EXPECT_NE(lettere.out.find("Record C, campo 28: 'Łódź'"), std::string::npos) << lettere.out;
    EXPECT_NE(ReadFile(folder / "UA010305.C01")
                  .find("\t?\xF3"
                        "d?\t"),
              std::string::npos);
    fs::remove(folder / "UA010305.C01");
    const long long numbered = Numbers();

    Parametri({{"QV_TeleAcciseDefault_PathFile", ""}});
    const Result missing = Run("");
    EXPECT_EQ(missing.exit, 1);
    EXPECT_NE(
        missing.err.find("Verificare le Impostazioni del modulo: QV_TeleAcciseDefault_PathFile "
                         "è vuoto nei parametri "
                         "Calicore.QVTeleAccise.Documents.TeleAcciseDefault."),
        std::string::npos)
        << missing.err;
    EXPECT_EQ(Numbers(), numbered);
}

// A register's counter one short of the last line number: the day's two lines of the register
// would take the last one and one past it, which no line holds. The run is refused naming the
// register and its year, and numbers nothing; a counter below zero is refused by the register.
TEST_F(ExportProgramTest, ACounterNeitherPassesTheLastLineNumberNorGoesBelowTheLinesGiven) {
    Giornata();
    const Result below = Doc("Calicore.QVTeleAccise.Documents.ProtocolliRegistri",
                             R"({"lines": [{"row": 1, "RigaRegistro": -1}]})", "RegisterType=B");
    EXPECT_EQ(below.exit, 1) << below.out;
    EXPECT_EQ(Number("SELECT RegisterLine FROM QV_RegisterProtocol WHERE RegisterType = 'B'"), 10);
    Excise("ProtocolliRegistri", R"({"lines": [{"row": 1, "RigaRegistro": 2147483646}]})",
           "RegisterType=B");
    const long long before = Numbers();
    const Result full = Run("");
    EXPECT_EQ(full.exit, 1) << full.out;
    EXPECT_NE(full.err.find("2147483647"), std::string::npos) << full.err;
    EXPECT_NE(full.err.find("REGB"), std::string::npos) << full.err;
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(Numbers(), before);
    // Once the year's counter is set right, the run numbers on from it.
    Excise("ProtocolliRegistri", R"({"lines": [{"row": 1, "RigaRegistro": 10}]})",
           "RegisterType=B");
    const Result daily = Run("");
    ASSERT_EQ(daily.exit, 0) << daily.err << daily.out;

    // The run gave B the lines 11 and 12 and the stamp register X its line 4 of 2026: no road
    // takes a year's counter below them, which the next run would give again.
    const auto counter = [this](const char* type) {
        return Number(std::string("SELECT RegisterLine FROM QV_RegisterProtocol WHERE "
                                  "RegisterType = '") +
                      type + "' AND FiscalYear = 2026");
    };
    ASSERT_EQ(counter("B"), 12);
    ASSERT_EQ(counter("X"), 4);
    for (const auto& [type, line, last] :
         {std::tuple{"B", 11, "12"}, {"B", 0, "12"}, {"X", 3, "4"}}) {
        const Result lowered =
            Doc("Calicore.QVTeleAccise.Documents.ProtocolliRegistri",
                nlohmann::json{{"lines", {{{"row", 1}, {"RigaRegistro", line}}}}}.dump(),
                std::string("RegisterType=") + type);
        EXPECT_EQ(lowered.exit, 1) << type << line << lowered.out;
        EXPECT_NE(lowered.err.find("Riga Registro"), std::string::npos) << lowered.err;
        EXPECT_NE(lowered.err.find(std::string("la riga ") + last), std::string::npos)
            << lowered.err;
    }
    // A year's row taken away and entered again starts no lower either.
    const Result again = Doc("Calicore.QVTeleAccise.Documents.ProtocolliRegistri",
                             R"({"lines": [{"row": 1, "delete": true},
                                 {"AnnoFiscale": "2026", "NrProtocollo": "P-B", "RigaRegistro": 0}]})",
                             "RegisterType=B");
    EXPECT_EQ(again.exit, 1) << again.out;
    // Whatever else writes the table meets the same rule in its transaction.
    EXPECT_ANY_THROW(company.GetConnection().Execute(
        "UPDATE QV_RegisterProtocol SET RegisterLine = 5 WHERE RegisterType = 'B'"));
    EXPECT_EQ(counter("B"), 12);
    EXPECT_EQ(counter("X"), 4);
    // At or past the last line given, the counter is the user's; the next run numbers on.
    Excise("ProtocolliRegistri", R"({"lines": [{"row": 1, "RigaRegistro": 20}]})",
           "RegisterType=B");
    EXPECT_EQ(counter("B"), 20);
}

TEST_F(ExportProgramTest, AFileThatCannotBeWrittenLeavesTheNumbersAsTheyWere) {
    Giornata();
    const long long before = Numbers();
    // The export folder is a file: nothing can be created in it.
    std::ofstream(company.GetFolder() / "blocked") << "x";
    Parametri({{"QV_TeleAcciseDefault_PathFile", (company.GetFolder() / "blocked").string()}});
    const Result failed = Run("");
    EXPECT_EQ(failed.exit, 1) << failed.out;
    EXPECT_EQ(Numbers(), before);
}

// The files are written aside before the numbers are written back: numbers that cannot be
// written take the files with them.
TEST_F(ExportProgramTest, NumbersThatCannotBeWrittenLeaveNoFile) {
    Giornata();
    const long long before = Numbers();
    company.GetConnection().Execute(
        "CREATE TRIGGER NoNumbers BEFORE UPDATE OF RegisterLine ON QV_InlandDutyDoc BEGIN "
        "SELECT RAISE(ABORT, 'numbers refused'); END");
    const Result failed = Run("");
    EXPECT_EQ(failed.exit, 1) << failed.out;
    EXPECT_NE((failed.out + failed.err).find("numbers refused"), std::string::npos)
        << failed.out << failed.err;
    EXPECT_EQ(Numbers(), before);
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(Number("SELECT COUNT(*) FROM QV_CustomsFileDue"), 0);
}

// The register numbers and the customs file are stored together: a run killed before its
// commit, or whose commit fails, leaves neither; one killed after it leaves both, and what it
// still owed is finished by the next program.
TEST_F(ExportProgramTest, AKilledOrFailedCommitLeavesBothTheFileAndTheNumbersOrNeither) {
    Giornata();
    const long long before = Numbers();
    for (const char* point : {"commit:1", "commitfail:1"}) {
        SCOPED_TRACE(point);
        const Result stopped = Run("", "2026-03-05", std::string("CALICORE_TEST_KILL=") + point);
        EXPECT_NE(stopped.exit, 0);
        EXPECT_EQ(Numbers(), before);
        // At most the file aside, never the file itself.
        for (const std::string& name : Files())
            EXPECT_EQ(name.rfind("UA010305.C01.part-", 0), 0u) << name;
        NextStart();
        EXPECT_TRUE(Files().empty());
        EXPECT_EQ(Numbers(), before);
    }
    // Killed once the numbers are committed and the file put in place, before it is forgotten
    // as due: both are there, and the next program forgets it.
    const Result killed = Run("", "2026-03-05", "CALICORE_TEST_KILL=commit:2");
    EXPECT_NE(killed.exit, 0);
    EXPECT_EQ(Files(), std::vector<std::string>{"UA010305.C01"});
    EXPECT_EQ(ReadFile(folder / "UA010305.C01"), Golden());
    EXPECT_GT(Numbers(), before);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM QV_CustomsFileDue"), 1);
    NextStart();
    EXPECT_EQ(Number("SELECT COUNT(*) FROM QV_CustomsFileDue"), 0);
    EXPECT_EQ(Files(), std::vector<std::string>{"UA010305.C01"});
}

}  // namespace exportdoganatest
