// The plan copy run through the host program on a fresh company whose plan of 2025 was
// written with the plan wizard.
#include <gmock/gmock.h>

#include "PlanScenario.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

int Occurrences(const std::string& text, const std::string& what) {
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

class CopyScenarioTest : public PlanScenario {
protected:
    void SetUp() override {
        PlanScenario::SetUp();
        Prepared("CopyScenarioTest::StartingCompany", [this] { StartingCompany(); });
    }
    // Entered once per build on a fresh company and copied by the cases after.
    void StartingCompany() {
        ASSERT_NO_FATAL_FAILURE(Supplier("S1"));
        ASSERT_NO_FATAL_FAILURE(Supplier("S2"));
        ASSERT_NO_FATAL_FAILURE(Item("A1", "S1"));
        ASSERT_NO_FATAL_FAILURE(Item("B1", "S2"));
    }
    // The lines of `kind` ("InvoiceDiscount", "CommDiscount") of the supplier's items, written
    // by the wizard in the year of `date`.
    void WritePlan(const std::string& supplier, const std::string& kind, const std::string& lines,
                   const std::string& date = "2025-03-01") {
        const CalicoreRun run = Run(kWizard,
                                    R"({"pages": [{"header": {"Supplier": ")" + supplier +
                                        R"(", ")" + kind + R"(": true}}, {}, {},
            {"grid": "WizardCommPlan", "lines": [)" +
                                        lines + "]}]}",
                                    date);
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    CalicoreRun Copy(const std::string& header) const {
        return Run(kCopy, R"({"header": )" + header + "}", "2026-01-10");
    }
};

// Lines valid at the plan date are copied: a start after it or an end before it is not, an
// empty end or an end on the day is; copies are numbered from 1 in line order with the new
// dates, an empty new end giving an empty end.
TEST_F(CopyScenarioTest, TheLinesValidAtThePlanDateAreCopiedWithTheNewDates) {
    ASSERT_NO_FATAL_FAILURE(WritePlan("S1", "InvoiceDiscount", R"(
        {"Descrizione": "aperta", "DiscountValue": 1, "Startingdate": "2025-01-01"},
        {"Descrizione": "futura", "DiscountValue": 2, "Startingdate": "2025-07-01"},
        {"Descrizione": "scaduta", "DiscountValue": 3, "Startingdate": "2025-01-01",
         "Endingdate": "2025-06-14"},
        {"Descrizione": "ultimo giorno", "DiscountValue": 4, "Startingdate": "2025-01-01",
         "Endingdate": "2025-06-15"},
        {"Descrizione": "disattivata", "DiscountValue": 5, "Startingdate": "2025-01-01"})"));
    // The plan tabs disable a line; the wizard writes lines enabled.
    ASSERT_NO_FATAL_FAILURE(ItemSupplierPlan("A1", "S1", "2025-03-01", "ItemSuppDiscounts",
                                             R"({"row": 5, "IsDisabled": true})"));
    const CalicoreRun run =
        Copy(R"({"PlanDate": "2025-06-15", "DaData": "2026-01-01", "AData": null})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("OPERAZIONE CONCLUSA."));
    EXPECT_EQ(Query("SELECT Item, Supplier, Line, Description, DiscountValue, Startingdate, "
                    "Endingdate < '1900' FROM QV_ItemSuppDiscounts WHERE FiscalYear = 2026 "
                    "ORDER BY Line"),
              (Rows{{"A1", "S1", 1LL, "aperta", 1.0, "2026-01-01 00:00:00", 1LL},
                    {"A1", "S1", 2LL, "ultimo giorno", 4.0, "2026-01-01 00:00:00", 1LL}}));
}

// Lines of the kind already in the target year keep the pair's copy of that kind back, one
// warning per valid source line; other kinds and pairs are copied.
TEST_F(CopyScenarioTest, TargetLinesBlockTheirKindWithOneWarningPerSourceLine) {
    const std::string twoLines =
        R"({"Descrizione": "a", "DiscountValue": 1, "Startingdate": "2025-01-01"},
           {"Descrizione": "b", "DiscountValue": 2, "Startingdate": "2025-01-01"})";
    ASSERT_NO_FATAL_FAILURE(WritePlan("S1", "CommDiscount", twoLines));
    ASSERT_NO_FATAL_FAILURE(WritePlan("S1", "InvoiceDiscount", twoLines));
    ASSERT_NO_FATAL_FAILURE(
        WritePlan("S1", "CommDiscount",
                  R"({"Descrizione": "nuova", "DiscountValue": 9, "Startingdate": "2026-01-01"})",
                  "2026-01-05"));
    const CalicoreRun run = Copy(R"({"PlanDate": "2025-06-15", "DaData": "2026-02-01"})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Occurrences(run.output,
                          "Sconto commerciale del fornitore S1 per l'articolo A1 già presente."),
              2 * 2)
        << "two warnings, printed among the boxes and the messages";
    EXPECT_EQ(Query("SELECT Line, Description FROM QV_ItemSuppCommDiscounts "
                    "WHERE FiscalYear = 2026"),
              (Rows{{1LL, "nuova"}}));
    EXPECT_EQ(Count("QV_ItemSuppDiscounts WHERE FiscalYear = 2026"), 2);

    // A disabled line of the target year blocks its kind all the same.
    ASSERT_NO_FATAL_FAILURE(ItemSupplierPlan("A1", "S1", "2026-01-05", "ItemSuppCommDiscounts",
                                             R"({"row": 1, "IsDisabled": true})"));
    const CalicoreRun again = Copy(R"({"PlanDate": "2025-06-15", "DaData": "2026-02-01"})");
    EXPECT_THAT(again.output,
                HasSubstr("Sconto commerciale del fornitore S1 per l'articolo A1 già presente."));
    EXPECT_EQ(Count("QV_ItemSuppCommDiscounts WHERE FiscalYear = 2026"), 1);
}

