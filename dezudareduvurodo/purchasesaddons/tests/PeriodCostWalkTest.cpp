// An item's month cost rows and what is read from them: the values entering the bills and the
// sale in the order of their dates gives (the rows, the cost functions called by name and the
// item's net-cost tab, also in months without a row of their own), and a price corrected once
// the year is closed, killed before each of its commits first, which leaves the rows as before
// it or as after it and ends with the same rows and readings. Every other road to the same
// documents (entered late, changed, deleted or moved in an earlier period, the closing before
// or after the new year's documents, a kill at each step) is walked for every table kept per
// period, these rows among them, by the period walk of the host (PeriodWalkTest).
//
// The company: the seeded demo (BIRRA66 counted in bottles, the sale reason VEN, the customer
// BAR01) with the supplier S2, who has no plan: a bottle's net net cost is its price.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testing/SeededDemoScenario.h"
#include "testing/TestKillSetting.h"

namespace {

using WalkRows = std::vector<std::vector<DbValue>>;

constexpr const char* kBill = "doc ERP.Purchases.Documents.BillOfLading";

// One step of a road: a command on its working date. A bill is named by its quantity, which
// each bill of the walk has its own.
struct WalkStep {
    enum class Act { Bill, Edit, Sale, OpenYear, Close };
    Act act;
    const char* date;
    const char* billDate = "";
    int qty = 0;
    double price = 0.0;
    // An edit's header or line.
    const char* change = "";
};

WalkStep Bill(const char* on, const char* dated, int qty, double price) {
    return {WalkStep::Act::Bill, on, dated, qty, price};
}
WalkStep Edit(const char* on, int qty, const char* change) {
    return {WalkStep::Act::Edit, on, "", qty, 0.0, change};
}
// 5 cases of 12 bottles to BAR01.
WalkStep Sale(const char* on) {
    return {WalkStep::Act::Sale, on};
}
WalkStep OpenYear() {
    return {WalkStep::Act::OpenYear, "2026-12-31"};
}
WalkStep Close(const char* on) {
    return {WalkStep::Act::Close, on};
}

struct Road {
    const char* name;
    std::vector<WalkStep> steps;
    // The step that changes an earlier month, killed before each of its commits first; -1: none.
    int killed = -1;
};

class PeriodCostWalkTest : public SeededDemoScenario {
protected:
    PeriodCostWalkTest() : SeededDemoScenario("period-cost-walk-") {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SeededDemoScenario::SetUp());
        ASSERT_NO_FATAL_FAILURE(Step("doc ERP.CustomersSuppliers.Documents.Suppliers",
                                     R"({"header": {"ERP_CustSupp_CustSupp": "S2"}})"));
        std::filesystem::copy_file(Db(), folder / "seeded.db");
    }

