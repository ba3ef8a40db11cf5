// The inventory-entries document: its ids and line numbers, its refusals, its automation
// interface inside a caller's transaction, and its window.
#include "InventoryFixture.h"
#include "erp/inventory/DInventoryEntries.h"
#include "erp/inventory/InventoryEntriesIds.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTabManager.h"
#include "tbges/CTBContext.h"
#include "tbges/CompanyInfo.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using InventoryEntriesDocumentTest = InventoryFixture;

// The caller fills the lines with the header's id before the save, so that id is kept.
TEST_F(InventoryEntriesDocumentTest, ANewEntryKeepsTheIdItWasPreparedWithUnlessAnotherTookIt) {
    AddReason("LOAD", 1, 0);
    erp::ADMTransactionsInventoryObj* first = Run();
    erp::ADMTransactionsInventoryObj* second = Run();
    // Both documents are prepared before either is saved, which is what makes them show the same
    // id.
    ASSERT_TRUE(first->ADMNewDocument());
    ASSERT_TRUE(second->ADMNewDocument());
    EXPECT_EQ(first->GetHeader()->EntryId, 1);
    EXPECT_EQ(second->GetHeader()->EntryId, 1) << "provisional";
    EXPECT_EQ(first->GetHeader()->PostingDate, AfxGetApplicationDate());
    for (erp::ADMTransactionsInventoryObj* adm : {first, second}) {
        Fill(adm, Of("LOAD", {{"CRATE", 1}}));
        erp::TInventoryEntriesDetail* line = adm->AddLine();
        EXPECT_EQ(line->Line, 2) << "numbered after the highest";
        line->Item = "KEG";
        line->Line = 7;  // a caller's own numbering stays
    }
    ASSERT_TRUE(first->ADMSaveDocument());
    // The first save has taken id 1, so this one has to move to 2.
    ASSERT_TRUE(second->ADMSaveDocument());
    EXPECT_EQ(first->GetHeader()->EntryId, 1);
    EXPECT_EQ(second->GetHeader()->EntryId, 2);
    EXPECT_THAT(
        company.GetConnection().Query(
            "SELECT EntryId, Line, Item FROM ERP_InventoryEntriesDetail ORDER BY 1, 2"),
        ElementsAre(std::vector<DbValue>{1LL, 1LL, "CRATE"}, std::vector<DbValue>{1LL, 7LL, "KEG"},
                    std::vector<DbValue>{2LL, 1LL, "CRATE"},
                    std::vector<DbValue>{2LL, 7LL, "KEG"}));
}

// What a caller that builds an entry line by line calls, as the window reacts to the user.
TEST_F(InventoryEntriesDocumentTest, TheReasonPresetsTheHeaderAndItemsAndQuantitiesCalculateLines) {
    // The reason names a different storage for the header and for each phase, so a preset copied
    // into the wrong field would show.
    erp::TInventoryReasons reason;
    reason.Reason = "RESO";
    reason.Storage = "MAIN";
    reason.StoragePhase1 = "CUST";
    reason.SpecificatorTypePhase1 = DataEnum(erp::enums::SpecificatorCustomer);
    reason.StoragePhase2 = "SEDE";
    Insert(reason);
    AddItem("KEG", 1);
    erp::ADMTransactionsInventoryObj* adm = Run();
    ASSERT_TRUE(adm->ADMNewDocument());
    // The code is put in the reason record alone; the call has to bring it to the header.
    adm->GetReasonRecord()->Reason = "RESO";
    EXPECT_TRUE(adm->DoReasonChanged(0));
    EXPECT_EQ(adm->GetHeader()->Reason.GetString(), "RESO");
    EXPECT_TRUE(adm->GetHeader()->Storage.IsEmpty()) << "no presets asked";
    // The argument 1 asks for the presets that the call with 0 left out.
    EXPECT_TRUE(adm->DoReasonChanged(1));
    EXPECT_EQ(adm->GetHeader()->Storage.GetString(), "MAIN");
    EXPECT_EQ(adm->GetHeader()->StoragePhase1.GetString(), "CUST");
    EXPECT_EQ(adm->GetHeader()->StoragePhase2.GetString(), "SEDE");

    // Asking for the next number reserves nothing: it is 1 with no lines and moves to 2 only once
    // a line is added.
    EXPECT_EQ(adm->GetNextLineNo(), 1);
    erp::TInventoryEntriesDetail* line = adm->AddLine();
    EXPECT_EQ(adm->GetNextLineNo(), 2);
    line->Item = "KEG";
    // The line was given only its item, so the unit of measure has to come from this call.
    EXPECT_TRUE(adm->DoItemChanged(nullptr, line));
    EXPECT_EQ(line->UoM.GetString(), "BOTTLE");
    line->Qty = 3;
    line->UnitValue = 2.5;
    EXPECT_TRUE(adm->DoQuantityChanged(line, 0));
    // 3 at 2.5 each makes 7.5; the amount is a floating-point value, hence the tolerance.
    EXPECT_NEAR(line->LineAmount, 7.5, 1e-9);
    // An item that does not exist is refused through the return value.
    line->Item = "NOWHERE";
    EXPECT_FALSE(adm->DoItemChanged(nullptr, line));
    // This time the unknown code goes straight into the header, and the call has to refuse it
    // there too.
    adm->GetHeader()->Reason = "NONE";
    EXPECT_FALSE(adm->DoReasonChanged(1));
}

