// A bill of lading entered with "calicore doc" on a fresh company, as a user enters it, and
// checked on the stored rows.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "PurchaseScenario.h"

namespace {

class CalicoreBillOfLadingScenarioTest : public PurchaseScenario {
protected:
    static constexpr const char* kBill = R"({
        "header": {"ERP_PurchaseDoc_Supplier": "S1"},
        "grid": "41119",
        "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})";
};

TEST_F(CalicoreBillOfLadingScenarioTest, ABillOfLadingStoresItsEmptiesGrid) {
    ASSERT_NO_FATAL_FAILURE(MasterData());
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    const ProgramRun run = Doc(kBillOfLading, kBill);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT PurchaseDocId, DocumentType, Supplier FROM ERP_PurchaseDoc"),
              (Rows{{1LL, 9830400LL, "S1"}}));
    EXPECT_EQ(Query("SELECT Document_Id, DocType, DepositTotAmount, BeDepositTotAmount "
                    "FROM QV_PurchaseEmptyMov"),
              (Rows{{1LL, 9830400LL, 12.5, 12.5}}));
    EXPECT_EQ(Query("SELECT Line, Document_Id, Supplier, Empty, Description, DeliveredQty, "
                    "ReturnedQty, TotalDeliveredQty, DepositValue, DepositTaxAmount, IsAutomatic "
                    "FROM QV_PurchaseEmptyMovDetail"),
              (Rows{{1LL, 1LL, "S1", "CRATE", "Cassa", 5.0, 0.0, 5.0, 2.5, 12.5, 1LL}}));
}

TEST_F(CalicoreBillOfLadingScenarioTest, WhileTheEmptiesWereNeverRebuiltTheBillIsRefused) {
    ASSERT_NO_FATAL_FAILURE(MasterData());
    const ProgramRun run = Doc(kBillOfLading, kBill);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.output, ::testing::HasSubstr("Ricostruzione Vuoti"));
    for (const char* table :
         {"ERP_PurchaseDoc", "ERP_PurchaseDocDetail", "QV_PurchaseEmptyMov",
          "QV_PurchaseEmptyMovDetail", "ERP_ItemsStorageQty", "ERP_InventoryEntries"})
        EXPECT_EQ(Count(table), 0) << table;
}

}  // namespace