// A copy that copies nothing says so and fails: it is never reported as done.
TEST_F(CopyScenarioTest, ACopyIntoThePlanDatesOwnYearCopiesNothingAndFails) {
    ASSERT_NO_FATAL_FAILURE(
        WritePlan("S1", "InvoiceDiscount",
                  R"({"Descrizione": "a", "DiscountValue": 1, "Startingdate": "2025-01-01"})"));
    const CalicoreRun run = Copy(R"({"PlanDate": "2025-06-15", "DaData": "2025-09-01"})");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Nessuna riga del piano da copiare"));
    EXPECT_THAT(run.output, Not(HasSubstr("OPERAZIONE CONCLUSA.")));
    EXPECT_THAT(run.output,
                HasSubstr("Sconto in fattura del fornitore S1 per l'articolo A1 già presente."));
    EXPECT_EQ(Count("QV_ItemSuppDiscounts"), 1);
}

// "Seleziona" with only "Da fornitore" copies that supplier, its own commercial lines too.
TEST_F(CopyScenarioTest, ARangeWithOnlyItsStartCopiesThatSupplier) {
    const std::string line =
        R"({"Descrizione": "a", "DiscountValue": 1, "Startingdate": "2025-01-01"})";
    ASSERT_NO_FATAL_FAILURE(WritePlan("S1", "InvoiceDiscount", line));
    ASSERT_NO_FATAL_FAILURE(WritePlan("S2", "InvoiceDiscount", line));
    // A supplier's own commercial lines are kept on the supplier's plan tab.
    for (const char* supplier : {"S1", "S2"})
        ASSERT_NO_FATAL_FAILURE(SupplierPlan(
            supplier, "2025-03-01",
            R"({"Descrizione": "fornitore", "DiscountValue": 3, "Startingdate": "2025-01-01"})"));
    const CalicoreRun run = Copy(
        R"({"SuppSel": true, "FromSupp": "s2", "PlanDate": "2025-06-15", "DaData": "2026-02-01"})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Item, Supplier FROM QV_ItemSuppDiscounts WHERE FiscalYear = 2026"),
              (Rows{{"B1", "S2"}}));
    EXPECT_EQ(Query("SELECT Supplier, Line, Description FROM QV_SuppCommDiscounts "
                    "WHERE FiscalYear = 2026"),
              (Rows{{"S2", 1LL, "fornitore"}}));
}

TEST_F(CopyScenarioTest, MissingDatesOrBoundsCopyNothingAndFail) {
    ASSERT_NO_FATAL_FAILURE(
        WritePlan("S1", "InvoiceDiscount",
                  R"({"Descrizione": "a", "DiscountValue": 1, "Startingdate": "2025-01-01"})"));
    for (const char* header :
         {R"({"PlanDate": "2025-06-15"})", R"({"PlanDate": null, "DaData": "2026-02-01"})",
          R"({"SuppSel": true, "PlanDate": "2025-06-15",
                                   "DaData": "2026-02-01"})"}) {
        const CalicoreRun run = Copy(header);
        EXPECT_EQ(run.exitCode, 1) << header;
        EXPECT_THAT(run.output, HasSubstr("Dati essenziali Mancanti.")) << header;
    }
    EXPECT_EQ(Count("QV_ItemSuppDiscounts"), 1);
}

// A write that fails undoes the whole copy and fails the run.
TEST_F(CopyScenarioTest, AFailedWriteUndoesTheWholeCopy) {
    const std::string line =
        R"({"Descrizione": "a", "DiscountValue": 1, "Startingdate": "2025-01-01"})";
    ASSERT_NO_FATAL_FAILURE(WritePlan("S1", "InvoiceDiscount", line));
    ASSERT_NO_FATAL_FAILURE(WritePlan("S2", "InvoiceDiscount", line));
    FailInsertsInto("QV_ItemSuppDiscounts", "NEW.Item = 'B1' AND NEW.FiscalYear = 2026");
    const CalicoreRun run = Copy(R"({"PlanDate": "2025-06-15", "DaData": "2026-02-01"})");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr("disk full"));
    EXPECT_EQ(Count("QV_ItemSuppDiscounts WHERE FiscalYear = 2026"), 0);
}

}  // namespace