// Each case spoils one thing in an entry and expects a message naming it. The tables are checked
// after every case, so a refusal that left a header, a line or a stock row behind would fail under
// that case's name.
TEST_F(InventoryEntriesDocumentTest, AnEntryThatCannotMoveItsStockIsRefusedAndStoresNothing) {
    AddReason("LOAD", 1, 0);
    // TRANSFER also moves phase 2, for which the case below gives no storage.
    AddReason("TRANSFER", 0, 1, 1, 0);
    struct Case {
        const char* name;
        Entry entry;
        const char* message;
    };
    const Case cases[] = {
        {"no reason", Of("", {{"CRATE", 1}}), "has no reason"},
        {"unknown reason", Of("NONE", {{"CRATE", 1}}), "NONE: not found"},
        {"no posting date",
         [] {
             // Starts from an entry that is otherwise complete and clears the date, so the date is
             // the only reason to refuse it.
             Entry undated = Of("LOAD", {{"CRATE", 1}});
             undated.date = DataDate();
             return undated;
         }(),
         "has no posting date"},
        {"a moving phase without storage", Of("TRANSFER", {{"CRATE", 1}}),
         "moves the quantities of phase 2"},
        {"a line without item", Of("LOAD", {{"CRATE", 1}, {"", 2}}), "line 2 has no item"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Save returns the new entry's id, and 0 when the document refused.
        EXPECT_EQ(Save(c.entry), 0);
        EXPECT_THAT(m_Messages, HasSubstr(c.message));
        // Counts cannot be negative, so a sum of 0 means that each of the three tables is empty.
        EXPECT_EQ(Count("ERP_InventoryEntries") + Count("ERP_InventoryEntriesDetail") +
                      Count("ERP_ItemsStorageQty"),
                  0);
    }

    erp::ADMTransactionsInventoryObj* adm = Run();
    ASSERT_TRUE(adm->ADMNewDocument());
    Fill(adm, Of("LOAD", {{"CRATE", 1}, {"KEG", 1}}));
    // Row indexes start at 0, so this is the KEG line; giving it number 1 makes it clash with the
    // CRATE line. The case is built by hand because it needs a change to a line after Fill.
    dynamic_cast<erp::TInventoryEntriesDetail*>(adm->GetLinesDBT()->GetRow(1))->Line = 1;
    EXPECT_FALSE(adm->ADMSaveDocument());
    EXPECT_THAT(adm->GetDocument()->GetMessages()->ToString(), HasSubstr("line 1 appears twice"));
    EXPECT_TRUE(StockIsEmpty());
}

// Posted without a window inside a caller's transaction, the entry and its stock follow the
// caller's outcome.
TEST_F(InventoryEntriesDocumentTest, AnEntrySavedInsideACallersTransactionIsUndoneByItsRollback) {
    // Added before the caller's transaction starts, so the rollback leaves the reason in place for
    // the second pass.
    AddReason("LOAD", 1, 0);
    // The rollback pass comes first and must leave nothing, so the commit pass can expect exactly
    // one entry and a balance of 4.
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "the caller commits" : "the caller rolls back");
        CAbstractFormDoc* caller = manager.RunDocument(kDocument, "BackGround");
        ASSERT_NE(caller, nullptr);
        ASSERT_TRUE(caller->GetTBContext()->StartTransaction());
        // Passing the caller makes the entry join its transaction instead of standing alone.
        const int id = Save(Of("LOAD", {{"CRATE", 4}}), caller);
        ASSERT_NE(id, 0) << m_Messages;
        // A level of 0 would mean the save had ended the caller's transaction, and 2 that it had
        // left one of its own open.
        EXPECT_EQ(company.GetConnection().GetTransactionLevel(), 1) << "the caller's, still open";
        // The new stock is already visible inside the transaction, before the outcome is known.
        EXPECT_EQ(Balance(3, "CRATE", "SEDE"), 4.0);
        // The assertion macros are built to work in an if/else without braces, so the else belongs
        // to this if.
        if (commit)
            ASSERT_TRUE(caller->GetTBContext()->Commit());
        else
            caller->GetTBContext()->Rollback();
        manager.CloseDocument(caller);
        EXPECT_EQ(Count("ERP_InventoryEntries"), commit ? 1 : 0);
        EXPECT_EQ(Balance(3, "CRATE", "SEDE"), commit ? 4.0 : 0.0);
        // The 10 fits one row for each period from 3, where the entry falls, to 12: 12 - 3 + 1.
        EXPECT_EQ(Count("ERP_ItemsStorageQty"), commit ? 10 : 0);
    }
}

