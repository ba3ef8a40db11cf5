// A return to supplier entered through the host program: its lines take the supplier's plan
// and the return stores its administrative row.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testing/CalicoreScenario.h"

namespace {

using Rows = std::vector<std::vector<DbValue>>;

class ReturnToSupplierScenarioTest : public CalicoreScenario {
protected:
    ReturnToSupplierScenarioTest() : CalicoreScenario("tradesaleshooks-scenario-") {}
    static void Ok(const CalicoreRun& run) { ASSERT_EQ(run.exitCode, 0) << run.output; }
};

TEST_F(ReturnToSupplierScenarioTest, AReturnStoresItsLinesStringsAndItsAdministrativeRow) {
    // The module's parameters entered new record the empties' one-off rebuild.
    Ok(Doc("Calicore.QVServer.Documents.CalicoreDefault", "{}"));
    Ok(Doc("ERP.CustomersSuppliers.Documents.Suppliers",
           R"({"header": {"ERP_CustSupp_CustSupp": "S1", "QV_SuppCommPlan_IsCreditNote": true}})"));
    Ok(Doc("ERP.Items.Documents.Items",
           R"({"header": {"ERP_Item_Item": "A1", "ERP_Item_Description": "Birra",
                          "ERP_Item_HasSuppliers": true}})"));
    {
        // The item's suppliers and its plan, as the host and the plan's tabs keep them.
        SqlConnection company;
        company.Open(Db(), false);
        company.ExecuteScript(
            "INSERT INTO ERP_ItemSuppliers (Item, Supplier, Disabled) VALUES ('A1', 'S1', 0);"
            "INSERT INTO QV_ItemSuppAdminDiscounts (Item, Supplier, FiscalYear, Line, "
            "DiscountType, DiscountValue, Startingdate, Endingdate, IsDisabled) VALUES ('A1', "
            "'S1', 2026, 1, 459800577, 5, '2026-01-01 00:00:00', '1799-12-31 00:00:00', 0);");
    }
    const std::filesystem::path file = folder / "return.json";
    std::ofstream(file) << R"({"header": {"ERP_SaleDoc_CustSupp": "S1"},
                               "lines": [{"Item": "A1", "Qty": 2, "UnitValue": 10}]})";
    Ok(Calicore("doc ERP.Sales.Documents.ReturnToSupplier --db " + Db() +
                " --date 2026-03-10 --json '" + file.string() + "'"));
    EXPECT_EQ(Query("SELECT Item, AdminDiscount FROM ERP_SaleDocDetail"), (Rows{{"A1", "%5.000"}}));
    // The plan's discount lowers the line's net goods: 10 less 5 %, without excise the price.
    EXPECT_EQ(Query("SELECT NetGoods, SalePrice FROM ERP_SaleDocDetail"), (Rows{{9.5, 9.5}}));
    EXPECT_EQ(Query("SELECT IsInvoice, IsCreditNote FROM QV_SaleAdminDiscounts"),
              (Rows{{0LL, 1LL}}));
}

// The excise is in the amounts of a return to a national supplier, not in those of a return
// to a supplier inside the Union (whose excise is settled apart): the plan keeps each so.
TEST_F(ReturnToSupplierScenarioTest, AReturnToAnIntraEUSupplierBearsNoExciseInItsAmount) {
    Ok(Doc("Calicore.QVServer.Documents.CalicoreDefault", "{}"));
    Ok(Doc("ERP.CustomersSuppliers.Documents.Suppliers",
           R"({"header": {"ERP_CustSupp_CustSupp": "S1"}})"));
    Ok(Doc(
        "ERP.CustomersSuppliers.Documents.Suppliers",
        R"({"header": {"ERP_CustSupp_CustSupp": "EU", "ERP_CustSupp_NationalityClass": 7733249}})"));
    Ok(Doc("ERP.Items.Documents.Items",
           R"({"header": {"ERP_Item_Item": "A1", "ERP_Item_Description": "Birra",
                          "QV_InlandDutyItems_IsInlandDuty": true,
                          "QV_InlandDutyItems_InlandDutyAmount": "2,64"}})"));
    for (const char* supplier : {"S1", "EU"}) {
        const std::filesystem::path file = folder / "return.json";
        std::ofstream(file) << R"({"header": {"ERP_SaleDoc_CustSupp": ")" << supplier
                            << R"("}, "lines": [{"Item": "A1", "Qty": 5, "UnitValue": 10}]})";
        Ok(Calicore("doc ERP.Sales.Documents.ReturnToSupplier --db " + Db() +
                    " --date 2026-03-10 --json '" + file.string() + "'"));
    }
    const Rows lines = Query(
        "SELECT d.CustSupp, l.SalePrice, l.TaxableAmount FROM ERP_SaleDocDetail l JOIN ERP_SaleDoc "
        "d ON d.SaleDocId = l.SaleDocId ORDER BY l.SaleDocId");
    ASSERT_EQ(lines.size(), 2u);
    // Both bear the excise in their price; only the national supplier's amount includes it.
    const double price = std::get<double>(lines[0][1]);
    EXPECT_GT(price, 10.0);
    EXPECT_EQ(lines[0][0], DbValue("S1"));
    EXPECT_NEAR(std::get<double>(lines[0][2]), price * 5, 0.005);
    EXPECT_EQ(lines[1], (std::vector<DbValue>{"EU", price, 50.0}));
}

}  // namespace
