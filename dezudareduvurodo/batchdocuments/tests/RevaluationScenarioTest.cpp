// The re-valuation of commercial discounts run through the host program on a fresh company:
// the plan written with the plan wizard, the purchase documents entered with their documents.
#include <gmock/gmock.h>

#include <cstdlib>
#include <string>

#include "PlanScenario.h"

using ::testing::HasSubstr;

namespace {

constexpr const char* kRevaluation =
    "Calicore.DezudAreduvurodo.BatchDocuments.ModificaScontoCommerciale";

class RevaluationScenarioTest : public PlanScenario {
protected:
    void SetUp() override {
        PlanScenario::SetUp();
        Prepared("RevaluationScenarioTest::StartingCompany", [this] { StartingCompany(); });
    }
    // Entered once per build on a fresh company and copied by the cases after.
    void StartingCompany() {
        // The empties grid of purchase documents wants the rebuild done before their saves.
        const CalicoreRun rebuild =
            Run("Calicore.QVServer.BatchDocuments.RicostruzioneVuoti", "{}");
        ASSERT_EQ(rebuild.exitCode, 0) << rebuild.output;
        ASSERT_NO_FATAL_FAILURE(Supplier("S1"));
        ASSERT_NO_FATAL_FAILURE(Supplier("S2"));
        ASSERT_NO_FATAL_FAILURE(Item("A1", "S1"));
        ASSERT_NO_FATAL_FAILURE(Item("A2", "S1"));
        // A1's commercial plan of 2025 and of 2026; A2 has none of its own.
        for (const auto& [date, lines] :
             {std::pair{"2025-03-01", R"({"Descrizione": "vecchio", "DiscountValue": 5,
                                         "Startingdate": "2025-01-01"})"},
              std::pair{"2026-01-02", R"({"Descrizione": "nuovo", "DiscountValue": 10,
                                         "Startingdate": "2026-01-01"},
                                        {"Descrizione": "premio", "DiscountType": 459800576,
                                         "DiscountValue": 1, "Startingdate": "2026-01-01"})"}}) {
            const CalicoreRun run = Run(kWizard,
                                        std::string(R"({"pages": [
                {"header": {"Supplier": "S1", "CommDiscount": true}}, {},
                {"lines": [{"row": 2, "Sel": false}]},
                {"grid": "WizardCommPlan", "lines": [)") +
                                            lines + "]}]}",
                                        date);
            ASSERT_EQ(run.exitCode, 0) << run.output;
        }
        // The supplier's own commercial plan is kept on the supplier's plan tab.
        ASSERT_NO_FATAL_FAILURE(SupplierPlan(
            "S1", "2026-01-02",
            R"({"Descrizione": "fornitore", "DiscountType": 459800577, "DiscountValue": 3,
                "Startingdate": "2026-01-01"})"));
    }
    void Purchase(const char* kind, const std::string& supplier, const std::string& date,
                  const std::string& lines) const {
        const CalicoreRun run = DocOn(std::string("ERP.Purchases.Documents.") + kind,
                                      R"({"header": {"ERP_PurchaseDoc_Supplier": ")" + supplier +
                                          R"(", "ERP_PurchaseDoc_DocumentDate": ")" + date +
                                          R"("}, "lines": [)" + lines + "]}",
                                      date);
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    CalicoreRun Revalue(const std::string& header) const {
        return Run(kRevaluation, R"({"header": )" + header + "}", "2026-03-10");
    }
    Rows Lines() const {
        return Query(
            "SELECT PurchaseDocId, Line, CommercialDiscount, ROUND(CommDiscountAmount, 6) "
            "FROM ERP_PurchaseDocDetail ORDER BY PurchaseDocId, Line");
    }
};

constexpr const char* kTwoLines =
    R"({"Item": "A1", "Qty": 2, "UnitValue": 20}, {"Item": "A2", "Qty": 1, "UnitValue": 10})";

