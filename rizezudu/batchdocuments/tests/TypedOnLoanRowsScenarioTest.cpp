// What a person typed on the rows the loan hooks derive stays through every later save of the
// document they came from, through calicore on a company seeded by "calicore demo --seed"
// (BAR01's branch B1, FRIGO lent with two SAN interventions after 30 and 90 days, BIRRA66 in
// cases of a CASSA12 crate). Checks read the stored data.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "testing/SeededDemoScenario.h"

namespace typed_on_loan_rows {

using ::testing::HasSubstr;
using Stored = std::vector<std::vector<DbValue>>;

constexpr const char* kNotes = "ERP.Sales.Documents.DeliveryNotes";
constexpr const char* kEntries = "ERP.Inventory.Documents.InventoryEntries";
constexpr const char* kPlants =
    "doc Calicore.Rizezudu.Documents.ImpiantiSede --key CustomerBranch=BAR01B1";

class TypedOnLoanRowsScenarioTest : public SeededDemoScenario {
protected:
    TypedOnLoanRowsScenarioTest() : SeededDemoScenario("typed-on-loan-rows-") {}

    // A loan note to BAR01's branch B1 lending FRIGO F-1 with two cases of BIRRA66.
    void LoanNote() const {
        Step(std::string("doc ") + kNotes, R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
                  "ERP_SaleDoc_InventoryReason": "CONSC", "ERP_SaleDocShipping_Branch": "B1"},
              "lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "F-1"},
                        {"Item": "BIRRA66", "Packs": 2}]})");
    }
    // An inventory entry delivering FRIGO to B1 with five BIRRA66 besides; its id.
    std::string LoanEntry() const {
        Step(std::string("doc ") + kEntries, R"({"header": {"ERP_InventoryEntries_Reason":
                "CONSC", "ERP_InventoryEntries_CustSupp": "BAR01",
                "QV_FreeLoanMovBranch_MovimenBranch": "B1"},
            "lines": [{"Item": "FRIGO", "Qty": 1}, {"Item": "BIRRA66", "Qty": 5}]})");
        return std::to_string(
            std::get<long long>(Query("SELECT MAX(EntryId) FROM ERP_InventoryEntries")[0][0]));
    }
    // A second technician, and on the first intervention a technician, a start and a note; on
    // the second another date and a cancellation.
    void TypeOnInterventions(bool both = true) const {
        Step("doc Calicore.Rizezudu.Documents.TecniciRizezudu",
             R"({"header": {"QV_Technicians_Technician": "T2", "QV_Technicians_Name": "Anna Neri"},
                 "lines": [{"Inizio Validità": "2025-01-01", "OrdinaryCost": 30}]})");
        std::string lines =
            R"({"row": 1, "Technician": "T2", "StartingHour": "10:30", "Notes": "chiamare prima"})";
        if (both) lines += R"(, {"row": 2, "InterventionDate": "2026-06-15", "IsCancelled": true})";
        Step(kPlants, R"({"grid": "InterventiSede", "lines": [)" + lines + "]}");
    }
    // The interventions by their number: the plants show them in an order of their own.
    Stored Interventions() const {
        return Query(
            "SELECT InterventionId, Intervention, InterventionDate, Technician, StartingHour, "
            "EndingHour, IsCancelled, Notes, EntryId FROM QV_BranchInterventions "
            "ORDER BY InterventionId");
    }
    long long Count(const std::string& from) const {
        return std::get<long long>(Query("SELECT COUNT(*) FROM " + from)[0][0]);
    }
};

// A beer quantity changed on the note, and on the entry, is no reason to touch what a person
// set on the interventions the lent fridge brought: technician, hours, note, date, cancellation
// and the intervention's number stay.
TEST_F(TypedOnLoanRowsScenarioTest, AnUnrelatedEditKeepsWhatWasTypedOnTheInterventions) {
    ASSERT_NO_FATAL_FAILURE(LoanNote());
    ASSERT_NO_FATAL_FAILURE(TypeOnInterventions());
    const Stored typed = Interventions();
    ASSERT_EQ(typed.size(), 2u);
    ASSERT_EQ(typed[1][3], DbValue("T2"));
    ASSERT_EQ(typed[1][4], DbValue(37800LL));
    ASSERT_EQ(typed[0][2], DbValue("2026-06-15 00:00:00"));
    ASSERT_EQ(typed[0][6], DbValue(1LL));

    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kNotes + " --key SaleDocId=1",
                                 R"({"lines": [{"row": 2, "Packs": 3}]})"));
    EXPECT_EQ(Interventions(), typed);

    const std::string entry = LoanEntry();
    const Stored withEntry = Interventions();
    ASSERT_EQ(withEntry.size(), 4u);
    Step(kPlants, R"({"grid": "InterventiSede", "lines": [{"row": 3, "StartingHour": "14:00",
        "Notes": "solo pomeriggio"}]})");
    const Stored typedOnEntry = Interventions();
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kEntries + " --key EntryId=" + entry,
                                 R"({"lines": [{"row": 2, "Qty": 6}]})"));
    EXPECT_EQ(Interventions(), typedOnEntry);
}

