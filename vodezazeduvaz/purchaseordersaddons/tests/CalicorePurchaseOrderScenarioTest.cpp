// Purchase orders entered with "calicore doc" on a fresh company, as a user enters them, and
// checked on the stored rows.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "vodezazeduvaz/purchasesaddons/tests/PurchaseScenario.h"

namespace {

// The purchase master data of S1, CRATE, BEER and the deposit item CAUZ, the one-off rebuild of
// the empties recorded.
class CalicorePurchaseOrderScenarioTest : public PurchaseScenario {
protected:
    static constexpr const char* kPurchaseOrder = "ERP.Purchases.Documents.PurchaseOrder";

    void MasterData(const std::string& parameters = "") const {
        ASSERT_NO_FATAL_FAILURE(PurchaseScenario::MasterData("2.5", parameters));
        ASSERT_NO_FATAL_FAILURE(Rebuilt());
    }
    // The customer C1 and its sale order 1 of 4 cases CT of BEER at 15.
    void CustomerSaleOrder() {
        ProgramRun run = Doc("ERP.CustomersSuppliers.Documents.Customers",
                             R"({"header": {"ERP_CustSupp_CustSupp": "C1",
                                            "ERP_CustSupp_CompanyName": "Bar"}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        run = Doc("ERP.Sales.Documents.SaleOrder", R"({"header": {"ERP_SalesOrder_CustSupp": "C1"},
                  "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 4, "UnitValue": 15}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
};

TEST_F(CalicorePurchaseOrderScenarioTest, AnOrderStoresItsEmptiesGridAndPostsNothing) {
    ASSERT_NO_FATAL_FAILURE(MasterData());
    const ProgramRun run = Doc(kPurchaseOrder, R"({
        "header": {"ERP_PurchaseOrder_Supplier": "S1"},
        "grid": "40767",
        "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 4, "UnitValue": 10,
                   "DiscountFormula": "10"}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(
        Query("SELECT PurchaseOrdId, OrderNo, Supplier, TaxableAmount FROM ERP_PurchaseOrder"),
        (Rows{{1LL, "1", "S1", 36.0}}));
    EXPECT_EQ(Query("SELECT Line, Supplier, LineAmount FROM ERP_PurchaseOrdDetails"),
              (Rows{{1LL, "S1", 36.0}}));
    EXPECT_EQ(Query("SELECT Document_Id, DocType, DepositTotAmount FROM QV_PurchaseEmptyMov"),
              (Rows{{1LL, 6684687LL, 10.0}}));
    EXPECT_EQ(Query("SELECT Empty, DeliveredQty, TotalDeliveredQty, DepositTaxAmount, IsAutomatic "
                    "FROM QV_PurchaseEmptyMovDetail"),
              (Rows{{"CRATE", 4.0, 4.0, 10.0, 1LL}}));
    for (const char* table : {"ERP_InventoryEntries", "ERP_InventoryEntriesDetail"})
        EXPECT_EQ(Count(table), 0) << table;
}

// With deposit lines, stamp charges and the empties storage set up, an order still takes none of
// them, while an invoice of the same line takes all three.
TEST_F(CalicorePurchaseOrderScenarioTest, AnOrderTakesNoDepositLineStampChargeNorStorageRow) {
    ASSERT_NO_FATAL_FAILURE(MasterData(R"(, "QV_PurchaseDefault_AutomaticDeposit": true,
        "QV_PurchaseDefault_DepositItem": "CAUZ", "QV_PurchaseDefault_EmptyStorage": "VUOTI",
        "QV_PurchaseDefault_CalcDepositStamps": true, "QV_PurchaseDefault_DepositStampsCharges": 2,
        "QV_PurchaseDefault_CreditAmount": 0.01, "QV_PurchaseDefault_DebitAmount": -0.01)"));
    const std::string line = R"("lines": [{"Item": "BEER", "UoM": "CT", "Qty": 4,
                                           "UnitValue": 10}]})";
    ProgramRun run = Doc(kPurchaseOrder, R"({"header": {"ERP_PurchaseOrder_Supplier": "S1"},
                                             "grid": "40767", )" +
                                             line);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT TaxableAmount FROM ERP_PurchaseOrder"), (Rows{{40.0}}));
    EXPECT_EQ(Query("SELECT Item, LineAmount FROM ERP_PurchaseOrdDetails"), (Rows{{"BEER", 40.0}}));
    EXPECT_EQ(Query("SELECT BeDepositTotAmount FROM QV_PurchaseEmptyMov"), (Rows{{10.0}}));
    for (const char* table :
         {"ERP_ItemsStorageQty", "ERP_InventoryEntries", "ERP_PurchaseDocSummary"})
        EXPECT_EQ(Count(table), 0) << table;

    run =
        Doc(kInvoice, R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"}, "grid": "41119", )" + line);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT COUNT(*) FROM ERP_PurchaseDocDetail WHERE Item = 'CAUZ'"),
              (Rows{{1LL}}));
    EXPECT_EQ(Query("SELECT ROUND(StampsCharges, 2) FROM ERP_PurchaseDocSummary"), (Rows{{2.0}}));
    // The invoice's containers post nothing: it leaves no storage row, which would hold nothing.
    EXPECT_EQ(Count("ERP_ItemsStorageQty"), 0);
}

