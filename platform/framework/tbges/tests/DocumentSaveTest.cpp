// The save road, deletion and the data blocks, driven as a user and as code drive them.
#include "DocumentFixture.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbges/ADMObj.h"
#include "tboledb/SqlConnection.h"

using namespace ordertest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using DocumentSaveTest = DocumentFixture;

// One stored line as OrderId, Item, Line and Qty. The parameter types choose the kind of value
// each column is compared as, so a plain 1 becomes a long long and matches an integer column.
std::vector<DbValue> Row(long long a, std::string b, long long c, double d) {
    return {a, b, c, d};
}

TEST_F(DocumentSaveTest, AUserCreatesAnOrderWithRowsSavesItAndReopensItToChangeIt) {
    DOrder* order = Open();
    ASSERT_NE(order, nullptr);
    CAbstractFormView* view = order->GetFirstView();
    CTBToolBar* toolbar = order->GetMasterFrame()->GetToolBar();
    ASSERT_TRUE(toolbar->Press(ID_EXTDOC_NEW));
    ASSERT_EQ(order->GetFormMode(), CAbstractFormDoc::NEW);

    // The code is typed in lower case and expected in the database as "A-1", so the control
    // changes the case.
    EXPECT_TRUE(view->Find<CParsedCtrl>("TT_Order_Number")->SetUserValue("a-1"));
    EXPECT_TRUE(view->Find<CParsedCtrl>("TT_Order_Customer")->SetUserValue("c1"));
    EXPECT_EQ(order->GetHeader()->Notes.GetString(), "for C1") << "the value-changed handler ran";
    auto* grid = view->Find<CBodyEdit>("Lines");
    ASSERT_NE(grid, nullptr);
    for (const auto& [item, qty] : {std::pair{"crate", "2"}, {"box", "3"}}) {
        const int row = grid->AddRow();
        EXPECT_TRUE(grid->SetCellValue(row, "Item", item));
        EXPECT_TRUE(grid->SetCellValue(row, "Qty", qty));
    }
    // A blank row goes in at the top and moves CRATE to number 2 and BOX to number 3. Deleting it
    // gives them 1 and 2 again. The total of 2 + 3 = 5 must come out the same after both steps.
    EXPECT_EQ(grid->InsertRow(0), 0);
    EXPECT_EQ(grid->GetCellText(2, 0), "3") << "renumbered after the insertion";
    EXPECT_TRUE(grid->DeleteRow(0));
    EXPECT_EQ(grid->GetCellText(1, 0), "2") << "renumbered after the deletion";
    EXPECT_DOUBLE_EQ(order->GetHeader()->Total, 5.0);
    // The note control is on another tab, so that tab is activated before the control is looked
    // up.
    ASSERT_TRUE(order->TabDialogActivate(IDC_TABS, IDD_NOTE));
    EXPECT_TRUE(view->Find<CParsedCtrl>("TT_OrderNote_Text")->SetUserValue("fragile"));

    ASSERT_TRUE(toolbar->Press(ID_EXTDOC_SAVE));
    EXPECT_EQ(order->GetFormMode(), CAbstractFormDoc::BROWSE);
    EXPECT_TRUE(order->GetMessages()->IsEmpty()) << order->GetMessages()->ToString();
    EXPECT_THAT(Rows("SELECT OrderId, Number, Customer, Notes, Total FROM TT_Order"),
                ElementsAre(std::vector<DbValue>{1LL, "A-1", "C1", "for C1", 5.0}));
    EXPECT_THAT(Rows("SELECT OrderId, Item, Line, Qty FROM TT_OrderLine ORDER BY Line"),
                ElementsAre(Row(1, "CRATE", 1, 2.0), Row(1, "BOX", 2, 3.0)));
    EXPECT_THAT(Rows("SELECT OrderId, Text FROM TT_OrderNote"),
                ElementsAre(std::vector<DbValue>{1LL, "fragile"}));
    manager.CloseDocument(order);

    // The view, toolbar and grid belong to the closed document, so each is fetched again from the
    // new one.
    order = Open();
    view = order->GetFirstView();
    toolbar = order->GetMasterFrame()->GetToolBar();
    ASSERT_TRUE(toolbar->Press(ID_EXTDOC_FIND));
    EXPECT_TRUE(view->Find<CParsedCtrl>("TT_Order_Number")->SetUserValue("A-1"));
    ASSERT_TRUE(toolbar->Press(ID_EXTDOC_QUERY));
    ASSERT_TRUE(order->HasRecord());
    grid = view->Find<CBodyEdit>("Lines");
    EXPECT_EQ(grid->GetRowCount(), 2);
    EXPECT_FALSE(grid->SetCellValue(0, "Qty", "9")) << "browse mode";
    ASSERT_TRUE(toolbar->Press(ID_EXTDOC_EDIT));
    EXPECT_FALSE(view->Find<CParsedCtrl>("TT_Order_Number")->SetUserValue("B-2"))
        << "locked for edit";
    // With CRATE gone, BOX is row 0 and takes line number 1. The save must remove one stored row,
    // renumber the other and store the new total of 4.
    EXPECT_TRUE(grid->DeleteRow(0));
    EXPECT_TRUE(grid->SetCellValue(0, "Qty", "4"));
    ASSERT_TRUE(toolbar->Press(ID_EXTDOC_SAVE));
    EXPECT_THAT(Rows("SELECT OrderId, Item, Line, Qty FROM TT_OrderLine"),
                ElementsAre(Row(1, "BOX", 1, 4.0)));
    EXPECT_THAT(Rows("SELECT Total FROM TT_Order"), ElementsAre(std::vector<DbValue>{4.0}));
}

