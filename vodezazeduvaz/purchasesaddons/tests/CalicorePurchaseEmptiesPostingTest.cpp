// The containers of a bill of lading entered with "calicore doc" posted as an inventory entry
// of the supplier, checked on the stored rows.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "PurchaseScenario.h"

namespace {

class CalicorePurchaseEmptiesPostingTest : public PurchaseScenario {
protected:
    static constexpr const char* kBillWithReason = R"({
        "header": {"ERP_PurchaseDoc_Supplier": "S1", "ERP_PurchaseDoc_Reason": "ACQ"},
        "grid": "41119",
        "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})";

    // The delivered containers move by the reason CARV. The bill's own reason ACQ is no
    // inventory reason of the company: its goods post no entry, only its containers do.
    // `parameters`: further fields of the purchase parameters.
    void DeliveriesPosted(const std::string& parameters = "") const {
        for (const char* reason : {"CARV"}) {
            const ProgramRun run = Doc(
                "ERP.Inventory.Documents.InventoryReasons",
                std::string(R"({"header": {"ERP_InventoryReasons_Reason": ")") + reason + "\"}}");
            ASSERT_EQ(run.exitCode, 0) << run.output;
        }
        ASSERT_NO_FATAL_FAILURE(MasterData("2.5", R"(, "QV_PurchaseDefault_ContextDelivery": true,
            "QV_PurchaseDefault_DeliveryReason": "CARV")" +
                                                      parameters));
        ASSERT_NO_FATAL_FAILURE(Rebuilt());
    }
};

TEST_F(CalicorePurchaseEmptiesPostingTest, ABillWithContainersStoresTheirInventoryEntry) {
    ASSERT_NO_FATAL_FAILURE(DeliveriesPosted());
    const ProgramRun run = Doc(kBillOfLading, kBillWithReason);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Reason, CustSupp, Notes FROM ERP_InventoryEntries"),
              (Rows{{"CARV", "S1", "Movimento vuoti"}}));
    EXPECT_EQ(Query("SELECT d.Item, d.Qty, d.SaleDocId, d.SaleDocLine, d.SaleDocType "
                    "FROM ERP_InventoryEntriesDetail d"),
              (Rows{{"CRATE", 5.0, 1LL, 1LL, 9830400LL}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM QV_PurchaseEmptyMov g JOIN ERP_InventoryEntries e "
                    "ON e.EntryId = g.Delivery_Id"),
              (Rows{{1LL}}));
}

TEST_F(CalicorePurchaseEmptiesPostingTest, ABillThatMovesNoStockPostsNoEntry) {
    ASSERT_NO_FATAL_FAILURE(DeliveriesPosted());
    const ProgramRun run = Doc(kBillOfLading, R"({
        "header": {"ERP_PurchaseDoc_Supplier": "S1"},
        "grid": "41119",
        "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count("ERP_PurchaseDoc"), 1);
    EXPECT_EQ(Count("ERP_InventoryEntries"), 0);
}

TEST_F(CalicorePurchaseEmptiesPostingTest, APostingThatFailsExitsThreeWithTheBillStored) {
    ASSERT_NO_FATAL_FAILURE(DeliveriesPosted());
    Query(
        "CREATE TRIGGER refuse_entry BEFORE INSERT ON ERP_InventoryEntriesDetail "
        "BEGIN SELECT RAISE(ABORT, 'disk gone'); END");
    const ProgramRun run = Doc(kBillOfLading, kBillWithReason);
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_EQ(Count("ERP_PurchaseDoc"), 1);
    EXPECT_EQ(Count("QV_PurchaseEmptyMov"), 1);
    EXPECT_EQ(Count("ERP_InventoryEntries"), 0);
    EXPECT_EQ(Query("SELECT Delivery_Id FROM QV_PurchaseEmptyMov"), (Rows{{0LL}}));
}

}  // namespace

namespace {

// Editing the bill (a second line of 7 cases) replaces its entry with one of the grid as it is
// now, 12 crates; deleting the bill deletes it.
TEST_F(CalicorePurchaseEmptiesPostingTest, TheEntryFollowsTheBillsEditAndGoesWithIt) {
    ASSERT_NO_FATAL_FAILURE(DeliveriesPosted());
    ASSERT_EQ(Doc(kBillOfLading, kBillWithReason).exitCode, 0);
    const ProgramRun edit = Edit(kBillOfLading, 1, R"({
        "grid": "41119", "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 7, "UnitValue": 10}]})");
    ASSERT_EQ(edit.exitCode, 0) << edit.output;
    EXPECT_EQ(Query("SELECT d.Item, d.Qty FROM ERP_InventoryEntriesDetail d"),
              (Rows{{"CRATE", 12.0}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM QV_PurchaseEmptyMov g JOIN ERP_InventoryEntries e "
                    "ON e.EntryId = g.Delivery_Id"),
              (Rows{{1LL}}));
    const ProgramRun removal = Calicore(std::string("doc ") + kBillOfLading + " --db " + Db() +
                                        " --key PurchaseDocId=1 --delete");
    ASSERT_EQ(removal.exitCode, 0) << removal.output;
    EXPECT_EQ(Count("ERP_PurchaseDoc"), 0);
    EXPECT_EQ(Count("ERP_InventoryEntries"), 0);
    EXPECT_EQ(Count("ERP_InventoryEntriesDetail"), 0);
}

}  // namespace

namespace {

// The containers are valued the way the parameters choose: by default at the market list value,
// or at their deposit value.
TEST_F(CalicorePurchaseEmptiesPostingTest, TheLinesAreValuedTheWayTheParametersChoose) {
    const struct {
        const char* parameters;
        const char* unitValue;
    } cases[] = {
        {"", "MarketListValue"},
        {R"(, "QV_PurchaseDefault_DepositDelivery": true)", "DepositValue"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameters);
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(DeliveriesPosted(c.parameters));
        ASSERT_EQ(Doc(kBillOfLading, kBillWithReason).exitCode, 0);
        EXPECT_EQ(Query("SELECT d.UnitValue, d.LineAmount FROM ERP_InventoryEntriesDetail d"),
                  Query(std::string("SELECT g.") + c.unitValue + ", g." + c.unitValue +
                        " * g.TotalDeliveredQty FROM QV_PurchaseEmptyMovDetail g"));
    }
}

}  // namespace
