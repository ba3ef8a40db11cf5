// The end-of-year budget wizard run with "calicore run": the reached rows of the customers'
// sales of the year, and one credit note per customer for the chosen ones.
#include <gmock/gmock.h>

#include "PactBatchesScenario.h"
#include "testing/CalicoreProgram.h"
#include "testing/CompanyRows.h"

using ::testing::HasSubstr;

namespace pactbatchtests {
namespace {

constexpr const char* kBudgetNs = "Calicore.VuvaradEzovovuzoviv.BatchDocuments.EndYearBudget";
constexpr long long kAll = 7014LL * 65536;
constexpr long long kItem = kAll + 1;
constexpr long long kCategory = kAll + 2;
constexpr long long kOnQuantity = 7013LL * 65536;
constexpr long long kOnValue = kOnQuantity + 1;

class EndYearBudgetScenarioTest : public PactBatchesScenario {
protected:
    void SetUp() override {
        PactBatchesScenario::SetUp();
        Prepared("EndYearBudgetScenarioTest::Company", [this] { Company(); });
    }
    // Entered once per build on a fresh company and copied by the cases after.
    void Company() {
        ASSERT_NO_FATAL_FAILURE(Masters());
        // C002 earns on every row it reaches; C003 is left out of the budgets.
        ProgramRun run = Doc("ERP.CustomersSuppliers.Documents.Customers",
                             R"({"header": {"QV_CustomerInfo_IsBands": true}})");
        run = Calicore("doc ERP.CustomersSuppliers.Documents.Customers --db " + Db() +
                       " --key CustSupp=C002 --json '" + (folder / "doc.json").string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_NO_FATAL_FAILURE(Customer("C003", "Bar Chiuso"));
        std::ofstream(folder / "doc.json")
            << R"({"header": {"QV_CustomerInfo_DisableBudget": true}})";
        run = Calicore("doc ERP.CustomersSuppliers.Documents.Customers --db " + Db() +
                       " --key CustSupp=C003 --json '" + (folder / "doc.json").string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // The commodity categories the items are in, entered before the items name them.
        for (const char* category : {"SERV", "VINI", "BIRRE"}) {
            run = Doc(
                "ERP.Items.Documents.CommodityCtg",
                std::string(R"({"header": {"ERP_CommodityCtg_Category": ")") + category + R"("}})");
            ASSERT_EQ(run.exitCode, 0) << run.output;
        }
        run = Doc("ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "CREDITO",
            "ERP_Item_Description": "Accredito", "ERP_Item_BaseUoM": "PZ",
            "ERP_Item_CommodityCtg": "SERV"}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        run = Doc("ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "VINO",
            "ERP_Item_BaseUoM": "PZ", "ERP_Item_CommodityCtg": "VINI",
            "QV_AdvItems_DisableBudget": true}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::ofstream(folder / "doc.json") << R"({"header": {"ERP_Item_CommodityCtg": "BIRRE"}})";
        run = Calicore("doc ERP.Items.Documents.Items --db " + Db() + " --key Item=BIRRA --json '" +
                       (folder / "doc.json").string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    // The customers' yearly agreements on all their sales, entered on their budget tab; `more`
    // adds to each row, and a zero rebate makes each rebate 0%.
    void Rows3(const char* customer, const std::string& more = "", bool zero = false) {
        const std::string rebates[] = {
            zero ? R"("DiscountFormula": "0")" : R"("ScontoValore": 0.1)",
            zero ? R"("DiscountFormula": "0")" : R"("DiscountFormula": "2")",
            zero ? R"("DiscountFormula": "0")" : R"("DiscountFormula": "5")"};
        const int quotas[] = {1000, 2000, 3000};
        std::string lines = "[";
        for (int i = 0; i < 3; ++i)
            lines += std::string(i ? ", " : "") + R"({"Massimale": )" + std::to_string(quotas[i]) +
                     ", " + rebates[i] + more + "}";
        ASSERT_NO_FATAL_FAILURE(Budget(customer, lines + "]"));
    }
    void Sale(const char* ns, const char* customer, const std::string& lines,
              const std::string& date = "2026-03-02") {
        const ProgramRun run = Doc(ns,
                                   std::string(R"({"header": {"ERP_SaleDoc_CustSupp": ")") +
                                       customer + R"("}, "lines": )" + lines +
                                       R"(, "operations": {"AdvertisingMaterial": false}})",
                                   date);
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    ProgramRun Wizard(const std::string& list, const std::string& execute) {
        return Run(kBudgetNs,
                   R"({"pages": [{"header": {"year": 2026}}, )" + list + ", " + execute + "]}",
                   "2026-12-31");
    }
    // The credit notes' item, payment terms and template, kept in the module's parameters.
    void Defaults() {
        for (const auto& [ns, json] : std::vector<std::pair<const char*, const char*>>{
                 {"ERP.Accounting.Documents.PaymentTerms",
                  R"({"header": {"ERP_PaymentTerms_Payment": "RB30"}})"},
                 {"ERP.Accounting.Documents.AccountingTemplates",
                  R"({"header": {"ERP_AccountingTemplates_Template": "NC"}})"},
                 {"Calicore.VuvaradEzovovuzoviv.Documents.VuvaradEzovovuzovivDefault",
                  R"({"header": {"QV_AgreementsDefault_ItemBudget": "FRIGO",
                      "QV_AgreementsDefault_PymtTermBudget": "RB30",
                      "QV_AgreementsDefault_TemplateBudget": "NC"}})"}}) {
            const ProgramRun entered = Doc(ns, json);
            ASSERT_EQ(entered.exitCode, 0) << entered.output;
        }
    }
    Rows Listed() {
        return Query(
            "SELECT Customer, HigherQuota, TotQuantity, TotTaxableAmount, Budget FROM "
            "QV_CustomerBudget WHERE Budget <> 0 OR TotQuantity <> 0 ORDER BY Customer, "
            "HigherQuota");
    }
};

TEST_F(EndYearBudgetScenarioTest, ComputesTheReachedRowsOfTheYearsSales) {
    ASSERT_NO_FATAL_FAILURE(Rows3("C001"));
    ASSERT_NO_FATAL_FAILURE(Rows3("C002"));
    ASSERT_NO_FATAL_FAILURE(Rows3("C003"));
    // Per scope: an item row and a category row of C001 on value.
    ASSERT_NO_FATAL_FAILURE(
        Budget("C001", "[{\"TipoCalcolo\": " + std::to_string(kItem) +
                           ", \"Codice\": \"BIRRA\", \"TipoBudget\": " + std::to_string(kOnValue) +
                           ", \"Massimale\": 200, \"DiscountFormula\": \"10+50\"}, "
                           "{\"TipoCalcolo\": " +
                           std::to_string(kCategory) +
                           ", \"Codice\": \"BIRRE\", \"TipoBudget\": " + std::to_string(kOnValue) +
                           ", \"Massimale\": 999, \"DiscountFormula\": \"1\"}]"));
    for (const char* customer : {"C001", "C002", "C003"})
        ASSERT_NO_FATAL_FAILURE(Sale(kInvoiceNs, customer, R"([
            {"Item": "FRIGO", "Qty": 2000, "UnitValue": 1},
            {"Item": "BIRRA", "Qty": 500, "UnitValue": 1},
            {"Item": "FRIGO", "Qty": 700, "UnitValue": 1, "SaleType": 3670016},
            {"Item": "VINO", "Qty": 900, "UnitValue": 1},
            {"LineType": 3538944, "Description": "nota", "Qty": 900}])"));
    // Another year's sale, and a credit note that takes back 100 of C002's.
    ASSERT_NO_FATAL_FAILURE(
        Sale(kInvoiceNs, "C001", R"([{"Item": "FRIGO", "Qty": 900}])", "2025-12-31"));
    ASSERT_NO_FATAL_FAILURE(Sale(kCreditNoteNs, "C002", R"([{"Item": "FRIGO", "Qty": 100,
        "UnitValue": 1}])"));

    const ProgramRun run = Wizard("{}", "{}");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // C001: 2500 reaches the 2000 row alone (2% of 2500); BIRRA's 500 reaches its 200 row
    // (10% then 50% of the rest: 50 + 225); the category's 500 misses 999. C002, with bands:
    // 2400 reaches 2000 and 1000, each on its whole total. C003 is never listed.
    EXPECT_EQ(Listed(), (Rows{{"C001", 200.0, 500.0, 500.0, 275.0},
                              {"C001", 2000.0, 2500.0, 2500.0, 50.0},
                              {"C002", 1000.0, 2400.0, 2400.0, 240.0},
                              {"C002", 2000.0, 2400.0, 2400.0, 48.0}}));
    EXPECT_THAT(run.output, HasSubstr(R"("CompName": "Bar Sport")"));
    EXPECT_EQ(Count("ERP_SaleDoc WHERE DocumentType = " + std::to_string(52LL * 65536 + 4)), 1)
        << "no credit note unless asked for";
}

TEST_F(EndYearBudgetScenarioTest, MakesOneCreditNotePerCustomerOfTheChosenRows) {
    ASSERT_NO_FATAL_FAILURE(Rows3("C001"));
    ASSERT_NO_FATAL_FAILURE(Rows3("C002", R"(, "PremioExtra": 10)"));
    for (const char* customer : {"C001", "C002"})
        ASSERT_NO_FATAL_FAILURE(
            Sale(kInvoiceNs, customer, R"([{"Item": "FRIGO", "Qty": 2500, "UnitValue": 1}])"));
    const std::string list = R"({"grid": "BudgetBody", "lines": [{"row": 1, "Sel.": true},
        {"row": 2, "Sel.": true}, {"row": 3, "Sel.": true}]})";
    // The credit notes' payment terms and template come from the module's parameters.
    for (const auto& [ns, json] : std::vector<std::pair<const char*, const char*>>{
             {"ERP.Accounting.Documents.PaymentTerms",
              R"({"header": {"ERP_PaymentTerms_Payment": "RB30"}})"},
             {"ERP.Accounting.Documents.AccountingTemplates",
              R"({"header": {"ERP_AccountingTemplates_Template": "NC"}})"},
             {"Calicore.VuvaradEzovovuzoviv.Documents.VuvaradEzovovuzovivDefault",
              R"({"header": {"QV_AgreementsDefault_ItemBudget": "FRIGO",
                  "QV_AgreementsDefault_PymtTermBudget": "RB30",
                  "QV_AgreementsDefault_TemplateBudget": "NC"}})"}}) {
        const ProgramRun entered = Doc(ns, json);
        ASSERT_EQ(entered.exitCode, 0) << entered.output;
    }
    const std::string execute = R"({"header": {"GeneraDoc": true}})";

