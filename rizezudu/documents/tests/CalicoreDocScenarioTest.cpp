// The loan documents entered with "calicore doc" on a fresh company, as a user enters them,
// and checked on the stored rows.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tboledb/SqlConnection.h"
#include "testing/CalicoreScenario.h"

using ::testing::HasSubstr;

namespace {

// Runs the documents through the command line and checks exit code, output and stored rows. A case
// first calls Masters, then enters its own documents from JSON, and reads the tables back with
// Rows or compares whole dumps.
class CalicoreDocScenarioTest : public CalicoreScenario {
protected:
    CalicoreDocScenarioTest() : CalicoreScenario("lendforms-scenario-") {}
    std::vector<std::vector<DbValue>> Rows(const std::string& sql) const { return Query(sql); }
    // Each call overwrites the same input.json, so a returned path serves the next run only. The
    // stream is a temporary, closed at the end of its statement, so the text is on disk before the
    // path is handed out.
    std::string Write(const std::string& json) const {
        const std::filesystem::path file = folder / "input.json";
        std::ofstream(file) << json;
        return file.string();
    }
    // Entered once per build on a fresh company and copied by the cases after.
    void Masters() {
        // The assertions inside EnterMasters end only that function, which is why the cases wrap
        // this call in ASSERT_NO_FATAL_FAILURE.
        Prepared("CalicoreDocScenarioTest::Masters", [&] { EnterMasters(); });
    }
    // The order follows the references: the unit PZ comes before the item that has it as base
    // unit, and technician Y before the intervention type SAN that names him. The later cases
    // count on these codes, and on the one cost row, which starts on 2025-01-01 and has no end.
    void EnterMasters() {
        ProgramRun run = Doc("ERP.CustomersSuppliers.Documents.Customers", R"({
            "header": {"ERP_CustSupp_CustSupp": "C001", "ERP_CustSupp_CompanyName": "Bar Centrale"},
            "lines": [{"Branch": "02", "CompanyName": "Porto"}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_NO_FATAL_FAILURE(Units({"PZ"}));
        run = Doc("ERP.Items.Documents.Items", R"({
            "header": {"ERP_Item_Item": "FRIGO", "ERP_Item_Description": "Frigo vetrina",
                       "ERP_Item_BaseUoM": "PZ", "QV_FreeLoanItems_IsFreeLoan": true}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        run = Doc("Calicore.Rizezudu.Documents.TecniciRizezudu", R"({
            "header": {"QV_Technicians_Technician": "Y", "QV_Technicians_Name": "Luca Bianchi"},
            "lines": [{"Inizio Validità": "2025-01-01", "OrdinaryCost": 30}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        run = Doc("Calicore.Rizezudu.Documents.InterventiRizezudu", R"({
            "header": {"QV_Interventions_Intervention": "SAN",
                       "QV_Interventions_Description": "Sanificazione",
                       "QV_Interventions_Technician": "Y"}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
};

// The lines give little more than codes and dates, so most of the values checked are those the
// document fills in from the masters.
TEST_F(CalicoreDocScenarioTest, APlantsBranchAndAContractAreStoredAsEntered) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    ProgramRun run = Doc("Calicore.Rizezudu.Documents.ImpiantiSede", R"({
        "header": {"QV_BranchPlants_Customer": "C001", "QV_BranchPlants_Branch": "02",
                   "QV_BranchPlants_Notes": "bancone"},
        "grid": "InterventiSede",
        "lines": [{"Item": "FRIGO", "Intervention": "SAN", "InterventionDate": "2025-04-02",
                   "StartingHour": "10:00"},
                  {"Intervention": "SAN", "InterventionDate": "2025-05-07"}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The stored key joins customer and branch: C001 and 02 make C00102.
    EXPECT_EQ(Rows("SELECT CustomerBranch, Notes FROM QV_BranchPlants"),
              (std::vector<std::vector<DbValue>>{{"C00102", "bancone"}}));
    // Hours are stored as seconds from midnight. The first line starts at 10:00, 36000, and
    // without a typed end gets one hour, 39600. The second has no start either and gets 08:00 to
    // 09:00, 28800 to 32400. Technician and descriptions come from SAN, and the month from the
    // date.
    EXPECT_EQ(
        Rows("SELECT Line, Item, DescriIntervention, Technician, DescriTechnician, "
             "InterventionDate, StartingHour, EndingHour, Month, InterventionId "
             "FROM QV_BranchInterventions ORDER BY Line"),
        (std::vector<std::vector<DbValue>>{{1LL, "FRIGO", "Sanificazione", "Y", "Luca Bianchi",
                                            "2025-04-02 00:00:00", 36000LL, 39600LL, 4LL, 1LL},
                                           {2LL, "", "Sanificazione", "Y", "Luca Bianchi",
                                            "2025-05-07 00:00:00", 28800LL, 32400LL, 5LL, 2LL}}));

    run = Doc("Calicore.Rizezudu.Documents.Contratti", R"({
        "header": {"QV_Contracts_Customer": "C001", "QV_Contracts_ExpirationDate": "2026-12-31"},
        "lines": [{"Articolo": "FRIGO", "Quantita": 1, "Imponibile": 1200},
                  {"Articolo": "FRIGO", "IdNumber": "SN-2", "Imponibile": 300.5}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto contracts = Rows(
        "SELECT Contract_Id, ContractNo, Customer, CompName, TotContract "
        "FROM QV_Contracts");
    ASSERT_EQ(contracts.size(), 1u);
    EXPECT_EQ(contracts[0][0], DbValue(1LL));
    // Only the counter is checked, since the part before the slash depends on the year.
    EXPECT_THAT(std::get<std::string>(contracts[0][1]), ::testing::EndsWith("/00001"));
    EXPECT_EQ(contracts[0][3], DbValue("Bar Centrale"));
    // The sum of the two lines, 1200 + 300.5.
    EXPECT_EQ(contracts[0][4], DbValue(1500.5));
    // PZ was not typed: it is the base unit of FRIGO.
    EXPECT_EQ(Rows("SELECT Line, Item, UoM, IdNumber FROM QV_ContractDetail ORDER BY Line"),
              (std::vector<std::vector<DbValue>>{{1LL, "FRIGO", "PZ", ""},
                                                 {2LL, "FRIGO", "PZ", "SN-2"}}));
}

// Two refusals on the same plants document: a customer code that doesn't exist, which the message
// must name, and an intervention line with a date but no type.
TEST_F(CalicoreDocScenarioTest, AnUnknownCustomerOrAnInterventionWithoutTypeStoresNothing) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    ProgramRun run = Doc("Calicore.Rizezudu.Documents.ImpiantiSede", R"({
        "header": {"QV_BranchPlants_Customer": "C999", "QV_BranchPlants_Branch": "02"}})");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.output, HasSubstr("C999"));
    run = Doc("Calicore.Rizezudu.Documents.ImpiantiSede", R"({
        "header": {"QV_BranchPlants_Customer": "C001", "QV_BranchPlants_Branch": "02"},
        "grid": "InterventiSede",
        "lines": [{"InterventionDate": "2025-04-02"}]})");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.output, HasSubstr("L'Intervento è obbligatorio"));
    // The header of the second run is valid by itself, so the empty tables show that a bad line
    // holds back the header too. The movements are counted although neither run typed one.
    for (const char* table : {"QV_BranchPlants", "QV_BranchInterventions", "QV_FreeLoanMoviments"})
        EXPECT_EQ(Count(table), 0) << table;
}

// A technician's cost period ends on or after its start and its hourly costs are not below
// zero: refused as typed or at the save, the row and column named, nothing stored; the second
// write of a stored row keeps what it held.
TEST_F(CalicoreDocScenarioTest, ACostRowEndingBeforeItStartsOrBelowZeroIsRefused) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    // Taken after the masters, whose cost row is already stored, so an equal dump also proves that
    // this row was left as it was.
    const auto before = Dump();
    const struct {
        const char* line;
        const char* column;
    } cases[] = {
        {R"({"Inizio Validità": "2026-05-01", "Fine Validità": "2026-04-30", "OrdinaryCost": 30})",
         "Fine Validità"},
        {R"({"Inizio Validità": "2026-05-01", "OrdinaryCost": -30})", "OrdinaryCost"},
        {R"({"Inizio Validità": "2026-05-01", "OrdinaryCost": 30, "StraordinaryCost": -1})",
         "StraordinaryCost"},
    };
    // Each line breaks one rule only: an end one day before its start, an ordinary cost below
    // zero, an extra cost below zero. The message must therefore name that very column.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ProgramRun run = Calicore("doc Calicore.Rizezudu.Documents.TecniciRizezudu --db " +
                                        Db() + " --key Technician=Y" + " --json '" +
                                        Write(std::string(R"({"lines": [)") + c.line + "]}") + "'");
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.column));
        EXPECT_EQ(Dump(), before);
    }
    // Here "row": 1 changes the stored cost row, where the lines above had no row number. That row
    // starts on 2025-01-01, so an end on 2024-12-31 is one day too early.
    const ProgramRun changed =
        Calicore("doc Calicore.Rizezudu.Documents.TecniciRizezudu --db " + Db() +
                 " --key Technician=Y --json '" +
                 Write(R"({"lines": [{"row": 1, "Fine Validità": "2024-12-31"}]})") + "'");
    EXPECT_EQ(changed.exitCode, 1) << changed.output;
    EXPECT_EQ(Dump(), before);
}

// The end a plan of two hours gives a start at 23:00 is the day's last second: the save stands on
// what nobody typed. An end typed before its start is refused, both hours named, nothing stored.
TEST_F(CalicoreDocScenarioTest, AnInterventionEndsWithinItsDayAndNotBeforeItStarts) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    // The plan gives SAN on FRIGO a length of 7200 seconds, two hours in place of the usual one.
    // The raw string needs the json delimiter because the text holds (gg) followed by a quote,
    // which would end a plain one.
    ProgramRun run = Calicore("doc ERP.Items.Documents.Items --db " + Db() + " --key Item=FRIGO" +
                              " --json '" + Write(R"json({"grid": "DocVuoti", "lines": [
        {"Intervento": "SAN", "Intervento ogni (gg)": 30, "Ore Intervento": 7200}]})json") +
                              "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Taken after the plan is stored, so that the refused cases are compared with a state that
    // includes it.
    const auto before = Dump();
    const struct {
        const char* line;
        const char* said;  // empty when saved
    } cases[] = {
        {R"({"Item": "FRIGO", "Intervention": "SAN", "InterventionDate": "2025-04-02",
             "StartingHour": "10:00", "EndingHour": "09:30"})",
         "finisce alle 09:30:00, prima di cominciare (alle 10:00:00)"},
        {R"({"Intervention": "SAN", "InterventionDate": "2025-04-02", "EndingHour": "07:00"})",
         "finisce alle 07:00:00, prima di cominciare (alle 08:00:00)"},
        {R"({"Item": "FRIGO", "Intervention": "SAN", "InterventionDate": "2025-04-02",
             "StartingHour": "23:00"})",
         ""},
    };
    // The case that saves comes last: its rows stay in the company, and a refused case after it
    // would no longer match the dump. The second case types no start, so its end at 07:00 is
    // judged against the 08:00 filled in.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        run = Doc("Calicore.Rizezudu.Documents.ImpiantiSede",
                  std::string(R"({"header": {"QV_BranchPlants_Customer": "C001",
            "QV_BranchPlants_Branch": "02"}, "grid": "InterventiSede", "lines": [)") +
                      c.line + "]}");
        if (*c.said) {
            EXPECT_EQ(run.exitCode, 1) << run.output;
            EXPECT_THAT(run.output, HasSubstr(c.said));
            EXPECT_EQ(Dump(), before);
            continue;
        }
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // 23:00 is 82800, and two hours more would be 90000, past midnight; the end is held at
        // 86399, which is 23:59:59.
        EXPECT_EQ(Rows("SELECT StartingHour, EndingHour FROM QV_BranchInterventions"),
                  (std::vector<std::vector<DbValue>>{{82800LL, 86399LL}}));
    }
}

}  // namespace