// Each case refuses or fails the save at another step; the checks of the first client
// document write a row first. Nothing stays, and the document keeps the user's edits
// without the id the save gave it.
TEST_F(DocumentSaveTest, ARefusedOrFailedSaveLeavesTheDatabaseAsItWasAndKeepsTheEdits) {
    struct Case {
        const char* name;
        std::string number;
        std::vector<std::pair<std::string, double>> lines;
        const char* refusing;  // the client event that answers false
        bool dropNotes;        // a database error while writing
        const char* message;   // in the document's message list
    };
    const Case cases[] = {
        {"before-save check", "N1", {{"CRATE", 1}}, "second before save", false, nullptr},
        {"ok new", "N1", {{"CRATE", 1}}, "family ok new", false, nullptr},
        {"ok transaction", "N1", {{"CRATE", 1}}, "second ok transaction", false, nullptr},
        {"master key", "", {{"CRATE", 1}}, nullptr, false, "The order needs a number"},
        {"row key", "N1", {{"CRATE", 1}, {"", 2}}, nullptr, false, "row 2"},
        {"duplicate rows",
         "N1",
         {{"CRATE", 1}, {"BOX", 1}, {"crate", 2}},
         nullptr,
         false,
         "Duplicate item CRATE at line 3"},
        {"database error", "N1", {{"CRATE", 1}}, nullptr, true, "TT_OrderNote"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TheScript() = {};
        // Writes a row before the refusal or failure comes, so that there is something to roll
        // back even when the order itself has not been written yet.
        TheScript().answers["first before save"] = [](CAbstractFormDoc*) {
            WriteLog("checked");
            return true;
        };
        if (c.refusing) TheScript().answers[c.refusing] = [](CAbstractFormDoc*) { return false; };
        // With its table renamed, writing the note fails in the middle of the save. The name is
        // put back at the end of the pass, since the next case uses the same database.
        if (c.dropNotes)
            company.GetConnection().ExecuteScript("ALTER TABLE TT_OrderNote RENAME TO TT_Gone");
        DOrder* order = Open("BackGround");
        Fill(order, c.number, c.lines);
        order->GetNoteDBT()->GetNote()->Text = "note";

        EXPECT_FALSE(order->SaveRecord());
        EXPECT_EQ(Count("TT_Order"), 0u);
        EXPECT_EQ(Count("TT_OrderLine"), 0u);
        EXPECT_THAT(LoggedRows(), IsEmpty());
        EXPECT_EQ(order->GetFormMode(), CAbstractFormDoc::NEW);
        EXPECT_EQ(order->GetHeader()->Number.GetString(), c.number);
        EXPECT_EQ(int(order->GetHeader()->OrderId), 0) << "the id the save took is dropped";
        EXPECT_EQ(order->GetLinesDBT()->GetSize(), static_cast<int>(c.lines.size()));
        EXPECT_EQ(order->GetNoteDBT()->GetNote()->Text.GetString(), "note");
        if (c.message) {
            EXPECT_NE(order->GetMessages()->ToString().find(c.message), std::string::npos)
                << order->GetMessages()->ToString();
        }
        if (c.dropNotes)
            company.GetConnection().ExecuteScript("ALTER TABLE TT_Gone RENAME TO TT_OrderNote");
        manager.CloseDocument(order);
    }

    // Once the refusal is gone the same edits save.
    TheScript() = {};
    // The same document is refused once and then saved with no further change to its data, which
    // shows that the refused save left it ready to be saved again.
    TheScript().answers["second ok transaction"] = [](CAbstractFormDoc*) { return false; };
    DOrder* order = Open("BackGround");
    Fill(order, "N1", {{"CRATE", 1}});
    EXPECT_FALSE(order->SaveRecord());
    TheScript().answers.clear();
    EXPECT_TRUE(order->SaveRecord());
    // The order gets id 1 although saves were refused before it, so those saves used up no number.
    EXPECT_THAT(Rows("SELECT OrderId, Number FROM TT_Order"),
                ElementsAre(std::vector<DbValue>{1LL, "N1"}));
    // A later edit refused before its keys keeps that edit, not what an earlier save saw.
    ASSERT_TRUE(order->EditRecord());
    order->GetHeader()->Customer = "C2";
    TheScript().answers["first before save"] = [](CAbstractFormDoc*) { return false; };
    EXPECT_FALSE(order->SaveRecord());
    EXPECT_EQ(order->GetHeader()->Customer.GetString(), "C2");
    // This order is already stored, so it keeps its id 1 after a refusal, unlike a new one, whose
    // id goes back to 0.
    EXPECT_EQ(int(order->GetHeader()->OrderId), 1);
    EXPECT_EQ(order->GetLinesDBT()->GetSize(), 1);
}

TEST_F(DocumentSaveTest, AFailingExtraStepRollsBackOnlyItsOwnWork) {
    DOrder* order = Open("BackGround");
    CTBContext& context = *order->GetTBContext();
    // The three clients show three outcomes: the first commits its own transaction, the second
    // rolls back and reports failure, and the family one returns true with its transaction still
    // open.
    TheScript().answers["first extra new"] = [&](CAbstractFormDoc*) {
        EXPECT_FALSE(company.GetConnection().IsInTransaction()) << "the save has committed";
        context.StartTransaction();
        WriteLog("first posted");
        return context.Commit();
    };
    TheScript().answers["second extra new"] = [&](CAbstractFormDoc*) {
        context.StartTransaction();
        WriteLog("second posted");
        context.Rollback();
        return false;
    };
    TheScript().answers["family extra new"] = [&](CAbstractFormDoc*) {
        context.StartTransaction();
        WriteLog("left open");
        return true;
    };
    Fill(order, "N1", {{"CRATE", 1}});

    // The order was committed before these steps, so none of them can make the save fail.
    EXPECT_TRUE(order->SaveRecord());
    EXPECT_EQ(Count("TT_Order"), 1u);
    // The write left open is dropped as well, and it is reported as an assertion, while the plain
    // failure of the second client is not.
    EXPECT_THAT(LoggedRows(), ElementsAre("first posted"));
    EXPECT_THAT(AssertionMethods(), ElementsAre("CClientDoc::OnExtraTransaction"));
    EXPECT_EQ(order->GetFormMode(), CAbstractFormDoc::BROWSE);
}

// Steps in the save: one that fails loses its own writes while the order is stored, unless
// the order must never stand without it; then nothing of the order is stored.
TEST_F(DocumentSaveTest, AStepInTheSaveThatTheRecordNeedsFailsTheWholeSave) {
    const auto yes = [](CAbstractFormDoc*) { return true; };
    // Moves the second client's step into the save's own transaction. The step writes a row and
    // then fails, so only that row is lost and the failure is counted.
    TheScript().answers["second in save"] = yes;
    TheScript().answers["second extra new"] = [](CAbstractFormDoc*) {
        WriteLog("second posted");
        return false;
    };
    DOrder* order = Open("BackGround");
    Fill(order, "N1", {{"CRATE", 1}});
    EXPECT_TRUE(order->SaveRecord());
    EXPECT_EQ(order->GetFailedExtraSteps(), 1);
    EXPECT_EQ(Count("TT_Order"), 1u);

    // This further answer marks the step as one the order must have. The same failure now rolls
    // back N2 as well, and the count stays at 1 for the N1 stored before.
    TheScript().answers["second fails save"] = yes;
    DOrder* another = Open("BackGround");
    Fill(another, "N2", {{"CRATE", 2}});
    EXPECT_FALSE(another->SaveRecord());
    EXPECT_EQ(Count("TT_Order"), 1u);
    EXPECT_TRUE(LoggedRows().empty());
    EXPECT_EQ(another->GetFormMode(), CAbstractFormDoc::NEW) << "the user's edits stay";
}

// A client document of the order posts a second order through a document run without a
// window; that save is a savepoint of the caller's transaction.
TEST_F(DocumentSaveTest, ADocumentRunWithoutAWindowInsideASaveFollowsTheCallersOutcome) {
    for (const bool callerRefuses : {true, false}) {
        SCOPED_TRACE(callerRefuses ? "caller refuses" : "caller saves");
        // Both passes use one database, so each begins by emptying the order tables.
        company.GetConnection().ExecuteScript("DELETE FROM TT_Order; DELETE FROM TT_OrderLine");
        TheScript() = {};
        DOrder* order = Open();
        TheScript().answers["first ok transaction"] = [&](CAbstractFormDoc* asking) {
            // The posted order has the same client documents and asks this same handler. Without
            // the check it would post another order from inside its own save, and so on without
            // end.
            if (asking != order) return true;
            ADMObj* adm = manager.RunADMDocument(ADMOrderObj::admADMOrderObj, "BackGround",
                                                 "Calicore.Test.Documents.Order", order);
            auto* posted = dynamic_cast<ADMOrderObj*>(adm);
            if (!posted || !adm->ADMNewDocument()) return false;
            posted->GetHeader()->Number = "POSTED";
            dynamic_cast<TOrderLine*>(posted->GetLinesDBT()->AddRecord())->Item = "X";
            Log(adm->ADMSaveDocument() ? "posted saved" : "posted failed");
            // Logged after the inner save: level 1 means that the savepoint is finished and the
            // caller's transaction is still open.
            Log("level " + std::to_string(company.GetConnection().GetTransactionLevel()));
            manager.CloseADMDocument(adm);
            return true;
        };
        if (callerRefuses)
            TheScript().answers["second ok transaction"] = [&](CAbstractFormDoc* asking) {
                // Refuses the caller only; the posted order must save, or there would be nothing
                // to undo.
                return asking != order;
            };
        Fill(order, "N1", {{"CRATE", 1}});

        // When the caller refuses, its own extra steps do not run, so the "first extra new" looked
        // for below can only come from the posted order.
        EXPECT_EQ(order->SaveRecord(), !callerRefuses);
        EXPECT_THAT(TheScript().log, ::testing::Contains("posted saved"));
        EXPECT_THAT(TheScript().log, ::testing::Contains("level 1"))
            << "back in the caller's transaction";
        // The posted order's own extra steps ran inside the caller's transaction.
        EXPECT_THAT(TheScript().log, ::testing::Contains("first extra new"));
        const auto numbers = Rows("SELECT Number FROM TT_Order ORDER BY Number");
        // The inner save reported success in both passes, yet its order lasts only when the caller
        // commits: 0 rows after a refusal, 2 after a save.
        EXPECT_EQ(numbers.size(), callerRefuses ? 0u : 2u);
        EXPECT_EQ(manager.GetOpenDocuments().size(), 1u) << "the posted document is closed";
        manager.CloseDocument(order);
    }
}

// Code that opens each record afresh saves without reading back: the document is left with
// no record, what was stored is read as usual by the next opening, and the next save of
// that record replaces its rows.
TEST_F(DocumentSaveTest, ASaveWithoutReadBackLeavesNoRecordAndTheNextEditReadsWhatWasStored) {
    DOrder* order = Open("BackGround");
    order->SetReadBackAfterSave(false);
    Fill(order, "N1", {{"CRATE", 1}, {"BOX", 2}});
    ASSERT_TRUE(order->SaveRecord());
    EXPECT_EQ(order->GetFormMode(), CAbstractFormDoc::BROWSE);
    EXPECT_FALSE(order->HasRecord());
    EXPECT_EQ(order->GetLinesDBT()->GetSize(), 0);
    EXPECT_THAT(TheScript().log, ::testing::Contains("first extra new"));

    order->GetHeader()->Number = "N1";
    ASSERT_TRUE(order->BrowseRecord());
    ASSERT_TRUE(order->EditRecord());
    EXPECT_EQ(order->GetHeader()->Number.GetString(), "N1");
    ASSERT_EQ(order->GetLinesDBT()->GetSize(), 2);
    order->GetLinesDBT()->GetLine(1)->Qty = 5.0;
    ASSERT_TRUE(order->SaveRecord());
    EXPECT_FALSE(order->HasRecord());
    // Two rows rather than four show that the second save replaced the first one's lines; only the
    // changed quantity differs.
    EXPECT_THAT(Rows("SELECT OrderId, Item, Line, Qty FROM TT_OrderLine ORDER BY Line"),
                ElementsAre(Row(1, "CRATE", 1, 1.0), Row(1, "BOX", 2, 5.0)));

    // The rows of the next record start empty, however their records were made.
    ASSERT_TRUE(order->NewRecord());
    // Three is one more than the last order had, so the check covers rows in places used before
    // and one in a new place.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* line = dynamic_cast<TOrderLine*>(order->GetLinesDBT()->AddRecord());
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->Item.IsEmpty());
        EXPECT_DOUBLE_EQ(line->Qty, 0.0);
        EXPECT_FALSE(line->Qty.IsModified());
        EXPECT_EQ(line->GetRowId(), 0);
        EXPECT_TRUE(line->IsStorable());
    }
}

