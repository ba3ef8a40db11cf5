// The commercial plan wizard run through the host program, page by page, on a fresh company.
#include <gmock/gmock.h>

#include "PlanScenario.h"

using ::testing::HasSubstr;

namespace {

class WizardScenarioTest : public PlanScenario {
protected:
    void SetUp() override {
        PlanScenario::SetUp();
        ASSERT_NO_FATAL_FAILURE(Supplier("S1"));
        ASSERT_NO_FATAL_FAILURE(Item("A1", "S1"));
        ASSERT_NO_FATAL_FAILURE(Item("A2", "S1"));
        ASSERT_NO_FATAL_FAILURE(Item("A3", ""));
    }
};

TEST_F(WizardScenarioTest, APlanTypedInTheEditorIsWrittenOnEverySelectedItem) {
    const CalicoreRun run = Run(kWizard, R"({"pages": [
        {"header": {"Supplier": "S1", "CommDiscount": true}}, {}, {},
        {"grid": "WizardCommPlan",
         "lines": [{"Descrizione": "Base", "DiscountValue": "10,5", "Startingdate": "2026-01-01"},
                   {"Descrizione": "Premio", "DiscountValue": 2, "Startingdate": "2026-02-01",
                    "Endingdate": "2026-12-31"}]}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Piano commerciale creato/modificato con successo."));
    const Rows lines = Query(
        "SELECT Item, Supplier, FiscalYear, Line, Description, DiscountValue, Startingdate, "
        "Endingdate > '2026' FROM QV_ItemSuppCommDiscounts ORDER BY Item, Line");
    EXPECT_EQ(lines, (Rows{{"A1", "S1", 2026LL, 1LL, "Base", 10.5, "2026-01-01 00:00:00", 0LL},
                           {"A1", "S1", 2026LL, 2LL, "Premio", 2.0, "2026-02-01 00:00:00", 1LL},
                           {"A2", "S1", 2026LL, 1LL, "Base", 10.5, "2026-01-01 00:00:00", 0LL},
                           {"A2", "S1", 2026LL, 2LL, "Premio", 2.0, "2026-02-01 00:00:00", 1LL}}));
    EXPECT_EQ(Count("QV_ItemSuppDiscounts"), 0);
}

}  // namespace