    // A credit note that cannot be stored stores none, nor any control row.
    Query(
        "CREATE TRIGGER NoNotes BEFORE INSERT ON QV_BudgetControl "
        "WHEN NEW.Customer = 'C002' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // The totals computed when the first page was left are stored, so the run says it stored
    // changes before it failed (exit 3), not "nothing stored".
    ProgramRun run = Wizard(list, execute);
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_THAT(run.output, HasSubstr("C002"));
    EXPECT_EQ(Count("QV_BudgetControl"), 0);
    EXPECT_EQ(Count("ERP_SaleDoc WHERE DocumentType = " + std::to_string(52LL * 65536 + 4)), 0);

    Query("DROP TRIGGER NoNotes");
    run = Wizard(list, execute);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // C001: its 2000 row (50); C002, with bands: both rows with their prizes (250 + 10 + 50 + 10).
    EXPECT_EQ(Query("SELECT d.CustSupp, l.Item, l.Qty, l.UnitValue, l.Description FROM "
                    "ERP_SaleDoc d JOIN ERP_SaleDocDetail l ON l.SaleDocId = d.SaleDocId WHERE "
                    "d.DocumentType = " +
                    std::to_string(52LL * 65536 + 4) + " ORDER BY d.SaleDocId"),
              (Rows{{"C001", "FRIGO", 1.0, 50.0, "Accredito Budget anno 2026"},
                    {"C002", "FRIGO", 1.0, 320.0, "Accredito Budget anno 2026"}}));
    EXPECT_EQ(Query("SELECT DISTINCT PaymentTerm, AccTpl FROM ERP_SaleDoc WHERE DocumentType = " +
                    std::to_string(52LL * 65536 + 4)),
              (Rows{{"RB30", "NC"}}));
    EXPECT_EQ(Query("SELECT c.Customer, c.FiscalYear, c.Document_Id, c.DocNo FROM "
                    "QV_BudgetControl c ORDER BY c.Customer"),
              (Rows{{"C001", 2026LL, 3LL, "1"}, {"C002", 2026LL, 4LL, "2"}}));
    // The year is closed for them: a new run finds nothing to do, and says so.
    run = Wizard("{}", "{}");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Nessun budget raggiunto"));
}

TEST_F(EndYearBudgetScenarioTest, ConcessionsAndZeroSumsGetNoCreditNote) {
    ASSERT_NO_FATAL_FAILURE(Rows3("C001", R"(, "Concessione": true)"));
    ASSERT_NO_FATAL_FAILURE(Rows3("C002", "", true));
    for (const char* customer : {"C001", "C002"})
        ASSERT_NO_FATAL_FAILURE(
            Sale(kInvoiceNs, customer, R"([{"Item": "FRIGO", "Qty": 2500, "UnitValue": 1}])"));
    const ProgramRun run = Wizard(R"({"grid": "BudgetBody", "lines": [{"row": 1, "Sel.": true},
        {"row": 2, "Sel.": true}]})",
                                  R"({"header": {"GeneraDoc": true, "Item": "FRIGO"}})");
    // The year's computation is stored before the credit notes are asked for: a failure after
    // a commit.
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Cliente C002: nessun importo da accreditare."));
    EXPECT_THAT(run.output, HasSubstr("Nessuna nota di credito emessa"));
    EXPECT_EQ(Count("QV_BudgetControl"), 0);
    EXPECT_EQ(Count("ERP_SaleDoc WHERE DocumentType = " + std::to_string(52LL * 65536 + 4)), 0);
}