TEST_F(RevaluationScenarioTest, TheSuppliersBillsAndInvoicesOfTheRangeTakeThePlan) {
    ASSERT_NO_FATAL_FAILURE(Purchase("BillOfLading", "S1", "2026-01-01", kTwoLines));  // 1
    ASSERT_NO_FATAL_FAILURE(Purchase("Invoice", "S1", "2026-03-10",
                                     R"({"Item": "A1", "Qty": 1, "UnitValue": 20},
                                        {"Item": "A1", "Qty": 1, "UnitValue": 20,
                                         "PurchaseType": 3670019})"));                 // 2
    ASSERT_NO_FATAL_FAILURE(Purchase("BillOfLading", "S1", "2025-12-31", kTwoLines));  // 3
    ASSERT_NO_FATAL_FAILURE(Purchase("CreditNote", "S1", "2026-02-01", kTwoLines));    // 4
    ASSERT_NO_FATAL_FAILURE(Purchase("BillOfLading", "S2", "2026-02-01", kTwoLines));  // 5

    const CalicoreRun run = Revalue(R"({"Fornitore": "s1"})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Rivalorizzazione terminata. 2 documenti modificati"));
    // A1 its own plan (10% then 1 off, on 20: 3), A2 the supplier's (3% of 10); the line of a
    // purchase type without plan discounts, and the documents outside the run, keep what they
    // took when they were entered (the bill of 2025 last year's plan).
    EXPECT_EQ(Lines(), (Rows{{1LL, 1LL, "%10.000+e1.000", 3.0},
                             {1LL, 2LL, "%3.000", 0.3},
                             {2LL, 1LL, "%10.000+e1.000", 3.0},
                             {2LL, 2LL, "", 0.0},
                             {3LL, 1LL, "%5.000", 1.0},
                             {3LL, 2LL, "", 0.0},
                             {4LL, 1LL, "%10.000+e1.000", 3.0},
                             {4LL, 2LL, "%3.000", 0.3},
                             {5LL, 1LL, "", 0.0},
                             {5LL, 2LL, "", 0.0}}));
}

// A document of last year takes last year's plan; one document is told in the singular.
TEST_F(RevaluationScenarioTest, ADocumentOfLastYearKeepsLastYearsPlan) {
    ASSERT_NO_FATAL_FAILURE(Purchase("BillOfLading", "S1", "2025-07-01", kTwoLines));
    const CalicoreRun run = Revalue(R"({"Fornitore": "S1", "DaData": "2025-01-01",
                                        "AData": "2025-12-31"})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Rivalorizzazione terminata. 1 documento modificato"));
    EXPECT_EQ(Lines(), (Rows{{1LL, 1LL, "%5.000", 1.0}, {1LL, 2LL, "", 0.0}}));
}

TEST_F(RevaluationScenarioTest, NoSupplierOrAFailedSaveChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(Purchase("BillOfLading", "S1", "2026-01-01", kTwoLines));
    ASSERT_NO_FATAL_FAILURE(Purchase("BillOfLading", "S1", "2026-02-01", kTwoLines));
    // The plan changes after the bills were entered with it.
    Sql("UPDATE QV_ItemSuppCommDiscounts SET DiscountValue = 20 WHERE DiscountValue = 10");
    const Rows entered = Lines();
    CalicoreRun run = Revalue("{}");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr("E' obbligatorio selezionare un fornitore!"));

    // A period without the supplier's documents has nothing to revalue: the run says so and
    // fails.
    run = Revalue(R"({"Fornitore": "S1", "DaData": "2025-01-01", "AData": "2025-12-31"})");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Nessun documento del fornitore da rivalorizzare"));
    EXPECT_EQ(Lines(), entered);

    FailInsertsInto("ERP_PurchaseDocDetail", "NEW.PurchaseDocId = 2");
    run = Revalue(R"({"Fornitore": "S1"})");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr("disk full"));
    EXPECT_EQ(Lines(), entered);
}

// The run re-saves its documents in one transaction and frees each as it goes: a commit that
// fails rolls all of them back, after the documents are gone, and leaves the lines as they
// were for the next run to revalue.
TEST_F(RevaluationScenarioTest, ARunWhoseCommitFailsChangesNothingAndRunsAgain) {
    ASSERT_NO_FATAL_FAILURE(Purchase("BillOfLading", "S1", "2026-01-01", kTwoLines));
    ASSERT_NO_FATAL_FAILURE(Purchase("Invoice", "S1", "2026-02-01", kTwoLines));
    Sql("UPDATE QV_ItemSuppCommDiscounts SET DiscountValue = 20 WHERE DiscountValue = 10");
    const Rows entered = Lines();
    // Each commit of the run in turn fails, until the run has no commit left to fail.
    CalicoreRun run;
    int failed = 0;
    for (int n = 1; n <= 4; ++n) {
        const std::string fault = "commitfail:" + std::to_string(n);
        SCOPED_TRACE(fault);
        setenv("CALICORE_TEST_KILL", fault.c_str(), 1);
        run = Revalue(R"({"Fornitore": "S1"})");
        unsetenv("CALICORE_TEST_KILL");
        if (run.exitCode == 0) break;
        ++failed;
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_EQ(Lines(), entered);
    }
    EXPECT_GE(failed, 1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("2 documenti modificati"));
    EXPECT_EQ(Lines(), (Rows{{1LL, 1LL, "%20.000+e1.000", 5.0},
                             {1LL, 2LL, "%3.000", 0.3},
                             {2LL, 1LL, "%20.000+e1.000", 5.0},
                             {2LL, 2LL, "%3.000", 0.3}}));
}

}  // namespace