    ProgramRun OnDate(const WalkStep& step) const {
        std::string command;
        std::string json = "{}";
        switch (step.act) {
            case WalkStep::Act::Bill:
                command = kBill;
                json = std::string(R"({"header": {"ERP_PurchaseDoc_Supplier": "S2",
                    "ERP_PurchaseDoc_DocumentDate": ")") +
                       step.billDate + R"(", "ERP_PurchaseDoc_Reason": "ACQ"}, "lines": [{"Item":
                    "BIRRA66", "UoM": "BT", "NrColliAuto": false, "Qty": )" +
                       std::to_string(step.qty) + R"(, "UnitValue": )" +
                       std::to_string(step.price) + "}]}";
                break;
            case WalkStep::Act::Edit:
                command = std::string(kBill) + " --key PurchaseDocId=" + BillOf(step.qty);
                json = step.change;
                break;
            case WalkStep::Act::Sale:
                command = "doc ERP.Sales.Documents.DeliveryNotes";
                json = R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
                    "ERP_SaleDoc_InventoryReason": "VEN"},
                    "lines": [{"Item": "BIRRA66", "Packs": 5}]})";
                break;
            case WalkStep::Act::OpenYear:
                command = "doc ERP.Company.Documents.FiscalYears";
                json = R"({"header": {"ERP_CompanyFiscalYears_FiscalYear": 2027}})";
                break;
            case WalkStep::Act::Close:
                command = "run ERP.Inventory.BatchDocuments.InventoryClosing";
                json = R"({"header": {"FiscalYear": 2026}})";
                break;
        }
        const auto file = folder / "walk.json";
        std::ofstream(file) << json;
        return Calicore(command + " --db " + Db() + " --date " + step.date + " --json '" +
                        file.string() + "'");
    }
    std::string BillOf(int qty) const {
        const WalkRows rows = Query(
            "SELECT PurchaseDocId FROM ERP_PurchaseDocDetail WHERE Item = 'BIRRA66' AND Qty = " +
            std::to_string(qty));
        return rows.empty() ? "0" : std::to_string(std::get<long long>(rows[0][0]));
    }

    // The item's month rows as stored.
    WalkRows Rows() const {
        return Query(
            "SELECT FiscalYear, FiscalPeriod, ROUND(OpeningQty, 3), ROUND(InBookInvValueNet, 2), "
            "ROUND(LastCostNet, 6), ROUND(NextLastCostNet, 6), ROUND(AverageCostNet, 6) FROM "
            "ERP_ItemsFiscalData WHERE Item = 'BIRRA66' AND Storage = '-' ORDER BY FiscalYear, "
            "FiscalPeriod");
    }
    // A cost function called by name for BIRRA66 on `date`.
    double Called(const char* function, const char* date, const char* netNet) const {
        const ProgramRun run = Calicore(std::string("call --db ") + Db() + " --date " + date + " " +
                                        function + " BIRRA66 " + date + " " + netNet);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const auto at = run.output.find("\"result\":");
        return at == std::string::npos ? -1.0 : std::stod(run.output.substr(at + 9));
    }
    // What the net net cost functions called by name and the item's net-cost tab answer on
    // dates of months with and without a row of their own.
    std::vector<std::string> Readings() const {
        std::vector<std::string> read;
        for (const char* date : {"2026-12-15", "2027-01-15", "2027-03-15"}) {
            for (const char* function :
                 {"__CommercialPlan_CalculateLastCost", "__CommercialPlan_CalculateAverageCost"})
                read.push_back(std::string(date) + " " + function + " " +
                               std::to_string(Called(function, date, "true")));
            const ProgramRun tab = Calicore(std::string("show ERP.Items.Documents.Items --db ") +
                                            Db() + " --date " + date + " --key Item=BIRRA66");
            EXPECT_EQ(tab.exitCode, 0) << tab.output;
            for (const char* cost :
                 {"\"LastCostNet\"", "\"NextLastCostNet\"", "\"AverageCostNet\""}) {
                const auto at = tab.output.find(cost);
                read.push_back(std::string(date) + " tab " +
                               (at == std::string::npos
                                    ? "none"
                                    : tab.output.substr(at, tab.output.find(',', at) - at)));
            }
        }
        return read;
    }

    // The road's steps on the seeded company; the killed step is first killed before each of its
    // commits in turn, each time on the company as it was.
    void Walk(const Road& road) const {
        std::filesystem::copy_file(folder / "seeded.db", Db(),
                                   std::filesystem::copy_options::overwrite_existing);
        for (int i = 0; i < static_cast<int>(road.steps.size()); ++i) {
            if (i == road.killed) {
                ASSERT_NO_FATAL_FAILURE(KilledAtEveryCommit(road.steps[i]));
            }
            const ProgramRun run = OnDate(road.steps[i]);
            ASSERT_EQ(run.exitCode, 0) << "step " << i << "\n" << run.output;
        }
    }
    void KilledAtEveryCommit(const WalkStep& step) const {
        const std::filesystem::path kept = folder / "before.db";
        std::filesystem::copy_file(Db(), kept, std::filesystem::copy_options::overwrite_existing);
        const WalkRows before = Rows();
        ASSERT_EQ(OnDate(step).exitCode, 0);
        const WalkRows after = Rows();
        for (int commit = 1;; ++commit) {
            SCOPED_TRACE("killed before commit " + std::to_string(commit));
            ASSERT_LT(commit, 10);
            std::filesystem::remove(Db() + "-journal");
            std::filesystem::copy_file(kept, Db(),
                                       std::filesystem::copy_options::overwrite_existing);
            ProgramRun run;
            {
                const TestKillSetting kill("commit:" + std::to_string(commit));
                run = OnDate(step);
            }
            if (!TestKillSetting::Killed(run.exitCode)) break;
            // The next run finds the company as the killed one left it.
            ASSERT_EQ(On("show ERP.Items.Documents.Items --key Item=BIRRA66").exitCode, 0);
            const WalkRows left = Rows();
            EXPECT_TRUE(left == before || left == after) << ::testing::PrintToString(left);
        }
        std::filesystem::remove(Db() + "-journal");
        std::filesystem::copy_file(kept, Db(), std::filesystem::copy_options::overwrite_existing);
    }
};