// The toolbar's button ticks every row of the list and shows its other image; once the wizard
// has run, "&Fine" (the former "&Annulla") alone remains, and it closes the wizard.
TEST_F(EndYearBudgetScenarioTest, TheListIsTickedFromTheToolbarAndTheEndLeavesOnlyFine) {
    Rows3("C001");
    ASSERT_NO_FATAL_FAILURE(
        Sale(kInvoiceNs, "C001", R"([{"Item": "FRIGO", "Qty": 2500, "UnitValue": 1}])"));
    ProgramRun run = Run(kBudgetNs, R"({"pages": [{"header": {"year": 2026}}, {}],
        "commands": [28102]})",
                         "2026-12-31");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string shown = Squeezed(run.output);
    EXPECT_THAT(shown, HasSubstr(Squeezed(R"("BudgetBody": [{"Sel.": true,)")));
    EXPECT_THAT(shown, HasSubstr(Squeezed(R"("toolbar": [{"id": 28102, "text": "",
        "image": "IMGSET_SELECT_DESELECT", "alternative": true}])")));
    EXPECT_THAT(shown, HasSubstr(Squeezed(R"({"name": "Next", "text": "&Avanti >",
        "shown": true}, {"name": "Cancel", "text": "&Annulla", "shown": true})")));

    run = Wizard("{}", "{}");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(Squeezed(run.output),
                HasSubstr(Squeezed(R"("buttons": [{"name": "Back", "text": "< &Indietro",
        "shown": false}, {"name": "Next", "text": "&Avanti >", "shown": false},
        {"name": "Cancel", "text": "&Fine", "shown": true}])")));
    EXPECT_THAT(Squeezed(run.output), HasSubstr(R"("alternative":false)"));

    run = Run(kBudgetNs, R"({"pages": [{"header": {"year": 2026}}, {}, {}],
        "commands": ["Start", "Cancel"]})",
              "2026-12-31");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr(R"("closed": true)"));
}

