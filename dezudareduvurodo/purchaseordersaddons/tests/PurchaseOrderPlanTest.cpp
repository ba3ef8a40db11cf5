// The plan on a purchase order: the strings of the supplier's plan on its lines, their amounts
// on the line's net value, the columns of its grid, and the order entered through calicore
// storing its strings and its administrative row.
#include <gtest/gtest.h>

#include <fstream>

#include "dezudareduvurodo/components/tests/DiscountPopupWindow.h"
#include "dezudareduvurodo/dbl/TPianoPurchaseOrdDetailsAddOn.h"
#include "dezudareduvurodo/purchaseordersaddons/CDPianoPurchaseOrd.h"
#include "dezudareduvurodo/purchaseordersaddons/CPurchaseOrdDiscountsView.h"
#include "erp/purchases/DBTPurchaseOrdDetails.h"
#include "erp/purchases/DPurchaseOrder.h"
#include "erp/purchases/FDSaleToPurchaseOrderLoading.h"
#include "erp/purchases/PurchaseOrderIds.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "erp/purchases/TPurchaseOrder.h"
#include "erp/sales/DBTLoadableDocuments.h"
#include "erp/sales/DBTSaleOrdDetails.h"
#include "erp/sales/DSalesOrder.h"
#include "erp/sales/TLoadableDocument.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "erp/sales/TSalesOrder.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/ColumnInfo.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CTbCommandManager.h"
#include "testing/CalicoreScenario.h"
#include "testing/ModulesCompany.h"
#include "vodezazeduvaz/dbl/TPurchaseOrdDetailsAddOn.h"

namespace {

using Rows = std::vector<std::vector<DbValue>>;

// Both fixtures load these rows: S1 grants on A1 an invoice discount of 10, expected as "%10.000",
// and an administrative one of 1, expected as "e1.000". The ending date lies before the starting
// date and the tests still expect both discounts to apply, so it sets no limit.
constexpr const char* kPlan =
    "INSERT INTO ERP_ItemSuppliers (Item, Supplier, Disabled) VALUES ('A1', 'S1', 0);"
    "INSERT INTO QV_ItemSuppDiscounts (Item, Supplier, FiscalYear, Line, DiscountType, "
    "DiscountValue, Startingdate, Endingdate, IsDisabled) VALUES ('A1', 'S1', 2026, 1, "
    "459800577, 10, '2026-01-01 00:00:00', '1799-12-31 00:00:00', 0);"
    "INSERT INTO QV_ItemSuppAdminDiscounts (Item, Supplier, FiscalYear, Line, DiscountType, "
    "DiscountValue, Startingdate, Endingdate, IsDisabled) VALUES ('A1', 'S1', 2026, 1, "
    "459800576, 1, '2026-01-01 00:00:00', '1799-12-31 00:00:00', 0);";

class PurchaseOrderPlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The date lies in the fiscal year of the plan's rows, 2026, and after their starting
        // date.
        AfxSetApplicationDate(DataDate(10, 3, 2026));
        // S1 settles by credit note, not on the invoice, which decides the column in which the
        // first test looks for the total.
        company.GetConnection().ExecuteScript(
            std::string(
                "INSERT INTO ERP_CustSupp (CustSuppType, CustSupp) VALUES (3211265, "
                "'S1');"
                "INSERT INTO ERP_Item (Item) VALUES ('A1');"
                "INSERT INTO QV_SuppCommPlan (Supplier, IsInvoice, IsCreditNote) VALUES "
                "('S1', 0, 1);"
                // The purchase empties hooks save nothing before their one-off rebuild.
                "INSERT INTO QV_SaleDefault (Default_Id, RicostruzioneVuoti) VALUES (1, 1);") +
            kPlan);
    }
    // gtest calls this before the fixture's members are destroyed, so the documents close while
    // the company still exists.
    void TearDown() override { AfxGetTbCmdManager()->CloseAllDocuments(); }

    ModulesCompany company{"TradePurchaseOrdersHooks"};
};

