// Across the year end, as a user drives it: notes of 31 December and of 2 January with the new
// fiscal year opened between them give the figures of one continuous year. A customer's crates
// and a storage's stock are kept per fiscal year, and the year opens with what the one before
// closed with; a note of the old year changed or deleted once the new one is open moves the new
// year's balances as well. Each scenario on a fresh company seeded by "calicore demo --seed",
// every step a run of the calicore program, every check on the stored data.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "HostDocuments.h"
#include "ProgramRun.h"
#include "TempFolder.h"
#include "TestLibraries.h"
#include "tboledb/SqlConnection.h"

using ::testing::HasSubstr;

namespace {

using YearEndJson = nlohmann::ordered_json;
using YearEndWords = std::vector<std::string>;
using namespace host_documents;

constexpr const char* kFiscalYears = "ERP.Company.Documents.FiscalYears";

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

}  // namespace