// The value counted: less the lines' share of the final discount when asked; the net value of
// goods only where excise is managed.
TEST_F(EndYearBudgetScenarioTest, TheValueCountedFollowsTheOptions) {
    ASSERT_NO_FATAL_FAILURE(
        Budget("C001", "[{\"TipoBudget\": " + std::to_string(kOnValue) +
                           ", \"Massimale\": 2000, \"DiscountFormula\": \"1\"}]"));
    ASSERT_NO_FATAL_FAILURE(Sale(kInvoiceNs, "C001", R"([{"Item": "FRIGO", "Qty": 2500,
        "UnitValue": 1, "FinalDiscountShare": 600}])"));
    ProgramRun run = Run(kBudgetNs, R"json({"pages": [{"header": {"year": 2026,
        "ScontoFinale)": true}}, {}, {}]})json",
                         "2026-12-31");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Nessun budget raggiunto"));
    EXPECT_EQ(Listed(), Rows{}) << "1900 misses 2000";
    run = Wizard("{}", "{}");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Listed(), (Rows{{"C001", 2000.0, 2500.0, 2500.0, 25.0}}));

    run = Run(kBudgetNs, R"({"pages": [{"header": {"NoAccisa": true}}]})", "2026-12-31");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("cannot be changed"));
}

// The credit note of a year's budget is made in January of the next: it is no sale of that
// year, so the next year's computation does not count it against the customer.
TEST_F(EndYearBudgetScenarioTest, TheNextYearDoesNotCountTheBudgetsOwnCreditNote) {
    ASSERT_NO_FATAL_FAILURE(Defaults());
    const std::string row = R"([{"Massimale": 1000, "ScontoValore": 0.1}])";
    ASSERT_NO_FATAL_FAILURE(Budget("C001", row));
    ASSERT_NO_FATAL_FAILURE(
        Sale(kInvoiceNs, "C001", R"([{"Item": "FRIGO", "Qty": 1000, "UnitValue": 1}])"));
    ProgramRun run = Run(kBudgetNs, R"({"pages": [{"header": {"year": 2026}},
        {"grid": "BudgetBody", "lines": [{"row": 1, "Sel.": true}]},
        {"header": {"GeneraDoc": true}}]})",
                         "2027-01-15");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT d.DocumentDate, l.Item, l.Qty, l.UnitValue FROM ERP_SaleDoc d JOIN "
                    "ERP_SaleDocDetail l ON l.SaleDocId = d.SaleDocId JOIN QV_BudgetControl c "
                    "ON c.Document_Id = d.SaleDocId WHERE c.FiscalYear = 2026"),
              (Rows{{"2027-01-15 00:00:00", "FRIGO", 1.0, 100.0}}));

    ASSERT_NO_FATAL_FAILURE(Budget("C001", row, "2027-03-02"));
    ASSERT_NO_FATAL_FAILURE(Sale(
        kInvoiceNs, "C001", R"([{"Item": "FRIGO", "Qty": 1000, "UnitValue": 1}])", "2027-03-02"));
    run = Run(kBudgetNs, R"({"pages": [{"header": {"year": 2027}}, {}, {}]})", "2027-12-31");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Customer, FiscalYear, TotQuantity, TotTaxableAmount, Budget FROM "
                    "QV_CustomerBudget WHERE FiscalYear = 2027"),
              (Rows{{"C001", 2027LL, 1000.0, 1000.0, 100.0}}))
        << "the threshold is reached with the year's own 1000";
}