// The reason record names the reason of the entry looked for: the posting of an empties kind
// never fetches an entry of another kind.
TEST_F(InventoryEntriesDocumentTest, AFetchWithAReasonFindsOnlyAnEntryOfThatReason) {
    AddReason("DELIVERY", 0, 1);
    AddReason("RETURN", 1, 0);
    const int id = Save(Of("DELIVERY", {{"CRATE", 2}}));
    ASSERT_NE(id, 0) << m_Messages;
    erp::ADMTransactionsInventoryObj* adm = Run();
    // The id is right and only the reason is wrong, so the reason alone must make the fetch fail.
    adm->GetHeader()->EntryId = id;
    adm->GetReasonRecord()->Reason = "RETURN";
    EXPECT_FALSE(adm->ADMFetchDocument());
    // Editing must not get round the check that the fetch applies, and the refusal leaves no
    // record loaded.
    EXPECT_FALSE(adm->ADMEditDocument());
    EXPECT_TRUE(adm->ADMIsAborted());
    EXPECT_FALSE(adm->GetDocument()->HasRecord());
    EXPECT_THAT(adm->GetDocument()->GetMessages()->ToString(),
                HasSubstr("has the reason DELIVERY, not RETURN"));

    // Lower case on purpose: the code still has to match DELIVERY. The same object is used again,
    // so the earlier refusal must not block a good fetch.
    adm->GetReasonRecord()->Reason = "delivery";
    ASSERT_TRUE(adm->ADMFetchDocument());
    EXPECT_EQ(adm->GetReasonRecord()->Phase1IssuedAction, DataEnum::MakeValue(96, 1))
        << "the record holds the entry's reason";
    // The accessor has to agree with the field it stands for.
    EXPECT_EQ(adm->GetReasonRecord()->GetAction(erp::TInventoryReasons::PHASE1_ISSUED),
              DataEnum::MakeValue(96, 1));
    // Deleting the entry must also take its stock back, not just its rows.
    ASSERT_TRUE(adm->ADMDeleteDocument());
    EXPECT_TRUE(StockIsEmpty());
}

