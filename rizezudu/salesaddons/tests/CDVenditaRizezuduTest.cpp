// Delivery notes and returns of the loan reasons move the lent goods of their customer
// branch after their own save: deliveries, returns that close goods by serial number, edits,
// branch changes, deletions that undo a sale, and the failures said.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rizezudu/salesaddons/CDVenditaRizezudu.h"
#include "rizezudu/salesaddons/UpdateMngMovimentoRizezudu.h"
#include "rizezudu/salesaddons/tests/LoanNoteFixture.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CUpdateManager.h"

using ::testing::HasSubstr;

namespace {

using namespace loanfixture;

class CDVenditaRizezuduTest : public LoanNoteFixture {};

TEST_F(CDVenditaRizezuduTest, EachReasonGivesItsActionAndOthersMoveNothing) {
    // The goods and the two reasons are the input; the action is the one expected in the movement
    // row.
    struct Case {
        const char* reason;
        const char* returnReason;
        std::vector<Good> goods;
        long long action;  // 0: none
    };
    // The first case adds BIRRA to show that only the lent good moves. The return is recognised by
    // its return reason, its own reason being the ALTRO that moves nothing in the fourth case. The
    // last case has the loan reason without a lent good.
    const std::vector<Case> cases = {
        {"CONS", "", {{"FRIGO", "A1"}, {"BIRRA", ""}}, kDelivery},
        {"VEND", "", {{"FRIGO", "A1"}}, kSale},
        {"ALTRO", "RESO", {{"FRIGO", "A2"}}, kReturn},
        {"ALTRO", "", {{"FRIGO", "A1"}}, 0},
        {"CONS", "", {{"BIRRA", ""}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reason) + "/" + c.returnReason);
        // The table is emptied for each case, since the query below has no filter and would also
        // find the rows of the case before.
        company.GetConnection().Execute("DELETE FROM QV_FreeLoanMoviments");
        erp::DSaleDoc* note = Note(c.reason, c.returnReason, "01", c.goods);
        ASSERT_NE(note, nullptr);
        const Rows moved = Query("SELECT FreeLoanAction, Item, EntryId FROM QV_FreeLoanMoviments");
        if (!c.action) {
            EXPECT_TRUE(moved.empty());
            continue;
        }
        const erp::TSaleDoc& header = *note->GetHeader();
        // A return's movement belongs to the return entry, the others to the note's ordinary
        // inventory entry. The test looks at the first character, so an empty return reason picks
        // the ordinary one.
        const long long entry = *c.returnReason ? header.ReturnInvEntryId : header.InvEntryId;
        EXPECT_EQ(moved, (Rows{{c.action, "FRIGO", entry}}));
    }
}

TEST_F(CDVenditaRizezuduTest, ADeliverySchedulesTheGoodsPlanAndTheEntryRowTakesTheBranch) {
    // SPINA stands before FRIGO on purpose: the movements are expected in the order of the note's
    // lines.
    erp::DSaleDoc* note = Note("CONS", "", "02", {{"SPINA", "S1"}, {"FRIGO", "F1"}});
    // The branch key is the customer's code followed by the branch: C001 and 02 give C00102.
    EXPECT_EQ(Movements(), (Rows{{"C00102", kDelivery, "SPINA", "S1", 0LL, 1LL, 1LL},
                                 {"C00102", kDelivery, "FRIGO", "F1", 0LL, 1LL, 2LL}}));
    // Two goods are delivered but one intervention is expected: SPINA has a plan to schedule from,
    // FRIGO gets no row.
    EXPECT_EQ(Query("SELECT Item, IdNumber, InterventionDate, StartingHour, Month "
                    "FROM QV_BranchInterventions"),
              (Rows{{"SPINA", "S1", "2025-02-28 00:00:00", 28800LL, 2LL}}));
    EXPECT_EQ(Query("SELECT MovimenBranch FROM QV_FreeLoanMovBranch"), (Rows{{"02"}}));
    EXPECT_EQ(note->GetHeader()->InvEntryId, 1);
}

TEST_F(CDVenditaRizezuduTest, AReturnClosesTheGoodByItsSerialAndDeletingItReopensIt) {
    // Two goods of the same item, so only the serial number can tell which of them the return
    // closes.
    Note("CONS", "", "01", {{"SPINA", "S1"}, {"SPINA", "S2"}});
    erp::DSaleDoc* back = Note("ALTRO", "RESO", "01", {{"SPINA", "S1"}});
    // Lambdas, because the same two queries are run again after the edit and after the deletion.
    const auto state = [this] {
        return Query(
            "SELECT m.IdNumber, m.FreeLoanAction, m.IsRendered FROM QV_FreeLoanMoviments m "
            "ORDER BY m.Line");
    };
    const auto cancelled = [this] {
        return Query("SELECT IdNumber, IsCancelled FROM QV_BranchInterventions ORDER BY Line");
    };
    // The delivery of S1 is closed and the return's own row counts as closed too, while S2 stays
    // open.
    EXPECT_EQ(state(),
              (Rows{{"S1", kDelivery, 1LL}, {"S2", kDelivery, 0LL}, {"S1", kReturn, 1LL}}));
    // The intervention of the returned good is kept and marked as cancelled, which is what lets
    // the deletion further down bring it back.
    EXPECT_EQ(cancelled(), (Rows{{"S1", 1LL}, {"S2", 0LL}}));

    // An edit of the return keeps the good closed; so does an edit of the delivery.
    ASSERT_TRUE(back->ADMEditDocument());
    // The return reason typed again, as its control tells: a return of the loan module's.
    auto* hook = dynamic_cast<lendsaleshooks::CDVenditaRizezudu*>(
        back->GetClientDoc(RUNTIME_CLASS(lendsaleshooks::CDVenditaRizezudu)));
    ASSERT_NE(hook, nullptr);
    back->GetHeader()->ReturnFlagB = true;
    hook->OnInvRsnChanged();
    EXPECT_FALSE(back->GetHeader()->ReturnFlagA) << "flag B keeps it";
    back->GetHeader()->ReturnFlagB = false;
    // With flag B cleared the same call now sets flag A, so the check above failed to set it
    // because of flag B alone.
    hook->OnInvRsnChanged();
    EXPECT_TRUE(back->GetHeader()->ReturnFlagA);
    ASSERT_TRUE(back->SaveRecord()) << back->GetMessages()->ToString();
    EXPECT_EQ(state(),
              (Rows{{"S1", kDelivery, 1LL}, {"S2", kDelivery, 0LL}, {"S1", kReturn, 1LL}}));

    ASSERT_TRUE(back->DeleteRecord()) << back->GetMessages()->ToString();
    // The return's row is gone and S1 is open again, as before the return; S2 was not touched at
    // any point.
    EXPECT_EQ(state(), (Rows{{"S1", kDelivery, 0LL}, {"S2", kDelivery, 0LL}}));
    EXPECT_EQ(cancelled(), (Rows{{"S1", 0LL}, {"S2", 0LL}}));
}

TEST_F(CDVenditaRizezuduTest, AnEditKeepsAReturnedGoodClosedAndABranchChangeMovesTheRows) {
    erp::DSaleDoc* note = Note("CONS", "", "01", {{"SPINA", "S1"}});
    Note("ALTRO", "RESO", "01", {{"SPINA", "S1"}});
    // The delivery is saved again without a change. Its rows must not come out open, although the
    // return is a separate note that this save does not hold.
    ASSERT_TRUE(note->ADMEditDocument());
    ASSERT_TRUE(note->SaveRecord()) << note->GetMessages()->ToString();
    // Entry 1 is that of the first note, so the filter leaves the return's own row out.
    EXPECT_EQ(Query("SELECT FreeLoanAction, IsRendered FROM QV_FreeLoanMoviments "
                    "WHERE EntryId = 1"),
              (Rows{{kDelivery, 1LL}}));

    ASSERT_TRUE(note->ADMEditDocument());
    note->GetShipping()->Branch = "02";
    ASSERT_TRUE(note->SaveRecord()) << note->GetMessages()->ToString();
    // The row has moved from C00101 to C00102 and still counts as returned: the change of branch
    // must not reopen it.
    EXPECT_EQ(Query("SELECT CustomerBranch, IsRendered FROM QV_FreeLoanMoviments "
                    "WHERE EntryId = 1"),
              (Rows{{"C00102", 1LL}}));
    EXPECT_EQ(Query("SELECT CustomerBranch FROM QV_BranchInterventions"), (Rows{{"C00102"}}))
        << "scheduled at the branch the note went to";
}

// The sale's links are written by hand, so the test covers the undoing alone and does not depend
// on the wizard.
TEST_F(CDVenditaRizezuduTest, DeletingTheNoteOfASaleReopensTheGoodAndDeletesItsReturnEntry) {
    Note("CONS", "", "01", {{"FRIGO", "F1"}});
    erp::DSaleDoc* sale = Note("VEND", "", "01", {{"FRIGO", "F1"}});
    const long long saleId = sale->GetHeader()->SaleDocId;
    // What the sale wizard writes: the sold delivery, and a return entry with its movement.
    company.GetConnection().Execute(
        "INSERT INTO ERP_InventoryEntries (EntryId, Reason, CustSupp) VALUES (90, 'RESO', "
        "'C001')");
    // Closes the delivery and ties it to the sale by SellId and SellLine, the link that the
    // deletion has to find and clear.
    company.GetConnection().Execute(
        "UPDATE QV_FreeLoanMoviments SET IsRendered = 1, SellId = " + std::to_string(saleId) +
        ", SellLine = 1 WHERE FreeLoanAction = " + std::to_string(kDelivery));
    // The return movement bears the sale's id as well as entry 90, so it leads from the deleted
    // sale to the entry that must go with it.
    company.GetConnection().Execute(
        "INSERT INTO QV_FreeLoanMoviments (CustomerBranch, Customer, Branch, Line, "
        "FreeLoanAction, Item, IdNumber, EntryId, SellId, SellLine) VALUES ('C00101', 'C001', "
        "'01', 9, " +
        std::to_string(kReturn) + ", 'FRIGO', 'F1', 90, " + std::to_string(saleId) + ", 1)");
    ASSERT_TRUE(sale->DeleteRecord()) << sale->GetMessages()->ToString();
    // One row is left: the delivery, open and without a sale. The return movement and the sale's
    // own movement are gone.
    EXPECT_EQ(Query("SELECT FreeLoanAction, IsRendered, SellId FROM QV_FreeLoanMoviments"),
              (Rows{{kDelivery, 0LL, 0LL}}));
    EXPECT_EQ(Count("ERP_InventoryEntries WHERE EntryId = 90"), 0);
}

TEST_F(CDVenditaRizezuduTest, AnUntickedOperationCommitsNothing) {
    // The last argument names the operation to untick; the note itself must still be saved.
    Note("CONS", "", "01", {{"FRIGO", "F1"}}, lendsaleshooks::kTagMovimentoRizezudu);
    EXPECT_EQ(Count("QV_FreeLoanMoviments") + Count("QV_BranchPlants"), 0);
    EXPECT_EQ(Count("ERP_SaleDoc"), 1);
}

// The plants document refuses its rows: the note is refused with them, the failure said.
TEST_F(CDVenditaRizezuduTest, APlantsDocumentThatCannotSaveRefusesTheNote) {
    company.GetConnection().Execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON QV_FreeLoanMoviments "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    erp::DSaleDoc* note = Note("CONS", "", "01", {{"FRIGO", "F1"}}, nullptr,
                               "ERP.Sales.Documents.DeliveryNotes", "refused");
    const std::string messages = note->GetMessages()->ToString();
    // The separator is a run of 74 underscores, expected in the messages along with the failure
    // text.
    EXPECT_THAT(messages, HasSubstr(std::string(74, '_')));
    EXPECT_THAT(messages,
                HasSubstr("Il movimento di rizezudu non è stato registrato correttamente"));
    // The note and its inventory entry are looked at as well, since a refused movement must take
    // them back too.
    for (const char* table :
         {"QV_FreeLoanMoviments", "QV_BranchPlants", "ERP_SaleDoc", "ERP_InventoryEntries"})
        EXPECT_EQ(Count(table), 0) << table;
}