TEST_F(DocumentSaveTest, ADeletionRemovesEveryBlocksRowsUnlessAClientDocumentRefuses) {
    DOrder* order = Open("BackGround");
    Fill(order, "N1", {{"CRATE", 1}, {"BOX", 2}});
    order->GetNoteDBT()->GetNote()->Text = "note";
    ASSERT_TRUE(order->SaveRecord());

    // The write happens before the refusal, so it must disappear together with the deletion.
    TheScript().answers["second ok delete"] = [](CAbstractFormDoc*) {
        WriteLog("deleting");
        return false;
    };
    EXPECT_FALSE(order->DeleteRecord());
    EXPECT_EQ(Count("TT_Order") + Count("TT_OrderLine") + Count("TT_OrderNote"), 4u);
    EXPECT_THAT(LoggedRows(), IsEmpty());
    EXPECT_TRUE(order->HasRecord());

    TheScript() = {};
    TheScript().answers["first extra delete"] = [&](CAbstractFormDoc*) {
        // The deleted version is still there for the steps after the deletion.
        Log("deleted " + order->GetMaster()->GetOldRecord()->GetAt(1).obj->FormatData());
        return true;
    };
    EXPECT_TRUE(order->DeleteRecord());
    EXPECT_EQ(Count("TT_Order") + Count("TT_OrderLine") + Count("TT_OrderNote"), 0u);
    EXPECT_THAT(TheScript().log,
                ::testing::IsSupersetOf({"first ok delete", "deleted N1", "second extra delete"}));
    EXPECT_FALSE(order->HasRecord());
}