// A budget credit note closes the year of the customer it credits. Moved to another customer
// it takes the year's closing along (the first customer's year opens again); to a customer whose
// year another budget credit note closed it is refused, leaving both as they were.
TEST_F(EndYearBudgetScenarioTest, ACreditNoteMovedTakesItsCustomersYearAlong) {
    ASSERT_NO_FATAL_FAILURE(Defaults());
    for (const char* customer : {"C001", "C002"}) {
        ASSERT_NO_FATAL_FAILURE(Budget(customer, R"([{"Massimale": 1000, "ScontoValore": 0.1}])"));
        ASSERT_NO_FATAL_FAILURE(
            Sale(kInvoiceNs, customer, R"([{"Item": "FRIGO", "Qty": 1000, "UnitValue": 1}])"));
    }
    ASSERT_NO_FATAL_FAILURE(Customer("C004", "Bar Nuovo"));
    ProgramRun run = Wizard(R"({"grid": "BudgetBody", "lines": [{"row": 1, "Sel.": true},
        {"row": 2, "Sel.": true}]})",
                            R"({"header": {"GeneraDoc": true}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string controls =
        "SELECT Customer, FiscalYear, Document_Id, DocNo FROM QV_BudgetControl ORDER BY Customer";
    const Rows made = Query(controls);
    ASSERT_EQ(made, (Rows{{"C001", 2026LL, 3LL, "1"}, {"C002", 2026LL, 4LL, "2"}}));
    const auto change = [&](const std::string& customer) {
        std::ofstream(folder / "doc.json")
            << R"({"header": {"ERP_SaleDoc_CustSupp": ")" + customer + R"("}})";
        return Calicore("doc " + std::string(kCreditNoteNs) + " --db " + Db() +
                        " --key SaleDocId=3 --json '" + (folder / "doc.json").string() +
                        "' --date 2026-12-31");
    };

    run = change("C002");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output,
                HasSubstr("il cliente C002 ha già la nota di credito 2 del budget 2026"));
    EXPECT_EQ(Query(controls), made);
    EXPECT_EQ(Query("SELECT CustSupp FROM ERP_SaleDoc WHERE SaleDocId = 3"), (Rows{{"C001"}}));

    run = change("C004");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query(controls), (Rows{{"C002", 2026LL, 4LL, "2"}, {"C004", 2026LL, 3LL, "1"}}));
    // C001's year is open again: its budget is reached and listed.
    run = Wizard("{}", "{}");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr(R"("Cliente": "C001")"));
    EXPECT_THAT(run.output, ::testing::Not(HasSubstr(R"("Cliente": "C002")")));
}