TEST_F(CalicorePurchaseOrderScenarioTest, ARefusedOrderStoresNothing) {
    ASSERT_NO_FATAL_FAILURE(MasterData());
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"header": {}, "grid": "40767", "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 1}]})",
         "no supplier"},
        {R"({"header": {"ERP_PurchaseOrder_Supplier": "S1"}, "grid": "40767",
             "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 1, "DiscountFormula": "abc"}]})",
         ""},
    };
    for (const auto& c : cases) {
        const ProgramRun run = Doc(kPurchaseOrder, c.json);
        EXPECT_NE(run.exitCode, 0) << c.json;
        EXPECT_THAT(run.output, ::testing::HasSubstr(c.error));
        for (const char* table : {"ERP_PurchaseOrder", "ERP_PurchaseOrdDetails",
                                  "QV_PurchaseEmptyMov", "QV_PurchaseEmptyMovDetail"})
            EXPECT_EQ(Count(table), 0) << table << c.json;
    }
}

// A customer's sale order bought from the supplier: the purchase side's form loads it into a
// new purchase order of S1, which recalculates its empties once and is saved.
TEST_F(CalicorePurchaseOrderScenarioTest, ASaleOrderLoadedIntoANewOrderStoresItsGrid) {
    ASSERT_NO_FATAL_FAILURE(MasterData());
    ASSERT_NO_FATAL_FAILURE(CustomerSaleOrder());
    const std::filesystem::path file = folder / "load.json";
    std::ofstream(file) << R"({"header": {"Customer": "C1", "Supplier": "S1"},
                              "lines": [{"row": 1, "Selected": true}]})";
    const ProgramRun run =
        Calicore("run ERP.Purchases.LoadingForms.SaleToPurchaseOrderLoading --db " + Db() +
                 " --json '" + file.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The order's window says once that its empties were updated.
    const std::string notice = "Aggiornata la situazione vuoti.";
    const auto first = run.output.find(notice);
    ASSERT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(notice, first + 1), std::string::npos) << run.output;
    EXPECT_EQ(Query("SELECT Supplier FROM ERP_PurchaseOrder"), (Rows{{"S1"}}));
    // The customer's price is not the supplier's: the order line has none.
    EXPECT_EQ(Query("SELECT Item, UoM, Qty, UnitValue FROM ERP_PurchaseOrdDetails"),
              (Rows{{"BEER", "CT", 4.0, 0.0}}));
    EXPECT_EQ(Query("SELECT DocType, Empty, DeliveredQty, IsAutomatic "
                    "FROM QV_PurchaseEmptyMovDetail"),
              (Rows{{6684687LL, "CRATE", 4.0, 1LL}}));
}

// The same sale order loaded while a purchase order is entered ("load"): the form's customer is
// typed on it, and the order takes the goods and recalculates its empties once.
TEST_F(CalicorePurchaseOrderScenarioTest, AnOrderEnteredWithACustomersSaleOrderTakesItsGoods) {
    ASSERT_NO_FATAL_FAILURE(MasterData());
    ASSERT_NO_FATAL_FAILURE(CustomerSaleOrder());
    const ProgramRun run = Doc(kPurchaseOrder, R"({"header": {"ERP_PurchaseOrder_Supplier": "S1"},
        "load": {"finder": "ERP.Purchases.LoadingForms.SaleToPurchaseOrderLoading",
                 "header": {"Customer": "C1"}, "documents": [1]}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string notice = R"("text": "Aggiornata la situazione vuoti.")";
    EXPECT_NE(run.output.find(notice), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(notice), run.output.rfind(notice));
    EXPECT_EQ(Query("SELECT Item, UoM, Qty, UnitValue FROM ERP_PurchaseOrdDetails"),
              (Rows{{"BEER", "CT", 4.0, 0.0}}));
    EXPECT_EQ(Query("SELECT Empty, DeliveredQty, IsAutomatic FROM QV_PurchaseEmptyMovDetail "
                    "WHERE DocType = 6684687"),
              (Rows{{"CRATE", 4.0, 1LL}}));
}

}  // namespace
