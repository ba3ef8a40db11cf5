// The budget copy run with "calicore run": the customers listed, ticked, and copied with the
// button, into the next fiscal year.
#include <gmock/gmock.h>

#include "PactBatchesScenario.h"

using ::testing::HasSubstr;

namespace pactbatchtests {
namespace {

constexpr const char* kCopiaNs = "Calicore.VuvaradEzovovuzoviv.BatchDocuments.CopiaBudget";

class CopiaBudgetScenarioTest : public PactBatchesScenario {
protected:
    void SetUp() override {
        PactBatchesScenario::SetUp();
        Prepared("CopiaBudgetScenarioTest::StartingCompany", [this] { StartingCompany(); });
    }
    // Entered once per build on a fresh company and copied by the cases after.
    void StartingCompany() {
        ASSERT_NO_FATAL_FAILURE(Masters());
        for (const char* category : {"A", "B"}) {
            const ProgramRun run =
                Doc("ERP.CustomersSuppliers.Documents.CustomerCategories",
                    std::string(R"({"header": {"ERP_CustomerCategories_Category": ")") + category +
                        R"("}})");
            ASSERT_EQ(run.exitCode, 0) << run.output;
        }
        // C001 and C002 in categories A and B; C003 has no options row.
        for (const auto& [code, category] :
             std::vector<std::pair<const char*, const char*>>{{"C001", "A"}, {"C002", "B"}}) {
            std::ofstream(folder / "doc.json")
                << std::string(R"({"header": {"ERP_CustSuppCustomerOptions_Category": ")") +
                       category + R"("}})";
            const ProgramRun run = Calicore("doc ERP.CustomersSuppliers.Documents.Customers --db " +
                                            Db() + " --key CustSupp=" + code + " --json '" +
                                            (folder / "doc.json").string() + "'");
            ASSERT_EQ(run.exitCode, 0) << run.output;
        }
        ASSERT_NO_FATAL_FAILURE(Customer("C003", "Bar Nuovo"));
        // Last year's rows, as the budget tab and the end-of-year computation left them.
        for (const char* customer : {"C001", "C002", "C003"})
            Query(std::string("INSERT INTO QV_CustomerBudget (Line, FiscalYear, Customer, "
                              "HigherQuota, Discount1, DiscountFormula, TotQuantity, "
                              "TotTaxableAmount, Budget, ExtraPrize) VALUES (3, 2025, '") +
                  customer + "', 1000, 2, '2', 1500, 1500, 30, 5), (4, 2025, '" + customer +
                  "', 2000, 3, '3', 1500, 1500, 0, 0)");
    }
    ProgramRun Copy(const std::string& json) { return Run(kCopiaNs, json, "2026-06-01"); }
};

TEST_F(CopiaBudgetScenarioTest, ListsTheCustomersToCopyAndCopiesTheTickedOnes) {
    // C002 already has this year's rows; C003, without options, is listed but not ticked.
    Query(
        "INSERT INTO QV_CustomerBudget (Line, FiscalYear, Customer, HigherQuota) VALUES "
        "(1, 2026, 'C002', 10)");
    ProgramRun run = Copy(R"({"header": {"OldFiscalYear": 2025, "NewFiscalYear": 2026},
        "commands": ["Start", {"lines": [{"row": 1, "Sel.": true}]}, 41000]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Budget del cliente C002 già presente nel nuovo esercizio."));
    EXPECT_THAT(run.output, HasSubstr("OPERAZIONE CONCLUSA."));
    EXPECT_EQ(Query("SELECT Customer, Line, HigherQuota, Discount1, DiscountFormula, ExtraPrize, "
                    "TotQuantity, TotTaxableAmount, Budget FROM QV_CustomerBudget WHERE "
                    "FiscalYear = 2026 ORDER BY Customer, Line"),
              (Rows{{"C001", 3LL, 1000.0, 2.0, "2", 5.0, 0.0, 0.0, 0.0},
                    {"C001", 4LL, 2000.0, 3.0, "3", 0.0, 0.0, 0.0, 0.0},
                    {"C002", 1LL, 10.0, 0.0, "", 0.0, 0.0, 0.0, 0.0}}));

    // C003 is still listed, but a copy of nothing ticked copies nothing: it fails saying so.
    const auto before = Dump();
    run = Copy(R"({"header": {"OldFiscalYear": 2025, "NewFiscalYear": 2026},
        "commands": ["Start", 41000]})");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Non ci sono clienti selezionati."));
    EXPECT_THAT(run.output, ::testing::Not(HasSubstr("OPERAZIONE CONCLUSA.")));
    EXPECT_EQ(Dump(), before);
}

TEST_F(CopiaBudgetScenarioTest, TheCategoryRangeNarrowsTheListAndMissingYearsAreRefused) {
    ProgramRun run = Copy(R"({"header": {"OldFiscalYear": 2025, "NewFiscalYear": 2027,
        "CategoriaSel": true, "FromCategoria": "B"}, "commands": ["Start", {}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr(R"("Cliente": "C002")"));
    EXPECT_THAT(run.output, ::testing::Not(HasSubstr(R"("Cliente": "C001")")));
    EXPECT_THAT(run.output, ::testing::Not(HasSubstr(R"("Cliente": "C003")")))
        << "a customer without options is in no category";

    // The toolbar's button ticks every customer listed and shows its other image; pressed
    // again, it unticks them.
    for (const auto& [presses, ticked] : std::vector<std::pair<const char*, const char*>>{
             {"28101", "true"}, {"28101, 28101", "false"}}) {
        run = Copy(std::string(R"({"header": {"OldFiscalYear": 2025, "NewFiscalYear": 2027},
            "commands": ["Start", )") +
                   presses + "]}");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_THAT(Squeezed(run.output),
                    HasSubstr(std::string(R"("Sel.":)") + ticked + R"(,"Cliente":"C002")"));
        // A customer entered without ever typing an option is listed all the same.
        EXPECT_THAT(Squeezed(run.output),
                    HasSubstr(std::string(R"("Sel.":)") + ticked + R"(,"Cliente":"C003")"));
        EXPECT_THAT(
            Squeezed(run.output),
            HasSubstr(
                std::string(
                    R"("id":28101,"text":"","image":"IMGSET_SELECT_DESELECT","alternative":)") +
                ticked));
    }

    // A category the company does not keep is refused as it is typed.
    run = Copy(R"({"header": {"CategoriaSel": true, "FromCategoria": "Z"}})");
    EXPECT_EQ(run.exitCode, 1) << run.output;

    run = Copy(R"({"header": {"OldFiscalYear": null, "NewFiscalYear": 2027}})");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Dati essenziali Mancanti."));
    EXPECT_EQ(Count("QV_CustomerBudget WHERE FiscalYear = 2027"), 0);
}

TEST_F(CopiaBudgetScenarioTest, AStepThatFailsEndsTheRunWithItsMessage) {
    // The list step refuses without the new year; the copy button after it is never pressed.
    const ProgramRun run = Copy(R"({"header": {"OldFiscalYear": 2025, "NewFiscalYear": null},
        "commands": ["Start", 41000]})");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr(R"("text": "Dati essenziali Mancanti.)"));
    EXPECT_THAT(run.output, ::testing::Not(HasSubstr("Non ci sono clienti selezionati.")));
    EXPECT_THAT(run.output, ::testing::Not(HasSubstr("OPERAZIONE CONCLUSA.")));
    EXPECT_EQ(Count("QV_CustomerBudget WHERE FiscalYear <> 2025"), 0);
}

}  // namespace
}  // namespace pactbatchtests