// Bought 100 bottles at 0.80 on 5 October and 50 at 1.00 on 20 November, 60 sold on 10 December:
// 90 on hand at the year's end, at the year's average 130 / 150. A bill of 30 at 1.20 on 10
// February 2027.
TEST_F(PeriodCostWalkTest,
       InOrderTheRowsAndReadingsAreTheseAndACorrectionAfterTheClosingKeepsThem) {
    const auto started = std::chrono::steady_clock::now();
    const Road baseline = {
        "in order",
        {Bill("2026-10-05", "2026-10-05", 100, 0.8), Bill("2026-11-20", "2026-11-20", 50, 1.0),
         Sale("2026-12-10"), OpenYear(), Close("2027-01-05"),
         Bill("2027-02-10", "2027-02-10", 30, 1.2)}};
    ASSERT_NO_FATAL_FAILURE(Walk(baseline));
    const WalkRows rows = Rows();
    // The opening counts what was sold: 90 bottles worth 78.00; the new year's average
    // (78.00 + 36.00) / 120.
    EXPECT_EQ(rows, (WalkRows{{2026LL, 10LL, 0.0, 0.0, 0.8, 0.0, 0.8},
                              {2026LL, 11LL, 0.0, 0.0, 1.0, 0.8, 0.866667},
                              {2027LL, 1LL, 90.0, 78.0, 1.0, 0.8, 0.866667},
                              {2027LL, 2LL, 90.0, 78.0, 1.2, 1.0, 0.95}}));
    // Read in months without a row of their own: December from November's row, March from
    // February's with the year's opening.
    EXPECT_NEAR(Called("__CommercialPlan_CalculateLastCost", "2026-12-15", "true"), 1.0, 1e-6);
    EXPECT_NEAR(Called("__CommercialPlan_CalculateAverageCost", "2026-12-15", "true"), 130.0 / 150,
                1e-6);
    EXPECT_NEAR(Called("__CommercialPlan_CalculateLastCost", "2027-03-15", "true"), 1.2, 1e-6);
    EXPECT_NEAR(Called("__CommercialPlan_CalculateAverageCost", "2027-03-15", "true"), 0.95, 1e-6);
    const std::vector<std::string> readings = Readings();
    // The tab in March shows February's.
    EXPECT_NE(
        std::find(readings.begin(), readings.end(), "2027-03-15 tab \"AverageCostNet\": 0.95"),
        readings.end())
        << ::testing::PrintToString(readings);

    // October's price corrected once the year is closed and the new year bought.
    const Road corrected = {
        "changed after the closing",
        {Bill("2026-10-05", "2026-10-05", 100, 0.5), Bill("2026-11-20", "2026-11-20", 50, 1.0),
         Sale("2026-12-10"), OpenYear(), Close("2027-01-05"),
         Bill("2027-02-10", "2027-02-10", 30, 1.2),
         Edit("2027-02-12", 100, R"({"lines": [{"row": 1, "UnitValue": 0.8}]})")},
        6};
    ASSERT_NO_FATAL_FAILURE(Walk(corrected));
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(Readings(), readings);
    RecordProperty("seconds", std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                                                 std::chrono::steady_clock::now() - started)
                                                 .count()));
}

}  // namespace