// C001 reaches its quantity row while its credit note outweighs its sales in value: 10% of a
// negative value is no charge but a rebate of zero, listed so, and C002's run goes on.
TEST_F(EndYearBudgetScenarioTest, ARebateBelowZeroIsZeroAndTheOtherCustomersAreComputed) {
    for (const char* customer : {"C001", "C002"}) {
        ASSERT_NO_FATAL_FAILURE(
            Budget(customer, R"([{"Massimale": 1000, "DiscountFormula": "10"}])"));
        ASSERT_NO_FATAL_FAILURE(
            Sale(kInvoiceNs, customer, R"([{"Item": "FRIGO", "Qty": 2000, "UnitValue": 1}])"));
    }
    ASSERT_NO_FATAL_FAILURE(Sale(kCreditNoteNs, "C001", R"([{"Item": "FRIGO", "Qty": 100,
        "UnitValue": 30}])"));

    const ProgramRun run = Wizard("{}", "{}");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Cliente C001, soglia"));
    EXPECT_THAT(run.output, HasSubstr("il premio è zero"));
    EXPECT_EQ(Listed(), (Rows{{"C001", 1000.0, 1900.0, -1000.0, 0.0},
                              {"C002", 1000.0, 2000.0, 2000.0, 200.0}}));
}

