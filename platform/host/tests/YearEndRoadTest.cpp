// Across the year end, as a user drives it: notes of 31 December and of 2 January with the new
// fiscal year opened between them give the figures of one continuous year. A customer's crates
// and a storage's stock are kept per fiscal year, and the year opens with what the one before
// closed with; a note of the old year changed or deleted once the new one is open moves the new
// year's balances as well. Each scenario on a fresh company seeded by "calicore demo --seed",
// every step a run of the calicore program, every check on the stored data.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "HostDocuments.h"
#include "ProgramRun.h"
#include "RoadCompanies.h"
#include "TempFolder.h"
#include "TestLibraries.h"
#include "tboledb/SqlConnection.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using YearEndJson = nlohmann::ordered_json;
using YearEndWords = std::vector<std::string>;
using namespace host_documents;

constexpr const char* kFiscalYears = "ERP.Company.Documents.FiscalYears";
const YearEndWords kEntries = {"doc", "ERP.Inventory.Documents.InventoryEntries"};
const YearEndWords kCustomsRun = {"run", "Calicore.QVTeleAccise.BatchDocuments.ExportDogana"};

class YearEndRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        const ProgramRun seed = Calicore({"demo", "--seed"}, "2026-03-10");
        ASSERT_EQ(seed.exitCode, 0) << seed.err;
    }

    ProgramRun Calicore(YearEndWords args, const std::string& date,
                        const YearEndJson& json = nullptr) const {
        args.insert(args.end(), {"--db", Db(), "--date", date});
        if (!json.is_null()) {
            const auto file = m_Folder.Path() / "step.json";
            std::ofstream(file) << json.dump();
            args.insert(args.end(), {"--json", file.string()});
        }
        return ProgramRun::Of(TestLibraries::LibDir() / ".." / "bin" / "calicore", args,
                              m_Folder.Path());
    }
    // A note of `packs` cases of beer to BAR01, each in a crate CASSA12; its id.
    long long Note(const std::string& date, int packs) const {
        const ProgramRun run =
            Calicore({"doc", kDeliveryNotes}, date,
                     {{"header",
                       {{"ERP_SaleDoc_CustSupp", "BAR01"}, {"ERP_SaleDoc_InventoryReason", "VEN"}}},
                      {"lines", {{{"Item", "BIRRA66"}, {"Packs", packs}}}}});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        if (run.exitCode != 0) return 0;
        return YearEndJson::parse(run.out)["record"]["SaleDocId"].get<long long>();
    }
    void OpenYear(int year) const {
        const ProgramRun run =
            Calicore({"doc", kFiscalYears}, "2026-12-31",
                     {{"header", {{"ERP_CompanyFiscalYears_FiscalYear", year}}}});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    // BAR01's crates CASSA12 at the yard in a fiscal period; 0 without a row.
    double Balance(int year, int period) const {
        return Sum("Item = 'CASSA12' AND Storage = 'VUOTI' AND Specificator = 'BAR01'", year,
                   period);
    }
    // The beer in the main warehouse, whoever holds it, in a fiscal period.
    double Stock(int year, int period) const {
        return Sum("Item = 'BIRRA66' AND Storage = 'SEDE'", year, period);
    }
    double Sum(const std::string& which, int year, int period) const {
        const auto rows = Query(
            "SELECT TOTAL(InventoryQty + DeliveredQty - ReturnedQty) FROM ERP_ItemsStorageQty "
            "WHERE FiscalYear = " +
            std::to_string(year) + " AND FiscalPeriod = " + std::to_string(period) + " AND " +
            which);
        return std::get<double>(rows[0][0]);
    }
    // BAR01's crates CASSA12 as the empties return batch lists them on `date`.
    double ListedByTheReturnBatch(const std::string& date) const {
        const ProgramRun run = Calicore({"run", kReturnBatch}, date,
                                        {{"header", {{"Specificatore", "BAR01"}}},
                                         {"commands", YearEndJson::array({"Start"})}});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const YearEndJson listed = YearEndJson::parse(run.out);
        for (const auto& row : listed["lines"])
            if (row["Vuoto"] == "CASSA12") return row["BalanceQty"].get<double>();
        return 0.0;
    }
    // BAR01's crates CASSA12 on hand at `date`, as the reports' function reads them.
    double OnHandByTheReports(const std::string& date) const {
        // The function's arguments close the command.
        const ProgramRun run = ProgramRun::Of(
            TestLibraries::LibDir() / ".." / "bin" / "calicore",
            {"call", "--db", Db(), "--date", date, "--state", "__VuotiStorageValuation_Create",
             "__VuotiVenditeValuation_OnHandToDateByStorage", date, "0", "CASSA12", "VUOTI",
             "103:0", "BAR01"},
            m_Folder.Path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return YearEndJson::parse(run.out)["result"].get<double>();
    }
    static YearEndJson Protocol(int year, const char* number) {
        return YearEndJson{
            {"AnnoFiscale", std::to_string(year)}, {"NrProtocollo", number}, {"RigaRegistro", 0}};
    }
    // An inventory entry that moves `quantity` tax stamps from number `from`.
    static YearEndJson StampEntry(int quantity, int from) {
        return YearEndJson{{"header",
                            {{"ERP_InventoryEntries_Reason", "STA"},
                             {"ERP_InventoryEntries_StoragePhase1", "SEDE"}}},
                           {"lines",
                            {{{"Item", "BIRRA66"},
                              {"Qty", quantity},
                              {"da contrassegno", from},
                              {"serie contrassegno", "A"}}}}};
    }
    // The stamp register X with its protocol of 2026, BIRRA66 stamped, the reason STA that
    // moves stamps, and the customs file's parameters (a daily export into the test's folder).
    void StampRegister() const {
        std::vector<std::tuple<std::string, YearEndWords, YearEndJson>> steps;
        for (const RoadCompanies::Command& master : RoadCompanies::StampRegister())
            steps.emplace_back("2026-03-10", RoadCompanies::Words(master.args),
                               YearEndJson::parse(master.json));
        ASSERT_NO_FATAL_FAILURE(Enter(steps));
        ASSERT_NO_FATAL_FAILURE(Enter({
            {"2026-03-10",
             {"doc", "Calicore.QVTeleAccise.Documents.TeleAcciseDefault"},
             {{"header",
               {{"QV_TeleAcciseDefault_OfficeCode", "ITUF1234"},
                {"QV_TeleAcciseDefault_CodeUA", "UA01"},
                {"QV_TeleAcciseDefault_BranchProgressive", "1"},
                {"QV_TeleAcciseDefault_DutyRepository", "IT00DEP00001"},
                {"QV_TeleAcciseDefault_AnhydrousUM", "LA"},
                {"QV_TeleAcciseDefault_HydrateUM", "LI"},
                {"QV_TeleAcciseDefault_PathFile", m_Folder.Path().string()}}}}},
        }));
    }
    // Steps that must succeed, each on its date.
    void Enter(const std::vector<std::tuple<std::string, YearEndWords, YearEndJson>>& steps) const {
        for (const auto& [date, args, json] : steps) {
            const ProgramRun run = Calicore(args, date, json);
            ASSERT_EQ(run.exitCode, 0) << args[0] << " " << args[1] << "\n" << run.err << run.out;
        }
    }
    // A function of the excise figures by name, on `date` with the two codes it takes.
    double ExciseFigure(const std::string& function, const std::string& date,
                        const std::string& first, const std::string& second) const {
        const ProgramRun run =
            ProgramRun::Of(TestLibraries::LibDir() / ".." / "bin" / "calicore",
                           {"call", "--db", Db(), "--date", date, "--state",
                            "__TeleAcciseFunctions_Create", function, date, first, second},
                           m_Folder.Path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return YearEndJson::parse(run.out)["result"].get<double>();
    }
    std::vector<std::vector<DbValue>> Query(const std::string& sql) const {
        SqlConnection company;
        company.Open(Db(), false);
        return company.Query(sql);
    }
    std::string Db() const { return (m_Folder.Path() / "company.db").string(); }

    TempFolder m_Folder;
};

TEST_F(YearEndRoadTest, CratesAndStockReadAcrossTheYearEndAsOneContinuousYear) {
    const double crates = Balance(2026, 12);
    const double stock = Stock(2026, 12);
    const long long december = Note("2026-12-31", 3);
    ASSERT_NE(december, 0);
    EXPECT_EQ(Balance(2026, 12), crates + 3);
    ASSERT_NO_FATAL_FAILURE(OpenYear(2027));
    // The new year opens with what the old one closed with, in every period.
    for (const int period : {1, 6, 12}) {
        SCOPED_TRACE(period);
        EXPECT_EQ(Balance(2027, period), crates + 3);
        EXPECT_EQ(Stock(2027, period), stock - 36);
    }
    ASSERT_NE(Note("2027-01-02", 1), 0);
    EXPECT_EQ(Balance(2027, 1), crates + 4);
    EXPECT_EQ(Stock(2027, 1), stock - 48);
    EXPECT_EQ(ListedByTheReturnBatch("2027-01-02"), crates + 4);
    EXPECT_EQ(OnHandByTheReports("2027-01-02"), crates + 4);

    // The December note changed, then deleted, once 2027 is open: the new year follows.
    const std::string key = "SaleDocId=" + std::to_string(december);
    const ProgramRun change = Calicore({"doc", kDeliveryNotes, "--key", key}, "2027-01-02",
                                       {{"lines", {{{"row", 1}, {"Packs", 5}}}}});
    ASSERT_EQ(change.exitCode, 0) << change.err;
    EXPECT_EQ(Balance(2026, 12), crates + 5);
    EXPECT_EQ(Balance(2027, 1), crates + 6);
    EXPECT_EQ(Balance(2027, 12), crates + 6);
    EXPECT_EQ(Stock(2027, 12), stock - 72);
    const ProgramRun removal =
        Calicore({"doc", kDeliveryNotes, "--key", key, "--delete"}, "2027-01-02");
    ASSERT_EQ(removal.exitCode, 0) << removal.err;
    EXPECT_EQ(Balance(2027, 1), crates + 1);
    EXPECT_EQ(Stock(2027, 12), stock - 12);
    EXPECT_EQ(ListedByTheReturnBatch("2027-01-02"), crates + 1);
}

// December's documents entered and saved again in early January, before 2027 is opened, are
// ordinary work: they keep the balance the old year closes with, a return of December saved
// again unchanged is within the stock it took back from, and opening the year later carries
// the right balance into every period.
TEST_F(YearEndRoadTest, DecembersDocumentsSavedInJanuaryBeforeTheYearIsOpenedKeepTheBalance) {
    const double crates = Balance(2026, 12);
    ASSERT_NE(Note("2026-12-30", 6), 0);
    const auto december = [](const char* reason, int packs) {
        return YearEndJson{{"header",
                            {{"ERP_SaleDoc_CustSupp", "BAR01"},
                             {"ERP_SaleDoc_InventoryReason", reason},
                             {"ERP_SaleDoc_DocumentDate", "2026-12-31"}}},
                           {"lines", {{{"Item", "BIRRA66"}, {"Packs", packs}}}}};
    };
    ASSERT_NO_FATAL_FAILURE(Enter({{"2026-12-31",
                                    {"doc", kParameters, "--key", "Default_Id=1"},
                                    {{"header", {{"QV_SaleDefault_PostBookInvReturn", true}}}}}}));
    const ProgramRun back = Calicore({"doc", kReturns}, "2027-01-05", december("RESC", 3));
    ASSERT_EQ(back.exitCode, 0) << back.err;
    const std::string key =
        "SaleDocId=" +
        std::to_string(YearEndJson::parse(back.out)["record"]["SaleDocId"].get<long long>());
    EXPECT_EQ(Balance(2026, 12), crates + 3);
    EXPECT_EQ(Balance(2027, 1), crates + 3);
    // Saved again unchanged, refused on a return above the stock, then with a warning alone.
    ProgramRun again =
        Calicore({"doc", kReturns, "--key", key}, "2027-01-06", YearEndJson::object());
    EXPECT_EQ(again.exitCode, 0) << again.err;
    ASSERT_NO_FATAL_FAILURE(Enter({{"2027-01-06",
                                    {"doc", kParameters, "--key", "Default_Id=1"},
                                    {{"header", {{"QV_SaleDefault_PostBookInvReturn", false}}}}}}));
    again = Calicore({"doc", kReturns, "--key", key}, "2027-01-06", YearEndJson::object());
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_THAT(again.out, Not(HasSubstr("superiore alla giacenza")));
    // A December note entered in January too.
    ASSERT_EQ(Calicore({"doc", kDeliveryNotes}, "2027-01-07", december("VEN", 1)).exitCode, 0);
    ASSERT_NO_FATAL_FAILURE(OpenYear(2027));
    for (const int period : {1, 2, 6, 12}) {
        SCOPED_TRACE(period);
        EXPECT_EQ(Balance(2027, period), crates + 4);
    }
    EXPECT_EQ(ListedByTheReturnBatch("2027-01-08"), crates + 4);
}

// A year opened by mistake, that only carries what the one before closed with, is deleted with
// what its opening carried; one whose stock moved is kept.
TEST_F(YearEndRoadTest, AYearThatOnlyCarriesIsDeletedWithItsBalancesAndAMovedOneIsKept) {
    ASSERT_NE(Note("2026-12-31", 3), 0);
    ASSERT_NO_FATAL_FAILURE(OpenYear(2027));
    ASSERT_NE(Note("2027-01-02", 1), 0);
    ASSERT_NO_FATAL_FAILURE(OpenYear(2028));
    EXPECT_EQ(Balance(2028, 1), Balance(2027, 12));
    ProgramRun run =
        Calicore({"doc", kFiscalYears, "--key", "FiscalYear=2028", "--delete"}, "2026-12-31");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Query("SELECT 1 FROM ERP_ItemsStorageQty WHERE FiscalYear = 2028").empty());
    run = Calicore({"doc", kFiscalYears, "--key", "FiscalYear=2027", "--delete"}, "2026-12-31");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_THAT(run.err, HasSubstr("stock is moved in it"));
}

// The stamp register numbers each year's lines in that year's protocol, from the number the
// protocol row of the year starts at: the line of 2 January is the first of 2027, and the
// December one keeps its number in 2026. The stamps moved read from 1 January of the date's
// fiscal year, as the register's yearly inventory starts them.
TEST_F(YearEndRoadTest, TheStampRegisterNumbersAndCountsEachYearFromItsProtocol) {
    ASSERT_NO_FATAL_FAILURE(StampRegister());
    ASSERT_NO_FATAL_FAILURE(Enter({
        {"2026-12-31", kEntries, StampEntry(12, 1001)},
        {"2026-12-31", kCustomsRun, YearEndJson::object()},
    }));
    ASSERT_NO_FATAL_FAILURE(OpenYear(2027));
    ASSERT_NO_FATAL_FAILURE(Enter({
        {"2027-01-02",
         {"doc", "Calicore.QVTeleAccise.Documents.ProtocolliRegistri", "--key", "RegisterType=X"},
         {{"lines", {Protocol(2027, "P-27")}}}},
        {"2027-01-02", kEntries, StampEntry(5, 1013)},
        {"2027-01-02", kCustomsRun, YearEndJson::object()},
    }));
    EXPECT_EQ(Query("SELECT e.PostingDate, d.Qty, d.QV_RegisterLine FROM "
                    "ERP_InventoryEntriesDetail d JOIN ERP_InventoryEntries e ON e.EntryId = "
                    "d.EntryId WHERE e.Reason = 'STA' ORDER BY e.PostingDate"),
              (std::vector<std::vector<DbValue>>{{"2026-12-31 00:00:00", 12.0, 1LL},
                                                 {"2027-01-02 00:00:00", 5.0, 1LL}}));
    EXPECT_EQ(Query("SELECT FiscalYear, RegisterLine FROM QV_RegisterProtocol WHERE "
                    "RegisterType = 'X' ORDER BY FiscalYear"),
              (std::vector<std::vector<DbValue>>{{2026LL, 1LL}, {2027LL, 1LL}}));
    const char* stamps = "__QVTeleAccise_RitornaContrassegniAllaData";
    EXPECT_EQ(ExciseFigure(stamps, "2026-12-31", "T1", "C1"), -12.0);
    EXPECT_EQ(ExciseFigure(stamps, "2027-01-02", "T1", "C1"), -5.0);
}

// A customs run numbers each movement in the register of the period it sends. The January run
// made before the new year's protocol is entered fails, naming it, and leaves no file; the
// December run made in January numbers December's lines in 2026's register, and sent again they
// keep their numbers; the stock of 31 December sent in January is filed under 2026.
TEST_F(YearEndRoadTest, ACustomsRunFilesItsMovementsUnderTheYearOfThePeriodItSends) {
    ASSERT_NO_FATAL_FAILURE(StampRegister());
    ASSERT_NO_FATAL_FAILURE(Enter({
        {"2026-03-10",
         {"doc", "Calicore.QVTeleAccise.Documents.ProtocolliRegistri"},
         {{"header", {{"QV_Register_RegisterType", "B"}, {"QV_Register_RegisterRef", "REGB"}}},
          {"lines", {Protocol(2026, "P-B26")}}}},
        {"2026-03-10",
         {"doc", "Calicore.QVTeleAccise.Documents.Periodi"},
         {{"header", {{"QV_Period_Period", "12"}, {"QV_Period_Description", "Dicembre"}}}}},
        {"2026-12-10", kEntries, StampEntry(4, 1001)},
        {"2026-12-31", kEntries, StampEntry(12, 1005)},
    }));
    ASSERT_NO_FATAL_FAILURE(OpenYear(2027));
    ASSERT_NO_FATAL_FAILURE(Enter({{"2027-01-02", kEntries, StampEntry(5, 1017)}}));
    const auto files = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder.Path()))
            if (entry.path().filename().string().rfind("UA01", 0) == 0)
                names.push_back(entry.path().filename().string());
        return names;
    };
    const auto numbers = [&] {
        return Query(
            "SELECT d.QV_RegisterLine FROM ERP_InventoryEntriesDetail d JOIN "
            "ERP_InventoryEntries e ON e.EntryId = d.EntryId WHERE e.Reason = 'STA' "
            "ORDER BY e.PostingDate");
    };

    ProgramRun run = Calicore(kCustomsRun, "2027-01-02", YearEndJson::object());
    EXPECT_NE(run.exitCode, 0) << run.out;
    EXPECT_THAT(
        run.err,
        HasSubstr("ERRORE: Il registro X, non ha il protocollo impostato per l'anno 2027."));
    EXPECT_THAT(files(), ::testing::IsEmpty());
    EXPECT_EQ(numbers(), (std::vector<std::vector<DbValue>>{{0LL}, {0LL}, {0LL}}));

    ASSERT_NO_FATAL_FAILURE(Enter({
        {"2027-01-02",
         {"doc", "Calicore.QVTeleAccise.Documents.ProtocolliRegistri", "--key", "RegisterType=X"},
         {{"lines", {Protocol(2027, "P-27")}}}},
        {"2027-01-02", kCustomsRun, YearEndJson::object()},
        {"2027-01-05",
         {"doc", "Calicore.QVTeleAccise.Documents.TeleAcciseDefault", "--key", "Default_Id=CHIAVE"},
         {{"header", {{"QV_TeleAcciseDefault_MonthlyExport", true}}}}},
    }));
    const YearEndJson december = {{"header", {{"AnnoRif", 2026}, {"PeriodoRif", "12"}}}};
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        run = Calicore(kCustomsRun, "2027-01-05", december);
        ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
        EXPECT_EQ(numbers(), (std::vector<std::vector<DbValue>>{{1LL}, {2LL}, {1LL}}));
        EXPECT_EQ(Query("SELECT FiscalYear, RegisterLine FROM QV_RegisterProtocol WHERE "
                        "RegisterType = 'X' ORDER BY FiscalYear"),
                  (std::vector<std::vector<DbValue>>{{2026LL, 2LL}, {2027LL, 1LL}}));
    }
    std::ifstream sent(m_Folder.Path() / "UA010105.C01");
    const std::string file((std::istreambuf_iterator<char>(sent)),
                           std::istreambuf_iterator<char>());
    EXPECT_THAT(file, HasSubstr("\t2026\tP-26\t1\t"));
    EXPECT_THAT(file, HasSubstr("\t2026\tP-26\t2\t"));

    // The stock at 31 December, sent in January.
    YearEndJson stock = december;
    stock["header"]["OnlyGiacenza"] = true;
    run = Calicore(kCustomsRun, "2027-01-05", stock);
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    std::ifstream stockSent(m_Folder.Path() / "UA010105.C01");
    const std::string stockFile((std::istreambuf_iterator<char>(stockSent)),
                                std::istreambuf_iterator<char>());
    EXPECT_THAT(stockFile, HasSubstr("20261231CI\tREGB\tITUF1234\t2026\tP-B26\t"));
}

