// The plan on purchase documents through the host program on a fresh company: the supplier
// and its item entered with their documents, the plan written with the plan wizard, the bill
// of lading typed as a user types it. The purchase empties hooks set each line's net value
// and announce it; the plan lowers it.
#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "testing/CalicoreScenario.h"

namespace {

using Rows = std::vector<std::vector<DbValue>>;

class PurchasePlanScenarioTest : public CalicoreScenario {
protected:
    PurchasePlanScenarioTest() : CalicoreScenario("tradepurchaseshooks-scenario-") {}

    void SetUp() override {
        CalicoreScenario::SetUp();
        Prepared("PurchasePlanScenarioTest::StartingCompany", [this] { StartingCompany(); });
    }
    // Entered once per build on a fresh company and copied by the cases after.
    void StartingCompany() {
        // The module's parameters, saved once, as the purchase empties hooks ask before a save.
        Ok(Doc("Calicore.QVServer.Documents.CalicoreDefault", R"({"header": {}})"));
        Ok(Doc(
            "ERP.CustomersSuppliers.Documents.Suppliers",
            R"({"header": {"ERP_CustSupp_CustSupp": "S1", "QV_SuppCommPlan_IsCreditNote": true}})"));
        // Bought from S1, which alone makes the item one the plan wizard lists.
        Ok(Doc("ERP.Items.Documents.Items",
               R"({"header": {"ERP_Item_Item": "A1", "ERP_Item_Description": "Birra"}})"));
        Ok(Doc(
            "ERP.Items.Documents.ItemsSuppliers",
            R"({"header": {"ERP_ItemSuppliers_Item": "A1", "ERP_ItemSuppliers_Supplier": "S1"}})"));
        // Invoice 10% + 10%, administrative 5 off, commercial 2%, with the plan wizard.
        for (const auto& [kind, lines] :
             {std::pair{"InvoiceDiscount", R"({"Descrizione": "a", "DiscountValue": 10,
                                                "Startingdate": "2026-01-01"},
                                               {"Descrizione": "b", "DiscountValue": 10,
                                                "Startingdate": "2026-01-01"})"},
              std::pair{"AdminDiscount", R"({"Descrizione": "c", "DiscountType": 459800576,
                                              "DiscountValue": 5, "Startingdate": "2026-01-01"})"},
              std::pair{"CommDiscount", R"({"Descrizione": "d", "DiscountValue": 2,
                                             "Startingdate": "2026-01-01"})"}})
            Ok(Run("Calicore.DezudAreduvurodo.BatchDocuments.WizardCreaCommPlan",
                   std::string(R"({"pages": [{"header": {"Supplier": "S1", ")") + kind +
                       R"(": true}}, {}, {},
                          {"grid": "WizardCommPlan", "lines": [)" +
                       lines + "]}]}"));
    }
    static void Ok(const CalicoreRun& run) { ASSERT_EQ(run.exitCode, 0) << run.output; }
    CalicoreRun Run(const std::string& ns, const std::string& json) const {
        const std::filesystem::path file = folder / "run.json";
        std::ofstream(file) << json;
        return Calicore("run " + ns + " --db " + Db() + " --date 2026-03-10 --json '" +
                        file.string() + "'");
    }
};

TEST_F(PurchasePlanScenarioTest, ABillOfLadingStoresItsStringsAmountsAndAdministrativeRow) {
    Ok(Doc("ERP.Purchases.Documents.BillOfLading",
           R"({"header": {"ERP_PurchaseDoc_Supplier": "S1", "ERP_PurchaseDoc_DocumentDate":
                          "2026-03-10"},
               "lines": [{"Item": "A1", "Qty": 2, "UnitValue": 100},
                         {"Item": "A1", "UnitValue": 50, "PurchaseType": 3670019}]})"));
    // No parameters row: no cascade. 100 less 20, less 5, then 2% of 75 that lowers nothing;
    // the excluded line takes nothing, and without quantity is charged nothing.
    EXPECT_EQ(Query("SELECT Line, InvoiceDiscount, AdminDiscount, CommercialDiscount, "
                    "ROUND(InvoiceDiscountAmount, 6), ROUND(AdminDiscountAmount, 6), "
                    "ROUND(CommDiscountAmount, 6), NetGoods, PurchasePrice, LineAmount "
                    "FROM ERP_PurchaseDocDetail ORDER BY Line"),
              (Rows{{1LL, "%10.000+%10.000", "e5.000", "%2.000", 20.0, 5.0, 1.5, 75.0, 75.0, 150.0},
                    {2LL, "", "", "", 0.0, 0.0, 0.0, 50.0, 50.0, 0.0}}));
    // The supplier settles by credit note: 5 on each of the two units.
    EXPECT_EQ(Query("SELECT DocumentId, IsInvoice, IsCreditNote, CreditNoteDiscount, "
                    "SecondInvoiceDiscount FROM QV_PurchaseAdminDiscounts"),
              (Rows{{1LL, 0LL, 1LL, 10.0, 0.0}}));
}

}  // namespace

