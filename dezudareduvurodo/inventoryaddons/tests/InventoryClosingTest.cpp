// The net costs carried through the host's inventory closing, on a fresh company whose stock
// is entered with an inventory entry and closed with `calicore run`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/tests/ProgramCompany.h"

namespace {

using Rows = ProgramCompany::Rows;
constexpr const char* kClosing = "ERP.Inventory.BatchDocuments.InventoryClosing";

class InventoryClosingTest : public ::testing::Test {
protected:
    // An item with 24 on hand at the end of 2025 and its last cost of the year.
    void SetUp() override {
        ASSERT_TRUE(m_Company.Init());
        const struct {
            const char* ns;
            const char* json;
        } steps[] = {
            {"ERP.Inventory.Documents.Storages", R"({"header": {"ERP_Storages_Storage": "MAIN"}})"},
            {"ERP.Inventory.Documents.InventoryReasons",
             R"({"header": {"ERP_InventoryReasons_Reason": "CAR",
                            "ERP_InventoryReasons_Phase1ReceivedAction": "6291457",
                            "ERP_InventoryReasons_StoragePhase1": "MAIN"}})"},
            {"ERP.Items.Documents.Items",
             R"({"header": {"ERP_Item_Item": "BEER", "ERP_ItemsFiscalData_LastCost": 2.5}})"},
            {"ERP.Inventory.Documents.InventoryEntries",
             R"({"header": {"ERP_InventoryEntries_Reason": "CAR",
                            "ERP_InventoryEntries_StoragePhase1": "MAIN"},
                 "lines": [{"Item": "BEER", "Qty": 24}]})"},
        };
        for (const auto& step : steps) {
            const ProgramRun run = m_Company.Doc(step.ns, "2025-12-10", step.json);
            ASSERT_EQ(run.exitCode, 0) << step.ns << ": " << run.err;
        }
    }

    ProgramRun Close() const {
        return m_Company.Run(kClosing, "2025-12-31", R"({"header": {"FiscalYear": 2025}})");
    }
    Rows Query(const std::string& sql) const { return m_Company.Query(sql); }
    // The year's net costs. The purchase documents' hooks write them; they are not part of
    // this company's roads yet, so the test puts them where those hooks would.
    void NetCostsOf2025(double last, double nextLast, double average) const {
        m_Company.Execute(
            "UPDATE ERP_ItemsFiscalData SET LastCostNet = ?, NextLastCostNet = ?, "
            "AverageCostNet = ? WHERE FiscalYear = 2025",
            {last, nextLast, average});
    }
    static constexpr const char* kNewYear =
        "SELECT FiscalPeriod, OpeningQty, OpeningValue, LastCost, LastCostNet, NextLastCostNet, "
        "AverageCostNet, InBookInvValueNet FROM ERP_ItemsFiscalData WHERE FiscalYear = 2026";

    ProgramCompany m_Company;
};

TEST_F(InventoryClosingTest, TheNewYearCarriesTheClosedYearsCostsAndItsAverageValuesTheOpening) {
    NetCostsOf2025(2.0, 0.0, 1.5);
    const ProgramRun first = Close();
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(Query(kNewYear), (Rows{{1LL, 24.0, 60.0, 2.5, 2.0, 0.0, 1.5, 36.0}}));

    // Closed again after the year's costs changed: the new year, which bought nothing, follows
    // them, its opening valued at the year's new average.
    NetCostsOf2025(4.0, 3.0, 2.0);
    const ProgramRun second = Close();
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(Query(kNewYear), (Rows{{1LL, 24.0, 60.0, 2.5, 4.0, 3.0, 2.0, 48.0}}));
}

TEST_F(InventoryClosingTest, NothingOnHandGivesABookValueOf0) {
    const ProgramRun out = m_Company.Doc("ERP.Inventory.Documents.InventoryEntries", "2025-12-11",
                                         R"({"header": {"ERP_InventoryEntries_Reason": "CAR",
                                                        "ERP_InventoryEntries_StoragePhase1": "MAIN"},
                                             "lines": [{"Item": "BEER", "Qty": -24}]})");
    ASSERT_EQ(out.exitCode, 0) << out.err;
    NetCostsOf2025(2.0, 1.0, 1.5);
    const ProgramRun closed = Close();
    ASSERT_EQ(closed.exitCode, 0) << closed.err;
    EXPECT_EQ(Query(kNewYear), (Rows{{1LL, 0.0, 0.0, 2.5, 2.0, 1.0, 1.5, 0.0}}));
}

}  // namespace