// An entry edited to lend nothing takes its movement back, and the interventions nobody
// touched; one a person worked on stays, and the save says so. Its deletion then leaves
// nothing naming it, and the fridge is no longer shown at the branch.
TEST_F(TypedOnLoanRowsScenarioTest, AnEntryThatNoLongerLendsTakesBackWhatItPosted) {
    const std::string entry = LoanEntry();
    ASSERT_EQ(Count("QV_BranchInterventions WHERE EntryId = " + entry), 2);
    ASSERT_NO_FATAL_FAILURE(TypeOnInterventions(false));

    const ProgramRun edited = With(std::string("doc ") + kEntries + " --key EntryId=" + entry,
                                   R"({"lines": [{"row": 1, "delete": true}]})");
    ASSERT_EQ(edited.exitCode, 0) << edited.output;
    EXPECT_THAT(edited.output, HasSubstr("resta, perché vi sono dati inseriti a mano"));
    EXPECT_EQ(Count("QV_FreeLoanMoviments WHERE EntryId = " + entry), 0);
    EXPECT_EQ(
        Query("SELECT Technician, Notes FROM QV_BranchInterventions WHERE EntryId = " + entry),
        (Stored{{"T2", "chiamare prima"}}));

    const ProgramRun deleted =
        With(std::string("doc ") + kEntries + " --key EntryId=" + entry + " --delete", "{}");
    ASSERT_EQ(deleted.exitCode, 0) << deleted.output;
    EXPECT_EQ(Count("QV_FreeLoanMoviments"), 0);
    EXPECT_EQ(Count("QV_BranchInterventions"), 0);
}

// A contract marked returned by hand on its header stays returned when its note is edited;
// one whose return its lines make follows them.
TEST_F(TypedOnLoanRowsScenarioTest, AContractReturnedByHandStaysReturned) {
    ASSERT_NO_FATAL_FAILURE(LoanNote());
    ASSERT_EQ(Query("SELECT IsRendered, ReturnDate FROM QV_Contracts"),
              (Stored{{0LL, "1799-12-31 00:00:00"}}));
    ASSERT_NO_FATAL_FAILURE(Step("doc Calicore.Rizezudu.Documents.Contratti --key Contract_Id=1",
                                 R"({"header": {"QV_Contracts_IsRendered": true,
                                     "QV_Contracts_ReturnDate": "2026-03-12",
                                     "QV_Contracts_Notes": "ritirato dal tecnico"}})"));
    const Stored returned = {{1LL, "2026-03-12 00:00:00", "ritirato dal tecnico"}};
    ASSERT_EQ(Query("SELECT IsRendered, ReturnDate, Notes FROM QV_Contracts"), returned);

    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kNotes + " --key SaleDocId=1",
                                 R"({"lines": [{"row": 2, "Packs": 3}]})"));
    EXPECT_EQ(Query("SELECT IsRendered, ReturnDate, Notes FROM QV_Contracts"), returned);
}