TEST_F(PurchaseOrderPlanTest, AnOrdersLinesTakeThePlanAndItsGridShowsThem) {
    auto* order = dynamic_cast<erp::DPurchaseOrder*>(
        AfxGetTbCmdManager()->RunDocument("ERP.Purchases.Documents.PurchaseOrder"));
    ASSERT_NE(order, nullptr);
    ASSERT_TRUE(order->NewRecord());
    order->GetHeader()->Supplier = "S1";
    // The field is assigned in code, so the test itself sends the message the control would send
    // after typing.
    order->OnCmdMsg(erp::purchase_order_ids::IDC_PO_SUPPLIER, EN_VALUE_CHANGED);
    auto* line = dynamic_cast<erp::TPurchaseOrdDetails*>(order->GetLinesDBT()->AddRecord());
    line->Item = "A1";
    order->OnCmdMsg(erp::purchase_order_ids::IDC_PO_ITEM, EN_VALUE_CHANGED);
    line->Qty = 3;
    // The save prices the line again from its unit value.
    line->UnitValue = 100;
    // As the purchase empties hooks announce a line's net value.
    AddOnFieldsOf<cratestables::TPurchaseOrdDetailsAddOn>(line)->NetGoods = 100;
    // The action that CNetPriceEventMng maps to the plan; the line must carry its item, quantity
    // and net goods by now.
    order->FireAction("OnCalculateCustomNetGoods", line);
    auto* plan = AddOnFieldsOf<tradetables::TPianoPurchaseOrdDetailsAddOn>(line);
    EXPECT_EQ(plan->InvoiceDiscount.GetString(), "%10.000");
    EXPECT_EQ(plan->AdminDiscount.GetString(), "e1.000");
    // The administrative discount is taken after the invoice one: 100 less 10% is 90, and 90 less
    // 1 is 89. The other way round would give 99 less 10%, or 89.1.
    EXPECT_DOUBLE_EQ(AddOnFieldsOf<cratestables::TPurchaseOrdDetailsAddOn>(line)->PurchasePrice,
                     89);
    auto* grid = dynamic_cast<CBodyEdit*>(
        order->GetFirstView()->FindControl(erp::purchase_order_ids::IDC_PO_LINES));
    ASSERT_NE(grid, nullptr);
    // 42041 is IDC_INVOICE_DISCOUNT in PurchaseOrdersHooksIds.h; finding the column shows that the
    // plan added it to the order's own grid.
    EXPECT_EQ(grid->GetColumn(42041u)->GetTitle(), "Sconto in Fattura");
    ASSERT_TRUE(order->SaveRecord());
    // One administrative row for the first order: 1 for each of 3 units gives 3, under the credit
    // note because that is how S1 settles.
    EXPECT_EQ(company.GetConnection().Query(
                  "SELECT DocumentId, CreditNoteDiscount FROM QV_PurchaseOrdAdminDiscounts"),
              (Rows{{1LL, 3.0}}));
}

TEST_F(PurchaseOrderPlanTest, ThePopUpOpensInTheAuxiliaryDataWindowItsLibraryRegistered) {
    using tradepurchaseordershooks::CPurchaseOrdDiscountsView;
    // The template is checked before the opening: the view and document classes are the pair given
    // to TRADE_PLAN_HOOK_INTERFACE in the add-on interface.
    tradepopuptest::ExpectPopupTemplate(RUNTIME_CLASS(CPurchaseOrdDiscountsView),
                                        RUNTIME_CLASS(erp::DPurchaseOrder),
                                        "Library.Calicore.DezudAreduvurodo.PurchaseOrdersAddOns");
    auto* order = dynamic_cast<erp::DPurchaseOrder*>(
        AfxGetTbCmdManager()->RunDocument("ERP.Purchases.Documents.PurchaseOrder"));
    ASSERT_NE(order, nullptr);
    ASSERT_TRUE(order->NewRecord());
    order->GetHeader()->Supplier = "S1";
    auto* line = dynamic_cast<erp::TPurchaseOrdDetails*>(order->GetLinesDBT()->AddRecord());
    line->Item = "A1";
    auto* grid = dynamic_cast<CBodyEdit*>(
        order->GetFirstView()->FindControl(erp::purchase_order_ids::IDC_PO_LINES));
    ASSERT_NE(grid, nullptr);
    // 42043 is IDC_COMMERCIAL_DISCOUNT, the column from which the pop-up is opened.
    tradepopuptest::ExpectPopupInAuxDataWindow(*order, *grid, 42043u,
                                               RUNTIME_CLASS(CPurchaseOrdDiscountsView));
}