// Works the way a user does, through toolbar buttons, controls and grid cells, so the bindings
// between window and document are tested too. The first save is refused for a missing storage;
// once that is filled in, the same document saves.
TEST_F(InventoryEntriesDocumentTest, AUserEntersAnEntryInItsWindow) {
    AddReason("LOAD", 1, 0);
    // Opened without the BackGround mode used for the caller above, because this test needs a view
    // and a frame.
    CAbstractFormDoc* document = manager.RunDocument("Document." + std::string(kDocument));
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->HasClientDocToAttach("DInventoryEntries"));
    CAbstractFormView* view = document->GetFirstView();
    ASSERT_NE(view, nullptr);
    // New has to be pressed first, as it prepares the entry whose id the window shows below.
    ASSERT_TRUE(document->GetMasterFrame()->GetToolBar()->Press(ID_EXTDOC_NEW));
    for (const UINT id : {erp::IDC_INVENTORY_REASON, erp::IDC_INVENTORY_CUSTSUPP,
                          erp::IDC_INVENTORY_DOCNO, erp::IDC_INVENTORY_NOTES})
        EXPECT_NE(view->FindControl(id), nullptr) << id;
    auto* entryId = dynamic_cast<CParsedCtrl*>(view->FindControl(erp::IDC_INVENTORY_ENTRY_ID));
    EXPECT_EQ(entryId->GetWindowText(), "1");
    EXPECT_FALSE(entryId->SetUserValue("5")) << "assigned, not typed";
    auto* reason = dynamic_cast<CParsedCtrl*>(view->FindControl(erp::IDC_INVENTORY_REASON));
    EXPECT_TRUE(reason->SetUserValue("load"));
    auto* tabs = dynamic_cast<CTabManager*>(view->FindControl(erp::IDC_INVENTORY_TABS));
    ASSERT_NE(tabs, nullptr);
    // Class names are C strings, so their text is compared rather than their pointers.
    EXPECT_STREQ(tabs->GetRuntimeClass()->m_lpszClassName, "CInventoryEntriesTabManager");
    auto* grid = dynamic_cast<CBodyEdit*>(view->FindControl(erp::IDC_INVENTORY_LINES));
    ASSERT_NE(grid, nullptr);
    EXPECT_STREQ(grid->GetRuntimeClass()->m_lpszClassName, "CInventoryEntriesBodyEditRows");
    const int row = grid->AddRow();
    // Item, reason and storage are typed in lower case, while the stock is looked up below as
    // CRATE and SEDE.
    EXPECT_TRUE(grid->SetCellValue(row, erp::IDC_INVENTORY_LINE_ITEM, "crate"));
    EXPECT_TRUE(grid->SetCellValue(row, erp::IDC_INVENTORY_LINE_QTY, "12"));
    // A save counts only when the button worked and the document went back to browsing; a refused
    // save fails this test.
    const auto save = [&] {
        return document->GetMasterFrame()->GetToolBar()->Press(ID_EXTDOC_SAVE) &&
               document->GetFormMode() == CAbstractFormDoc::BROWSE;
    };
    EXPECT_FALSE(save());
    EXPECT_THAT(document->GetMessages()->ToString(), HasSubstr("no storage"));
    // Cleared so that, if the next save fails, the text printed belongs to that save alone.
    document->GetMessages()->ClearMessages();
    EXPECT_TRUE(dynamic_cast<CParsedCtrl*>(view->FindControl(erp::IDC_INVENTORY_STORAGE_PHASE1))
                    ->SetUserValue("sede"));
    ASSERT_TRUE(save()) << document->GetMessages()->ToString();
    DataInt year;
    DataInt period;
    // A new entry is posted on the application date, so the year and period to look in are derived
    // from that date and the test does not depend on the day it runs.
    AfxGetCompanyInfo()->SetFiscalDataFromDate(AfxGetApplicationDate(), year, period);
    // The 12 typed in the grid appears in the second figure only; the other three stay 0.
    EXPECT_THAT(StockOf(period, "CRATE", "SEDE", "-", year), ElementsAre(0, 12, 0, 0));
}

}  // namespace