// The plants document refuses to let the rows go: the note is not deleted, the goods stay.
TEST_F(CDVenditaRizezuduTest, ARemovalThatCannotSaveRefusesTheDeletion) {
    erp::DSaleDoc* note = Note("CONS", "", "01", {{"FRIGO", "F1"}});
    // Created after the note is saved, and for deletions only, so that the goods are there to be
    // refused.
    company.GetConnection().Execute(
        "CREATE TRIGGER refuse BEFORE DELETE ON QV_FreeLoanMoviments "
        "BEGIN SELECT RAISE(ABORT, 'locked'); END");
    EXPECT_FALSE(note->DeleteRecord());
    EXPECT_THAT(note->GetMessages()->ToString(),
                HasSubstr("Il movimento di rizezudu non è stato cancellato correttamente"));
    // Both counts matter: the movement stays because its removal failed, and the note stays
    // because the deletion is one whole.
    EXPECT_EQ(Count("QV_FreeLoanMoviments"), 1);
    EXPECT_EQ(Count("ERP_SaleDoc"), 1);
}

// Run without a window, as the deletion batch runs it: the parameters say whether the
// goods go with the note.
TEST_F(CDVenditaRizezuduTest, AnUnattendedDeletionRemovesTheGoodsOnlyWhenTheParametersSaySo) {
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "removed" : "kept");
        // The first round keeps its movement, which would spoil the count of the second if it were
        // not cleared.
        company.GetConnection().Execute("DELETE FROM QV_FreeLoanMoviments");
        company.GetConnection().Execute(std::string("UPDATE QV_FreeLoanDefault SET "
                                                    "DeleteRizezudu = ") +
                                        (remove ? "1" : "0"));
        erp::DSaleDoc* note = Note("CONS", "", "01", {{"FRIGO", "F1"}});
        // Makes sure of the unattended mode first, as the parameters decide the matter only there.
        ASSERT_TRUE(note->IsInUnattendedMode());
        ASSERT_TRUE(note->DeleteRecord()) << note->GetMessages()->ToString();
        EXPECT_EQ(Count("QV_FreeLoanMoviments"), remove ? 0 : 1);
    }
}

// A note the host refuses to save writes no entry and moves no good.
TEST_F(CDVenditaRizezuduTest, ARefusedNoteLeavesNoEntryAndNoMovement) {
    // Built step by step, not with the fixture's helper, because the date has to be missing when
    // the note is saved. Customer, reason and good are those of a loan delivery, so a movement
    // would be due if the save went through.
    erp::DSaleDoc* note = Open();
    ASSERT_TRUE(note->ADMNewDocument());
    note->GetHeader()->CustSupp = "C001";
    note->GetHeader()->InventoryReason = "CONS";
    note->GetHeader()->DocumentDate.Clear();  // the host wants a date
    note->AddaLine()->Item = "FRIGO";
    EXPECT_FALSE(note->SaveRecord());
    for (const char* table :
         {"ERP_SaleDoc", "ERP_InventoryEntries", "QV_FreeLoanMoviments", "QV_BranchPlants"})
        EXPECT_EQ(Count(table), 0) << table;
}

}  // namespace