// A lot initialised on 2 January takes the stock the item holds across the year end and the
// last cost typed in June, the latest month that holds one.
TEST_F(YearEndRoadTest, ALotInitialisedInTheNewYearTakesTheStockAndCostAcrossTheYearEnd) {
    ASSERT_NO_FATAL_FAILURE(Enter({{"2026-03-10",
                                    {"doc", kItems, "--key", "Item=BIRRA66"},
                                    {{"header", {{"ERP_ItemsGoodsData_LotManaged", true}}}}},
                                   {"2026-06-01",
                                    {"doc", "ERP.Inventory.Documents.InventoryEntries"},
                                    {{"header",
                                      {{"ERP_InventoryEntries_Reason", "ACQ"},
                                       {"ERP_InventoryEntries_StoragePhase1", "SEDE"}}},
                                     {"lines", {{{"Item", "BIRRA66"}, {"Qty", 240}}}}}},
                                   {"2026-06-01",
                                    {"doc", kItems, "--key", "Item=BIRRA66"},
                                    {{"header", {{"ERP_ItemsFiscalData_LastCost", 0.5}}}}}}));
    ASSERT_NE(Note("2026-12-31", 3), 0);
    ASSERT_NO_FATAL_FAILURE(OpenYear(2027));
    ASSERT_NE(Note("2027-01-02", 1), 0);
    const double stock =
        std::get<double>(Query("SELECT TOTAL(InventoryQty + DeliveredQty - ReturnedQty) FROM "
                               "ERP_ItemsStorageQty WHERE FiscalYear = 2027 AND FiscalPeriod = 1 "
                               "AND Item = 'BIRRA66'")[0][0]);
    const ProgramRun run = Calicore(
        {"run", "Calicore.DezudAreduvurodo.BatchDocuments.InizializzazioneLotti"}, "2027-01-02",
        {{"header", {{"Lotto", "L27"}, {"Deposito", "SEDE"}}},
         {"commands", {"GeneraLotti"}},
         {"answers", {"yes"}}});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_EQ(stock, 240 - 48);
    EXPECT_EQ(Query("SELECT Item, OnHandQty, CostNet FROM ERP_Lots WHERE Lot = 'L27'"),
              (std::vector<std::vector<DbValue>>{{"BIRRA66", stock, 0.5}}));
    EXPECT_EQ(Query("SELECT FiscalYear, FiscalPeriod, OnHandQty FROM ERP_LotsStoragesQty WHERE "
                    "Lot = 'L27'"),
              (std::vector<std::vector<DbValue>>{{2027LL, 1LL, stock}}));
}

