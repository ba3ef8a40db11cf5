// A bill of lading entered with "calicore doc" on a fresh company, as a user enters it, and
// checked on the stored rows.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "testing/CalicoreScenario.h"

namespace {

using Rows = std::vector<std::vector<DbValue>>;

class CalicoreBillOfLadingScenarioTest : public CalicoreScenario {
protected:
    CalicoreBillOfLadingScenarioTest() : CalicoreScenario("purchase-scenario-") {}

    static constexpr const char* kBillOfLading = "ERP.Purchases.Documents.BillOfLading";
    static constexpr const char* kBill = R"({
        "header": {"ERP_PurchaseDoc_Supplier": "S1"},
        "grid": "41119",
        "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})";

    // The supplier S1 and the item BEER, bought in cases CT of 12 bottles, through their
    // documents; the purchase parameters (the empties move by the line's unit), S1's container
    // CRATE and its association with a case of BEER are the purchase master data's own
    // documents' rows, written as those documents store them.
    void MasterData() {
        ProgramRun run = Doc("ERP.CustomersSuppliers.Documents.Suppliers", R"({
            "header": {"ERP_CustSupp_CustSupp": "S1", "ERP_CustSupp_CompanyName": "Birrificio"}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        run = Doc("ERP.Items.Documents.Items", R"({
            "header": {"ERP_Item_Item": "BEER", "ERP_Item_Description": "Birra",
                       "ERP_Item_BaseUoM": "BT"},
            "grid": "ComparableUoM",
            "lines": [{"ComparableUoM": "CT", "BaseUoMQty": 12}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        SqlConnection company;
        company.Open(Db(), false);
        company.Execute(
            "INSERT INTO QV_PurchaseDefault (Default_Id, BaseUoMMoviment) VALUES (1, 1)");
        company.Execute(
            "INSERT INTO QV_PurchaseEmpty (IsEmpty, Empty, Description, Supplier, DepositValue, "
            "IsDeposit) VALUES (1, 'CRATE', 'Cassa', 'S1', 2.5, 1)");
        company.Execute(
            "INSERT INTO QV_EmptyAssociation (Item, Supplier, UoM, Empty) "
            "VALUES ('BEER', 'S1', 'CT', 'CRATE')");
    }
};

TEST_F(CalicoreBillOfLadingScenarioTest, ABillOfLadingStoresItsEmptiesGrid) {
    ASSERT_NO_FATAL_FAILURE(MasterData());
    // The module parameters entered new record the one-off rebuild of the empties.
    ASSERT_EQ(Doc("Calicore.QVServer.Documents.CalicoreDefault", R"({"header": {}})").exitCode, 0);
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
    for (const char* table : {"ERP_PurchaseDoc", "ERP_PurchaseDocDetail", "QV_PurchaseEmptyMov",
                              "QV_PurchaseEmptyMovDetail"})
        EXPECT_EQ(Count(table), 0) << table;
}

}  // namespace
