// The sales deletion wizard run with "calicore run" on a company seeded by "calicore demo
// --seed": its exit code and messages say what it stored. A note deleted whose empties entry
// cannot go is named (exit 3, the note stays deleted, its entry still due and deleted by the next
// command); a note another document holds is refused with the reason (exit 1, nothing stored).
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "testing/SeededDemoScenario.h"

namespace {

using ::testing::HasSubstr;

constexpr const char* kDeletingWizard = "run ERP.Sales.BatchDocuments.SalesDocDeleting";
constexpr const char* kDeleteNotes =
    R"({"pages": [{"header": {"DeliveryNotes": true}}, {"header": {"DeleteVuoti": true}}]})";

class DeletionRunsScenarioTest : public SeededDemoScenario {
protected:
    DeletionRunsScenarioTest() : SeededDemoScenario("deletion-runs-") {}

    void Note() const {
        Step("doc ERP.Sales.Documents.DeliveryNotes",
             R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "VEN"},
                 "lines": [{"Item": "BIRRA66", "Packs": 5}]})");
    }
    long long EmptiesEntries() const {
        return Count("ERP_InventoryEntries WHERE Notes = 'Movimento vuoti'");
    }
};

TEST_F(DeletionRunsScenarioTest, ANoteWhoseEntryCannotGoIsNamedAndTheRunExitsThree) {
    ASSERT_NO_FATAL_FAILURE(Note());
    ASSERT_EQ(EmptiesEntries(), 1);
    Query(
        "CREATE TRIGGER refuse_entries BEFORE DELETE ON ERP_InventoryEntries WHEN OLD.Notes = "
        "'Movimento vuoti' BEGIN SELECT RAISE(ABORT, 'disk gone'); END");
    const ProgramRun run = With(kDeletingWizard, kDeleteNotes);
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Il documento 1 (SaleDocId=1) è stato cancellato, ma ciò che "
                                      "segue la cancellazione non è riuscito: disk gone"));
    EXPECT_THAT(run.output, HasSubstr("Il movimento dei vuoti non è stato cancellato"));
    EXPECT_EQ(Count("ERP_SaleDoc"), 0);
    EXPECT_EQ(EmptiesEntries(), 1) << "written down, not lost";

    Query("DROP TRIGGER refuse_entries");
    ASSERT_EQ(On("init").exitCode, 0);
    EXPECT_EQ(EmptiesEntries(), 0);
    EXPECT_EQ(Count("QV_SaleEmptyDue"), 0);
}

TEST_F(DeletionRunsScenarioTest, ARefusedNoteIsNamedWithItsReasonAndNothingIsStored) {
    ASSERT_NO_FATAL_FAILURE(Note());
    Step("doc ERP.Sales.Documents.Invoice",
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
             "load": {"finder": "ERP.Sales.LoadingForms.DNLoading", "documents": [1]}})");
    // The option the run keeps in the parameters, stored once before by a run that finds no
    // document of its kind.
    With(kDeletingWizard, R"({"pages": [{"header": {"ReturnsToSupplier": true}},
                                         {"header": {"DeleteVuoti": true}}]})");
    const auto before = Dump();
    const ProgramRun run = With(kDeletingWizard, kDeleteNotes);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Il documento 1 (SaleDocId=1) non è stato cancellato: sales "
                                      "document 1 is in use"));
    EXPECT_EQ(Dump(), before);
}

}  // namespace