TEST_F(DocumentSaveTest, RowsKeepTheirStorableMarkOldVersionAndInMemoryEditsOnReload) {
    DOrder* order = Open("BackGround");
    Fill(order, "N1", {{"CRATE", 1}, {"BOX", 2}, {"TEMP", 3}});
    // A row marked as not storable stays out of the database although it has an item and a
    // quantity: three rows are added and two are stored.
    order->GetLinesDBT()->GetRow(2)->SetStorable(false);
    ASSERT_TRUE(order->SaveRecord());
    EXPECT_THAT(Rows("SELECT Item FROM TT_OrderLine ORDER BY Line"),
                ElementsAre(std::vector<DbValue>{"CRATE"}, std::vector<DbValue>{"BOX"}));

    ASSERT_TRUE(order->EditRecord());
    DBTOrderLines* lines = order->GetLinesDBT();
    lines->GetLine(0)->Qty = 7.0;
    // Reload(false) keeps the edited 7 beside the stored 1 in the old row, while Reload(true)
    // discards the edit and brings back 1.
    lines->Reload(false);
    EXPECT_DOUBLE_EQ(lines->GetLine(0)->Qty, 7.0) << "kept in memory";
    EXPECT_DOUBLE_EQ(dynamic_cast<TOrderLine*>(lines->GetOldRow(0))->Qty, 1.0)
        << "the stored version";
    lines->Reload(true);
    EXPECT_DOUBLE_EQ(lines->GetLine(0)->Qty, 1.0) << "read again";

    lines->GetLine(0)->Qty = 8.0;
    // Escape also has to undo an edit made after a reload, so the 8 gives way to the stored 1.
    order->Escape();
    EXPECT_EQ(order->GetFormMode(), CAbstractFormDoc::BROWSE);
    EXPECT_DOUBLE_EQ(order->GetLinesDBT()->GetLine(0)->Qty, 1.0) << "the edit is dropped";
}

}  // namespace