// A return of the fridge cancels its open interventions, and the return's deletion reopens
// exactly those: the one a person had cancelled before the return stays cancelled.
TEST_F(TypedOnLoanRowsScenarioTest, AReturnsDeletionReopensOnlyWhatTheReturnClosed) {
    ASSERT_NO_FATAL_FAILURE(LoanNote());
    ASSERT_NO_FATAL_FAILURE(
        Step(kPlants, R"({"grid": "InterventiSede", "lines": [{"row": 1, "IsCancelled": true}]})"));
    const std::string cancelled =
        "SELECT InterventionDate, IsCancelled FROM "
        "QV_BranchInterventions ORDER BY InterventionDate";
    const Stored byHand = {{"2026-04-10 00:00:00", 0LL}, {"2026-06-10 00:00:00", 1LL}};
    ASSERT_EQ(Query(cancelled), byHand);

    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Sales.Documents.ReturnsFromCustomer",
                                 R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
                                     "ERP_SaleDoc_InventoryReason": "RESC",
                                     "ERP_SaleDoc_ReturnInventoryReason": "RESOC",
                                     "ERP_SaleDocShipping_Branch": "B1"},
                                     "lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "F-1",
                                                "ReferenceDocId": 1}]})"));
    ASSERT_EQ(Query(cancelled),
              (Stored{{"2026-04-10 00:00:00", 1LL}, {"2026-06-10 00:00:00", 1LL}}));

    const std::string returned =
        std::to_string(std::get<long long>(Query("SELECT MAX(SaleDocId) FROM ERP_SaleDoc")[0][0]));
    ASSERT_NO_FATAL_FAILURE(Step(
        "doc ERP.Sales.Documents.ReturnsFromCustomer --key SaleDocId=" + returned + " --delete",
        "{}"));
    EXPECT_EQ(Query(cancelled), byHand);
}

// An intervention may start at midnight: the hour typed is read back as typed, so that the
// plants' next save and the loan note's edit take it and keep it.
TEST_F(TypedOnLoanRowsScenarioTest, AnInterventionAtMidnightIsKeptByEveryLaterSave) {
    ASSERT_NO_FATAL_FAILURE(LoanNote());
    const std::string hours =
        "SELECT StartingHour, EndingHour, Notes FROM QV_BranchInterventions ORDER BY "
        "InterventionDate";
    ASSERT_NO_FATAL_FAILURE(Step(kPlants, R"({"grid": "InterventiSede", "lines": [
        {"row": 2, "StartingHour": "00:00", "EndingHour": "01:00"}]})"));
    ASSERT_EQ(Query(hours)[0], (std::vector<DbValue>{0LL, 3600LL, ""}));

    ASSERT_NO_FATAL_FAILURE(Step(
        kPlants,
        R"({"grid": "InterventiSede", "lines": [{"row": 2, "Notes": "prima dell'apertura"}]})"));
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kNotes + " --key SaleDocId=1",
                                 R"({"lines": [{"row": 2, "Packs": 3}]})"));
    EXPECT_EQ(Query(hours), (Stored{{0LL, 3600LL, "prima dell'apertura"}, {28800LL, 32400LL, ""}}));
}

// A sale of the lent fridge leaves its interventions as they were, whatever road comes after:
// an edit of the loan note, and the deletion of the sale note that brings the fridge back.
TEST_F(TypedOnLoanRowsScenarioTest, EveryRoadAgreesOnWhatASaleDoesToTheInterventions) {
    ASSERT_NO_FATAL_FAILURE(LoanNote());
    const Stored open = Interventions();
    ASSERT_NO_FATAL_FAILURE(Step("run Calicore.Rizezudu.BatchDocuments.WizardRizezudu",
                                 R"({"pages": [{"header": {"Cliente": "BAR01", "Sede": "B1"}},
                                     {"grid": "RizezuduList", "lines": [{"row": 1, "Sel": true}]},
                                     {}]})"));
    ASSERT_EQ(Query("SELECT IsRendered FROM QV_FreeLoanMoviments WHERE FreeLoanAction = "
                    "459735040"),
              (Stored{{1LL}}));
    EXPECT_EQ(Interventions(), open);

    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kNotes + " --key SaleDocId=1",
                                 R"({"lines": [{"row": 2, "Packs": 3}]})"));
    EXPECT_EQ(Interventions(), open);
    EXPECT_EQ(Query("SELECT IsRendered FROM QV_FreeLoanMoviments WHERE FreeLoanAction = "
                    "459735040"),
              (Stored{{1LL}}));

    const std::string sale =
        std::to_string(std::get<long long>(Query("SELECT MAX(SaleDocId) FROM ERP_SaleDoc")[0][0]));
    const ProgramRun deleted =
        With(std::string("doc ") + kNotes + " --key SaleDocId=" + sale + " --delete", "{}");
    ASSERT_EQ(deleted.exitCode, 0) << deleted.output;
    EXPECT_EQ(Query("SELECT IsRendered FROM QV_FreeLoanMoviments WHERE FreeLoanAction = "
                    "459735040"),
              (Stored{{0LL}}));
    EXPECT_EQ(Interventions(), open);
}

}  // namespace typed_on_loan_rows
