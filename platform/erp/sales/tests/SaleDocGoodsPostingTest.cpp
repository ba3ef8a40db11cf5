// An issued sales document posts its goods in inventory entries of its reasons: written on
// issue, rewritten in place on edit, deleted with the document, the stock following.
#include "SalesFixture.h"
#include "erp/core/TStorages.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "erp/sales/TSalesOrder.h"
#include "erp/sales/UpdateMngSaleDoc.h"

namespace {

using namespace erp;
using Table = std::vector<std::vector<DbValue>>;

class SaleDocGoodsPostingTest : public SalesFixture {
protected:
    void SetUp() override {
        SalesFixture::SetUp();
        TStorages storage;
        storage.Storage = "SEDE";
        Insert(storage);
        // The order whose line 2 (of identity 5) the notes' first line fulfils.
        TSalesOrder order;
        order.SaleOrdId = 7;
        Insert(order);
        TSaleOrdDetails orderLine;
        orderLine.SaleOrdId = 7;
        orderLine.Line = 2;
        orderLine.SubId = 5;
        Insert(orderLine);
        for (const char* code : {"VEN", "RES"}) {
            TInventoryReasons reason;
            reason.Reason = code;
            reason.StoragePhase1 = "SEDE";
            // Sold goods leave the storage (issued), returned ones come back (received).
            if (std::string(code) == "VEN")
                reason.Phase1IssuedAction = DataEnum::MakeValue(96, 1);
            else
                reason.Phase1ReceivedAction = DataEnum::MakeValue(96, 1);
            Insert(reason);
        }
    }
    DSaleDoc* Note(const char* reason, const char* returnReason, bool issue = true) {
        DSaleDoc* note = OpenBackGround();
        Fill(note, "C1", DataDate(10, 3, 2026), {{"BEER", 4}, {"WINE", 2}});
        note->GetHeader()->InventoryReason = reason;
        note->GetHeader()->ReturnInventoryReason = returnReason;
        note->GetLinesDBT()->GetDetail(0)->SerialNo = "SN-1";
        // The first line fulfils line 2 of sale order 7.
        note->GetLinesDBT()->GetDetail(0)->SaleOrdId = 7;
        note->GetLinesDBT()->GetDetail(0)->SaleOrdLine = 2;
        if (!issue) note->GetUpdateManager()->SetUserChoice(kSaleDocIssueTag, false);
        EXPECT_TRUE(note->SaveRecord()) << note->GetMessages()->ToString();
        return note;
    }
    Table Entries() {
        return Rows(
            "SELECT e.EntryId, e.Reason, e.CustSupp, e.PostingDate, d.Item, d.Qty, d.SaleDocId, "
            "d.SaleDocLine, d.IdNumber, d.SaleOrdId, d.SaleOrdLine, d.SaleOrdSubId FROM "
            "ERP_InventoryEntries e "
            "JOIN ERP_InventoryEntriesDetail d ON d.EntryId = e.EntryId ORDER BY 1, d.Line");
    }
    Table Header() { return Rows("SELECT Issued, InvEntryId, ReturnInvEntryId FROM ERP_SaleDoc"); }
    Table Stock() {
        return Rows(
            "SELECT Item, SUM(DeliveredQty), SUM(ReturnedQty) FROM ERP_ItemsStorageQty "
            "GROUP BY Item ORDER BY Item");
    }
};

TEST_F(SaleDocGoodsPostingTest, AnIssuedNoteKeepsItsEntriesInStepWithItsLines) {
    DSaleDoc* note = Note("VEN", "RES");
    const long long id = note->GetHeader()->SaleDocId;
    EXPECT_EQ(Header(), (Table{{1LL, 1LL, 2LL}}));
    EXPECT_EQ(
        Entries(),
        (Table{
            {1LL, "VEN", "C1", "2026-03-10 00:00:00", "BEER", 4.0, id, 1LL, "SN-1", 7LL, 2LL, 5LL},
            {1LL, "VEN", "C1", "2026-03-10 00:00:00", "WINE", 2.0, id, 2LL, "", 0LL, 0LL, 0LL},
            {2LL, "RES", "C1", "2026-03-10 00:00:00", "BEER", 4.0, id, 1LL, "SN-1", 7LL, 2LL, 5LL},
            {2LL, "RES", "C1", "2026-03-10 00:00:00", "WINE", 2.0, id, 2LL, "", 0LL, 0LL, 0LL}}));
    const Table posted = Stock();

    // Another quantity and no return reason: the sale's entry changes in place, the other goes.
    ASSERT_TRUE(note->ADMEditDocument());
    note->GetLinesDBT()->GetDetail(0)->Qty = 6;
    note->GetHeader()->ReturnInventoryReason.Clear();
    ASSERT_TRUE(note->SaveRecord()) << note->GetMessages()->ToString();
    EXPECT_EQ(Header(), (Table{{1LL, 1LL, 0LL}}));
    EXPECT_EQ(Rows("SELECT EntryId, Item, Qty FROM ERP_InventoryEntriesDetail ORDER BY Line"),
              (Table{{1LL, "BEER", 6.0}, {1LL, "WINE", 2.0}}));
    EXPECT_NE(Stock(), posted);

    ASSERT_TRUE(note->DeleteRecord()) << note->GetMessages()->ToString();
    EXPECT_EQ(Count("ERP_InventoryEntries") + Count("ERP_InventoryEntriesDetail"), 0);
    for (const auto& row : Stock()) {
        EXPECT_EQ(row[1], DbValue(0.0)) << std::get<std::string>(row[0]);
        EXPECT_EQ(row[2], DbValue(0.0)) << std::get<std::string>(row[0]);
    }
}

// A note of a reason no row holds is refused at its commit, as every save naming a code that
// does not exist.
TEST_F(SaleDocGoodsPostingTest, ANoteNotIssuedPostsNothingAndOneOfAnUnknownReasonIsRefused) {
    Note("VEN", "", false);
    DSaleDoc* unknown = OpenBackGround();
    Fill(unknown, "C1", DataDate(10, 3, 2026), {{"BEER", 4}});
    unknown->GetHeader()->InventoryReason = "NONE";
    EXPECT_FALSE(unknown->SaveRecord());
    EXPECT_THAT(unknown->GetMessages()->ToString(), ::testing::HasSubstr("inventory reason NONE"));
    EXPECT_EQ(Rows("SELECT Issued, InvEntryId FROM ERP_SaleDoc ORDER BY SaleDocId"),
              (Table{{0LL, 0LL}}));
    EXPECT_EQ(Count("ERP_InventoryEntries"), 0);
}

// The entry refuses the note's goods: the note is not saved and nothing stays.
TEST_F(SaleDocGoodsPostingTest, AnEntryThatCannotBeSavedRefusesTheNote) {
    Rows(
        "UPDATE ERP_InventoryReasons SET StoragePhase1 = '', Phase2IssuedAction = ? "
        "WHERE Reason = 'VEN'",
        {static_cast<long long>(DataEnum::MakeValue(96, 1))});
    DSaleDoc* note = OpenBackGround();
    Fill(note, "C1", DataDate(10, 3, 2026), {{"BEER", 4}});
    note->GetHeader()->InventoryReason = "VEN";
    EXPECT_FALSE(note->SaveRecord());
    EXPECT_THAT(note->GetMessages()->ToString(),
                ::testing::HasSubstr("The goods of the document cannot be posted"));
    EXPECT_EQ(Count("ERP_SaleDoc") + Count("ERP_InventoryEntries"), 0);
}

// The lines are written ahead of the posting: a refused edit leaves the stored lines as they
// were, and the next save stores each line once, with its new values.
TEST_F(SaleDocGoodsPostingTest, ARefusedEditKeepsTheStoredLinesAndTheNextSaveStoresThemOnce) {
    DSaleDoc* note = Note("VEN", "");
    const auto lines = [this] {
        return Rows("SELECT Line, Item, Qty FROM ERP_SaleDocDetail ORDER BY Line");
    };
    const Table stored{{1LL, "BEER", 4.0}, {2LL, "WINE", 2.0}};
    ASSERT_EQ(lines(), stored);
    const auto breakReason = [this](long long action) {
        Rows("UPDATE ERP_InventoryReasons SET Phase2IssuedAction = ? WHERE Reason = 'VEN'",
             {action});
    };
    Rows("UPDATE ERP_InventoryReasons SET StoragePhase1 = '' WHERE Reason = 'VEN'");
    breakReason(static_cast<long long>(DataEnum::MakeValue(96, 1)));
    ASSERT_TRUE(note->ADMEditDocument());
    note->GetLinesDBT()->GetDetail(0)->Qty = 6;
    EXPECT_FALSE(note->SaveRecord());
    EXPECT_EQ(lines(), stored);

    Rows("UPDATE ERP_InventoryReasons SET StoragePhase1 = 'SEDE' WHERE Reason = 'VEN'");
    breakReason(0);
    ASSERT_TRUE(note->SaveRecord()) << note->GetMessages()->ToString();
    EXPECT_EQ(lines(), (Table{{1LL, "BEER", 6.0}, {2LL, "WINE", 2.0}}));
    EXPECT_EQ(Rows("SELECT Item, Qty FROM ERP_InventoryEntriesDetail ORDER BY Line"),
              (Table{{"BEER", 6.0}, {"WINE", 2.0}}));
}

}  // namespace