namespace {

class DemoPlanScenarioTest : public CalicoreScenario {
protected:
    DemoPlanScenarioTest() : CalicoreScenario("tradepurchaseshooks-demo-") {}
};

TEST_F(DemoPlanScenarioTest, TheDemosBillOfLadingTakesThePlanOfTheYear) {
    const CalicoreRun run = Calicore("demo --db " + Db());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("bill of lading: BIRRA66 from BIRRIFICIO"));
    EXPECT_EQ(
        Query("SELECT InvoiceDiscount, AdminDiscount, CommercialDiscount, ROUND(PurchasePrice, 6), "
              "LineAmount FROM ERP_PurchaseDocDetail WHERE Supplier = 'BIRRIFICIO'"),
        (Rows{{"%10.000", "e0.500", "%2.000", 0.58, 13.92}}));
    EXPECT_EQ(Query("SELECT CreditNoteDiscount, SecondInvoiceDiscount FROM "
                    "QV_PurchaseAdminDiscounts"),
              (Rows{{12.0, 0.0}}));
}

}  // namespace

namespace {

TEST_F(PurchasePlanScenarioTest, ARecalculationOfAStoredBillTakesThePlanAsItStandsNow) {
    Ok(Doc("ERP.Purchases.Documents.Invoice",
           R"({"header": {"ERP_PurchaseDoc_Supplier": "S1", "ERP_PurchaseDoc_DocumentDate":
                          "2026-03-10"},
               "lines": [{"Item": "A1", "Qty": 1, "UnitValue": 100}]})"));
    SqlConnection company;
    company.Open(Db(), false);
    company.Execute("UPDATE QV_ItemSuppAdminDiscounts SET DiscountValue = 7");
    const std::filesystem::path file = folder / "edit.json";
    std::ofstream(file) << R"({"commands": ["Ricalcolo"]})";
    Ok(Calicore("doc ERP.Purchases.Documents.Invoice --db " + Db() +
                " --key PurchaseDocId=1 --json '" + file.string() + "'"));
    EXPECT_EQ(Query("SELECT AdminDiscount, AdminDiscountAmount, PurchasePrice, LineAmount FROM "
                    "ERP_PurchaseDocDetail"),
              (Rows{{"e7.000", 7.0, 73.0, 73.0}}));
    EXPECT_EQ(Query("SELECT CreditNoteDiscount FROM QV_PurchaseAdminDiscounts"), (Rows{{7.0}}));
}

}  // namespace

namespace {

TEST_F(PurchasePlanScenarioTest, AStringEditedInThePopUpIsStoredWithTheLine) {
    Ok(Doc("ERP.Purchases.Documents.BillOfLading",
           R"({"header": {"ERP_PurchaseDoc_Supplier": "S1", "ERP_PurchaseDoc_DocumentDate":
                          "2026-03-10"},
               "lines": [{"Item": "A1", "Qty": 2, "UnitValue": 100,
                          "dblclick": "InvoiceDiscount"}],
               "commands": [{"grid": "PurchaseDiscounts",
                             "lines": [{"row": 1, "DiscountType": 459800576, "DiscountValue": 2.5},
                                       {"row": 2, "delete": true}]},
                            "AggiornaSconto"]})"));
    // 2.50 off, then 5 off administratively; the administrative total follows at the save.
    EXPECT_EQ(Query("SELECT InvoiceDiscount, InvoiceDiscountAmount, PurchasePrice, LineAmount "
                    "FROM ERP_PurchaseDocDetail"),
              (Rows{{"e2.500", 2.5, 92.5, 185.0}}));
    EXPECT_EQ(Query("SELECT CreditNoteDiscount FROM QV_PurchaseAdminDiscounts"), (Rows{{10.0}}));
}

}  // namespace