// A credit note cannot be made without the item, payment terms and template the parameters
// give it: the run is refused, naming what is missing, and stores no credit note.
TEST_F(EndYearBudgetScenarioTest, CreditNotesAreRefusedWhileTheParametersLackWhatTheyNeed) {
    ASSERT_NO_FATAL_FAILURE(Rows3("C001"));
    ASSERT_NO_FATAL_FAILURE(
        Sale(kInvoiceNs, "C001", R"([{"Item": "FRIGO", "Qty": 2500, "UnitValue": 1}])"));
    const struct {
        const char* execute;
        const char* missing;
    } cases[] = {
        {R"({"header": {"GeneraDoc": true}})",
         "mancano l'articolo, le condizioni di pagamento, il modello."},
        {R"({"header": {"GeneraDoc": true, "Item": "FRIGO"}})",
         "mancano le condizioni di pagamento, il modello."},
    };
    for (const auto& c : cases) {
        const ProgramRun run =
            Wizard(R"({"grid": "BudgetBody", "lines": [{"row": 1, "Sel.": true}]})", c.execute);
        // Never "done": 3 when leaving the first page stored the list's totals, 1 when they
        // were stored already.
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.missing));
        // Shown in a box and listed, the reason is given once.
        const size_t failed = run.output.find("calicore run: the run failed");
        ASSERT_NE(failed, std::string::npos) << run.output;
        const std::string line = run.output.substr(failed, run.output.find('\n', failed) - failed);
        EXPECT_EQ(line.find(c.missing), line.rfind(c.missing)) << line;
        EXPECT_EQ(Count("QV_BudgetControl"), 0);
        EXPECT_EQ(Count("ERP_SaleDoc WHERE DocumentType = " + std::to_string(52LL * 65536 + 4)), 0);
    }
}

// Another user writes what the computation read while the wizard that listed the budgets waits
// before its credit notes: no credit note is made on totals that no longer hold, the customer
// is named, and what the other user wrote stays.
TEST_F(EndYearBudgetScenarioTest, NoCreditNoteOnTotalsChangedSinceTheComputation) {
    ASSERT_NO_FATAL_FAILURE(Rows3("C001"));
    ASSERT_NO_FATAL_FAILURE(
        Sale(kInvoiceNs, "C001", R"([{"Item": "FRIGO", "Qty": 2500, "UnitValue": 1}])"));
    ASSERT_NO_FATAL_FAILURE(Defaults());
    const auto file = [this](const char* name, const std::string& json) {
        std::ofstream(folder / name) << json;
        return " --db " + Db() + " --json '" + (folder / name).string() + "'";
    };
    const std::string wizard = "run " + std::string(kBudgetNs) + " --date 2026-12-31" +
                               file("wizard.json", R"({"pages": [{"header": {"year": 2026}},
            {"grid": "BudgetBody", "lines": [{"row": 1, "Sel.": true}]},
            {"header": {"GeneraDoc": true}}]})");
    const std::string creditNote = "DocumentType = " + std::to_string(52LL * 65536 + 4);
    const struct {
        const char* name;
        std::string other;
        long long notes;  // credit notes stored after both
    } cases[] = {
        {"a sale of the year",
         "doc " + std::string(kInvoiceNs) + " --date 2026-03-05" +
             file("sale.json", R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
                "lines": [{"Item": "FRIGO", "Qty": 1000, "UnitValue": 1}],
                "operations": {"AdvertisingMaterial": false}})"),
         0},
        {"a budget row",
         "doc ERP.CustomersSuppliers.Documents.Customers --key CustSupp=C001 --date 2026-03-02" +
             file("budget.json", R"({"grid": "CustomerBudget",
                "lines": [{"row": 2, "DiscountFormula": "3"}]})"),
         0},
        {"the credit notes made by another run", wizard, 1},
    };
    const auto listed = folder / "listed.db";
    CompanyRows::Copy(Db(), listed);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CompanyRows::Copy(listed, Db());
        const MeetingRuns runs = RunCalicoreMeeting(wizard, 2, c.other, folder / "gate");
        ASSERT_TRUE(runs.reached) << runs.held.output;
        ASSERT_EQ(runs.other.exitCode, 0) << runs.other.output;
        // The totals of the computation were stored before the refusal.
        EXPECT_EQ(runs.held.exitCode, 3) << runs.held.output;
        EXPECT_THAT(runs.held.output,
                    HasSubstr("Cliente C001 cambiato dopo il calcolo dei budget: changed by "
                              "another user"));
        EXPECT_EQ(Count("ERP_SaleDoc WHERE " + creditNote), c.notes);
        EXPECT_EQ(Count("QV_BudgetControl"), c.notes);
    }
}

}  // namespace
}  // namespace pactbatchtests