// The unit value typed on an order's line: its net goods after the line's own discount, then the
// plan's, and the price follows for an item without excise.
TEST_F(PurchaseOrderPlanTest, ATypedUnitValueGivesTheNetGoodsThePlanLowers) {
    // With no line discount, 100 less 10% is 90, less 1 is 89. With a line discount of 10 the plan
    // starts from 90, so 90 less 9 is 81, less 1 is 80.
    const struct {
        const char* discount;
        double netGoods;
    } cases[] = {{"", 89}, {"10", 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.discount);
        auto* order = dynamic_cast<erp::DPurchaseOrder*>(
            AfxGetTbCmdManager()->RunDocument("ERP.Purchases.Documents.PurchaseOrder"));
        ASSERT_NE(order, nullptr);
        ASSERT_TRUE(order->NewRecord());
        order->GetHeader()->Supplier = "S1";
        order->OnCmdMsg(erp::purchase_order_ids::IDC_PO_SUPPLIER, EN_VALUE_CHANGED);
        auto* line = dynamic_cast<erp::TPurchaseOrdDetails*>(order->GetLinesDBT()->AddRecord());
        line->Item = "A1";
        order->OnCmdMsg(erp::purchase_order_ids::IDC_PO_ITEM, EN_VALUE_CHANGED);
        line->Qty = 3;
        line->UnitValue = 100;
        line->DiscountFormula = c.discount;
        // Sent last, once quantity, unit value and line discount are set, so that the calculation
        // it starts finds them in place.
        order->OnCmdMsg(erp::purchase_order_ids::IDC_PO_UNIT_VALUE, EN_VALUE_CHANGED);
        const auto* addOn = AddOnFieldsOf<cratestables::TPurchaseOrdDetailsAddOn>(line);
        EXPECT_DOUBLE_EQ(addOn->NetGoods, c.netGoods);
        EXPECT_DOUBLE_EQ(addOn->PurchasePrice, c.netGoods);
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

// Lines loaded from a customer's sale orders come with no strings: the order has no refill
// after a load, and its recalculation gives them the plan.
TEST_F(PurchaseOrderPlanTest, SaleOrdersLoadedTakeThePlanOnlyFromARecalculation) {
    company.GetConnection().ExecuteScript(
        "INSERT INTO ERP_CustSupp (CustSuppType, CustSupp) VALUES (3211264, 'C1');"
        "UPDATE ERP_Item SET Description = 'Birra' WHERE Item = 'A1';");
    auto* sale = dynamic_cast<erp::DSalesOrder*>(
        AfxGetTbCmdManager()->RunDocument("ERP.Sales.Documents.SaleOrder", "BackGround"));
    ASSERT_NE(sale, nullptr);
    ASSERT_TRUE(sale->NewRecord());
    sale->GetHeader()->CustSupp = "C1";
    auto* saleLine = dynamic_cast<erp::TSaleOrdDetails*>(sale->GetLinesDBT()->AddRecord());
    saleLine->Item = "A1";
    saleLine->Qty = 2;
    ASSERT_TRUE(sale->SaveRecord()) << sale->GetMessages()->ToString();

    auto* order = dynamic_cast<erp::DPurchaseOrder*>(
        AfxGetTbCmdManager()->RunDocument("ERP.Purchases.Documents.PurchaseOrder"));
    ASSERT_NE(order, nullptr);
    ASSERT_TRUE(order->NewRecord());
    order->GetHeader()->Supplier = "S1";
    // The order goes in as the last argument, which ties the loading form to it: the loaded lines
    // are then expected on that order.
    auto* form = dynamic_cast<erp::FDSaleToPurchaseOrderLoading*>(AfxGetTbCmdManager()->RunDocument(
        "ERP.Purchases.LoadingForms.SaleToPurchaseOrderLoading", "BackGround", order));
    ASSERT_NE(form, nullptr);
    form->Customer = "C1";
    form->ListDocuments();
    ASSERT_EQ(form->GetDocumentsDBT()->GetSize(), 1);
    // Ticks the one sale order listed; BatchStart is then expected to bring in its single line.
    form->GetDocumentsDBT()->GetDocument(0)->l_Selected = true;
    ASSERT_TRUE(form->BatchStart());
    ASSERT_EQ(order->GetLinesDBT()->GetSize(), 1);
    auto* plan =
        AddOnFieldsOf<tradetables::TPianoPurchaseOrdDetailsAddOn>(order->GetLinesDBT()->GetLine(0));
    // Empty straight after the load, although the order has a supplier with a plan for this item.
    EXPECT_EQ(plan->InvoiceDiscount.GetString(), "");
    // The recalculation click fills the strings in the record already loaded: the plan pointer was
    // taken before it and is read again after.
    order->OnCmdMsg(35236, BN_CLICKED);
    EXPECT_EQ(plan->InvoiceDiscount.GetString(), "%10.000");
    EXPECT_EQ(plan->AdminDiscount.GetString(), "e1.000");
}

// Drives the calicore program from outside, so documents are entered as JSON and checked by exit
// code and by queries on the database.
class PurchaseOrderScenarioTest : public CalicoreScenario {
protected:
    PurchaseOrderScenarioTest() : CalicoreScenario("tradepurchaseordershooks-scenario-") {}
};

TEST_F(PurchaseOrderScenarioTest, AnOrderEnteredThroughCalicoreStoresItsStrings) {
    // Supplier and item are entered before kPlan, whose rows refer to them. S1 settles on the
    // invoice here, unlike in the other fixture.
    ASSERT_EQ(Doc("ERP.CustomersSuppliers.Documents.Suppliers",
                  R"({"header": {"ERP_CustSupp_CustSupp": "S1",
                                 "QV_SuppCommPlan_IsInvoice": true}})")
                  .exitCode,
              0);
    ASSERT_EQ(Doc("ERP.Items.Documents.Items",
                  R"({"header": {"ERP_Item_Item": "A1", "ERP_Item_HasSuppliers": true}})")
                  .exitCode,
              0);
    {
        // The block ends the connection's life before calicore runs on the same database again.
        SqlConnection company;
        company.Open(Db(), false);
        company.ExecuteScript(kPlan);
    }
    // The module parameters entered new record the empties' one-off rebuild.
    ASSERT_EQ(Doc("Calicore.QVServer.Documents.CalicoreDefault", "{}").exitCode, 0);
    const std::filesystem::path file = folder / "order.json";
    // The temporary stream is destroyed at the end of this statement, which writes out and closes
    // the file before calicore reads it.
    std::ofstream(file) << R"({"header": {"ERP_PurchaseOrder_Supplier": "S1"},
                               "lines": [{"Item": "A1", "Qty": 2, "UnitValue": 10}]})";
    const CalicoreRun run = Calicore("doc ERP.Purchases.Documents.PurchaseOrder --db " + Db() +
                                     " --date 2026-03-10 --json '" + file.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The strings are stored as columns of the order's own detail table, not in a separate one.
    EXPECT_EQ(Query("SELECT Item, InvoiceDiscount, AdminDiscount FROM ERP_PurchaseOrdDetails"),
              (Rows{{"A1", "%10.000", "e1.000"}}));
    // The row takes over the supplier's settlement: IsInvoice was entered as true.
    EXPECT_EQ(Query("SELECT IsInvoice, IsCreditNote FROM QV_PurchaseOrdAdminDiscounts"),
              (Rows{{1LL, 0LL}}));
}

}  // namespace