namespace {

// The item's net costs follow a bill dated in a month the item has no cost data of: its row of
// the month is made, and the supplier's last net cost is the line's own.
TEST_F(PurchasePlanScenarioTest, ABillInAMonthWithoutCostDataMovesTheNetCosts) {
    EXPECT_EQ(Query("SELECT HasSuppliers FROM ERP_Item WHERE Item = 'A1'"), (Rows{{1LL}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM ERP_ItemsFiscalData"), (Rows{{0LL}}));
    Ok(Doc("ERP.Purchases.Documents.BillOfLading",
           R"({"header": {"ERP_PurchaseDoc_Supplier": "S1", "ERP_PurchaseDoc_DocumentDate":
                          "2026-07-10"},
               "lines": [{"Item": "A1", "Qty": 2, "UnitValue": 100}]})"));
    // 100 less 20, less 5: 75, less the commercial 2 %: 73.50.
    EXPECT_EQ(Query("SELECT FiscalYear, FiscalPeriod, Item, Storage, ROUND(LastCostNet, 6), "
                    "NextLastCostNet, ROUND(AverageCostNet, 6) FROM ERP_ItemsFiscalData"),
              (Rows{{2026LL, 7LL, "A1", "-", 73.5, 0.0, 73.5}}));
    EXPECT_EQ(Query("SELECT ROUND(LastCostNet, 6) FROM ERP_ItemSuppliers"), (Rows{{73.5}}));
    // A later bill of the same month moves the last cost back once and averages both.
    Ok(Doc("ERP.Purchases.Documents.BillOfLading",
           R"({"header": {"ERP_PurchaseDoc_Supplier": "S1", "ERP_PurchaseDoc_DocumentDate":
                          "2026-07-20"},
               "lines": [{"Item": "A1", "Qty": 2, "UnitValue": 50}]})"));
    // 50 less 10, less 5: 35, less 0.70.
    EXPECT_EQ(Query("SELECT COUNT(*), ROUND(MAX(LastCostNet), 6), ROUND(MAX(NextLastCostNet), 6), "
                    "ROUND(MAX(AverageCostNet), 6) FROM ERP_ItemsFiscalData"),
              (Rows{{1LL, 34.3, 73.5, 53.9}}));
    EXPECT_EQ(Query("SELECT ROUND(LastCostNet, 6) FROM ERP_ItemSuppliers"), (Rows{{34.3}}));
}

}  // namespace

namespace {

// Values no purchase line or plan may hold: refused, with the field named, and nothing stored.
TEST_F(PurchasePlanScenarioTest, BadValuesAreRefusedAndLeaveTheCompanyAsItWas) {
    Ok(Doc("ERP.Items.Documents.Items",
           R"({"header": {"ERP_Item_Item": "A2", "ERP_Item_Description": "Gin"}})"));
    const auto planLine = [](const std::string& line) {
        return std::string(R"(doc:{"header": {"ERP_ItemSuppliers_Item": "A2",
            "ERP_ItemSuppliers_Supplier": "S1"}, "grid": "ItemSuppDiscounts", "lines": [)") +
               line + "]}";
    };
    const struct {
        const char* what;
        std::string input;
        const char* field;
    } cases[] = {
        {"unknown item", R"(bill:{"header": {"ERP_PurchaseDoc_Supplier": "S1"},
            "lines": [{"Item": "NOITEM", "Qty": 1, "UnitValue": 10}]})",
         "Item"},
        {"packs past a whole count", R"(bill:{"header": {"ERP_PurchaseDoc_Supplier": "S1"},
            "lines": [{"Item": "A1", "Packs": 3000000000, "UnitValue": 10}]})",
         "Packs"},
        {"negative packs past a whole count",
         R"(invoice:{"header": {"ERP_PurchaseDoc_Supplier": "S1"},
            "lines": [{"Item": "A1", "NoOfPacks": -2147483648, "UnitValue": 10}]})",
         "NoOfPacks"},
        {"nan", "call:%nan", "discounts"},
        {"inf", "call:e2+%inf", "discounts"},
        {"150 %", planLine(R"({"DiscountValue": 150, "Startingdate": "2026-01-01"})"),
         "DiscountValue"},
        {"-5 %", planLine(R"({"DiscountValue": -5, "Startingdate": "2026-01-01"})"),
         "DiscountValue"},
        {"negative amount", planLine(R"({"DiscountType": 459800576, "DiscountValue": -1,
                                         "Startingdate": "2026-01-01"})"),
         "DiscountValue"},
        {"ends before it starts", planLine(R"({"DiscountValue": 5, "Startingdate": "2026-03-01",
                                               "Endingdate": "2026-02-28"})"),
         "Endingdate"},
        {"150 % in the wizard", R"(wizard:{"pages": [{"header": {"Supplier": "S1",
            "InvoiceDiscount": true}}, {}, {}, {"grid": "WizardCommPlan", "lines": [
            {"Descrizione": "x", "DiscountValue": 150, "Startingdate": "2026-01-01"}]}]})",
         "DiscountValue"},
    };
    const auto before = Dump();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string kind = c.input.substr(0, c.input.find(':'));
        const std::string body = c.input.substr(kind.size() + 1);
        CalicoreRun run;
        if (kind == "bill")
            run = Doc("ERP.Purchases.Documents.BillOfLading", body);
        else if (kind == "invoice")
            run = Doc("ERP.Purchases.Documents.Invoice", body);
        else if (kind == "doc")
            run = Doc("ERP.Items.Documents.ItemsSuppliers", body);
        else if (kind == "wizard")
            run = Run("Calicore.DezudAreduvurodo.BatchDocuments.WizardCreaCommPlan", body);
        else
            run = Calicore("call --db " + Db() + " __CommercialPlan_CalculateDiscountAmount '" +
                           body + "' 100 1");
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_THAT(run.output, ::testing::HasSubstr(c.field));
    }
    EXPECT_EQ(Dump(), before);
}

}  // namespace