// A note moved into a year whose numbering already gave its number takes the next number of
// that year, as entering it there would; its old year keeps the hole.
TEST_F(YearEndRoadTest, ANoteMovedIntoTheNewYearTakesItsNextNumber) {
    const long long december = Note("2026-12-31", 2);
    ASSERT_NE(december, 0);
    const auto number = [&](long long id) {
        return std::get<std::string>(
            Query("SELECT DocNo FROM ERP_SaleDoc WHERE SaleDocId = " + std::to_string(id))[0][0]);
    };
    const int held = std::stoi(number(december));
    ASSERT_NO_FATAL_FAILURE(OpenYear(2027));
    long long last = 0;
    for (int n = 0; n < held; ++n) last = Note("2027-01-02", 1);
    ASSERT_EQ(number(last), std::to_string(held));
    const ProgramRun moved =
        Calicore({"doc", kDeliveryNotes, "--key", "SaleDocId=" + std::to_string(december)},
                 "2027-01-02", {{"header", {{"ERP_SaleDoc_DocumentDate", "2027-01-02"}}}});
    ASSERT_EQ(moved.exitCode, 0) << moved.err;
    EXPECT_EQ(number(december), std::to_string(held + 1));
    EXPECT_EQ(number(Note("2027-01-02", 1)), std::to_string(held + 2));
    EXPECT_EQ(number(Note("2026-12-31", 1)), std::to_string(held + 1));
}

}  // namespace
