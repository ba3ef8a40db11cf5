// The net costs on the host's item, lots and quick lot forms, through the host program on a
// fresh company.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/tests/ProgramCompany.h"

namespace {

using Rows = ProgramCompany::Rows;

// The fixture is built anew for each test, so the row counts and contents checked below come from
// that test alone.
class NetCostFieldsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Company.Init()); }

    // Every run uses the same date, which the fiscal period checked below depends on. An empty key
    // enters a new record, a filled one opens a stored record.
    ProgramRun Doc(const std::string& ns, const std::string& json,
                   const std::string& key = "") const {
        return m_Company.Doc(ns, "2025-12-10", json, key);
    }
    Rows Query(const std::string& sql) const { return m_Company.Query(sql); }

    ProgramCompany m_Company;
};

TEST_F(NetCostFieldsTest, TheItemTabShowsThreeNetCostsReadOnlyAndNeverTheNetBookValue) {
    const ProgramRun item = Doc("ERP.Items.Documents.Items", R"({
        "header": {"ERP_Item_Item": "BEER", "ERP_ItemsFiscalData_LastCost": 2.5}})");
    ASSERT_EQ(item.exitCode, 0) << item.err;
    // The labels are matched with their text, the values by name only. The quotes belong to the
    // search: "LastCostNet" in quotes is found neither inside "NextLastCostNet" nor inside
    // "LastCostNetStatic".
    for (const char* shown : {"\"LastCostNetStatic\": \"Ultimo Costo netto-netto\"",
                              "\"NextLastCostNetStatic\": \"Penultimo Costo netto-netto\"",
                              "\"AverageCostNetStatic\": \"Costo Medio netto-netto\"",
                              "\"LastCostNet\"", "\"NextLastCostNet\"", "\"AverageCostNet\""})
        EXPECT_NE(item.out.find(shown), std::string::npos) << shown << item.out;
    EXPECT_EQ(item.out.find("InBookInvValueNet"), std::string::npos);
    // The date 2025-12-10 gives year 2025 and period 12, and the storage is "-" though none was
    // typed.
    EXPECT_EQ(Query("SELECT FiscalYear, FiscalPeriod, Item, Storage, LastCost "
                    "FROM ERP_ItemsFiscalData"),
              (Rows{{2025LL, 12LL, std::string("BEER"), std::string("-"), 2.5}}));

    // Each cost is typed in a run of its own, so the refusal of one cannot hide that another was
    // accepted.
    for (const char* cost : {"LastCostNet", "NextLastCostNet", "AverageCostNet"}) {
        const ProgramRun typed =
            Doc("ERP.Items.Documents.Items", std::string(R"({"header": {")") + cost + R"(": 9}})",
                "Item=BEER");
        EXPECT_EQ(typed.exitCode, 1) << cost;
        EXPECT_NE(typed.err.find("read-only"), std::string::npos) << typed.err;
    }
}

TEST_F(NetCostFieldsTest, TheLotsGridAndTheQuickEntryKeepTheTwoLotCosts) {
    // Both lots below belong to this item, so it has to be stored first.
    ASSERT_EQ(Doc("ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "BEER"}})").exitCode,
              0);
    // One cost is typed as text with a decimal comma, the other as a JSON number: they must be
    // stored as 1.5 and 1.25.
    const ProgramRun lots = Doc("ERP.Inventory.Documents.Lots", R"({
        "lines": [{"Lot": "L1", "CostoNetto": "1,5", "CostoNetNet": 1.25}]})",
                                "Item=BEER");
    ASSERT_EQ(lots.exitCode, 0) << lots.err;
    // On the quick entry the two lot costs go by other field names: LastCostNet is stored in
    // CostNet and NextLastCostNet in CostNetNet, here 1.1 and 0.9.
    const ProgramRun fly = Doc("ERP.Inventory.Documents.LotsAddOnFly", R"({
        "header": {"ERP_Lots_Item": "BEER", "ERP_Lots_Lot": "L2", "LastCostNet": 1.1,
                   "NextLastCostNet": 0.9}})");
    ASSERT_EQ(fly.exitCode, 0) << fly.err;
    EXPECT_NE(fly.out.find("\"LastCostNetStatic\": \"Costo netto\""), std::string::npos);
    EXPECT_NE(fly.out.find("\"NextLastCostNetStatic\": \"Costo netto-netto\""), std::string::npos);
    EXPECT_EQ(Query("SELECT Item, Lot, CostNet, CostNetNet FROM ERP_Lots ORDER BY Lot"),
              (Rows{{std::string("BEER"), std::string("L1"), 1.5, 1.25},
                    {std::string("BEER"), std::string("L2"), 1.1, 0.9}}));
}

}  // namespace
