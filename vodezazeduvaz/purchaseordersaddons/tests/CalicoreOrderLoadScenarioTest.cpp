// A purchase order's lines loaded into a bill of lading through the "load" key of
// "calicore doc", as the user loads them from the bill, and checked on the stored rows.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "vodezazeduvaz/purchasesaddons/tests/PurchaseScenario.h"

namespace {

class CalicoreOrderLoadScenarioTest : public PurchaseScenario {
protected:
    static constexpr const char* kOrder = "ERP.Purchases.Documents.PurchaseOrder";
    static constexpr const char* kOrders = "ERP.Purchases.LoadingForms.PurchaseOrderLoading";
};

// The bill takes the order's lines, each naming the order and its position, recalculates once
// (one notice) and carries the crates typed on the order's grid.
TEST_F(CalicoreOrderLoadScenarioTest, ABillFilledFromAnOrderNamesItAndCarriesItsTypedCrates) {
    ASSERT_NO_FATAL_FAILURE(MasterData());
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    const ProgramRun order = Doc(kOrder, R"({"header": {"ERP_PurchaseOrder_Supplier": "S1"},
        "grid": "40767", "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 4, "UnitValue": 10}],
        "commands": [{"grid": "42357", "lines": [{"Vuoto": "CRATE", "ManualDeliveredQty": 2}]}]})");
    ASSERT_EQ(order.exitCode, 0) << order.output;
    ASSERT_EQ(Query("SELECT IsAutomatic, ManualDeliveredQty FROM QV_PurchaseEmptyMovDetail "
                    "WHERE DocType = 6684687 ORDER BY Line"),
              (Rows{{1LL, 0.0}, {0LL, 2.0}}));

    const ProgramRun bill = Doc(kBillOfLading, std::string(R"({
        "header": {"ERP_PurchaseDoc_Supplier": "S1"},
        "load": {"finder": ")") + kOrders + R"(", "documents": [1]}})");
    ASSERT_EQ(bill.exitCode, 0) << bill.output;
    const std::string notice = R"("text": "Aggiornata la situazione vuoti.")";
    EXPECT_EQ(bill.output.find(notice), bill.output.rfind(notice));
    EXPECT_NE(bill.output.find(notice), std::string::npos) << bill.output;
    EXPECT_EQ(Query("SELECT Item, Qty, SourceOrderId, SourcePosition, SourceDocId "
                    "FROM ERP_PurchaseDocDetail WHERE PurchaseDocId = 1"),
              (Rows{{"BEER", 4.0, 1LL, 1LL, DbValue()}}));
    EXPECT_EQ(Query("SELECT IsAutomatic, TotalDeliveredQty, ManualDeliveredQty "
                    "FROM QV_PurchaseEmptyMovDetail WHERE DocType = 9830400 ORDER BY Line"),
              (Rows{{1LL, 4.0, 0.0}, {0LL, 2.0, 2.0}}));
}

}  // namespace
