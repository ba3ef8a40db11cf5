// The empties postings after a sales document's save: which kinds are posted, updated and
// deleted, the "Movimenti Vuoti" operation, and the customer's stock around the save.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "SalesGridFixture.h"
#include "erp/core/HostEnums.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "qvserver/salesaddons/DuePostings.h"
#include "qvserver/salesaddons/UpdateMngVuoti.h"
#include "tbges/CUpdateManager.h"
#include "tbges/CUpdateMngObject.h"
#include "testing/FailWritesTo.h"

namespace {

using ::testing::HasSubstr;

// The host document's own follow-up operation.
class HostOperation : public CUpdateMngObject {
public:
    // The tag is the name by which a test ticks or unticks this operation through SetUserChoice.
    std::string GetDocumentTag() const override { return "Host"; }
};

// NewDocument sets `document`, Save stores and records its key in `id`, and Posted reads the grid
// header by that key, so they are called in that order. Entries, EntryQty, Stock and Count look at
// the whole company instead of one document, so a test that stores several documents has to allow
// for the earlier ones or clear their entries.
class PostingsTest : public SalesGridFixture {
protected:
    // The one-way cases sell BEER by the unit OW, which is tied here to the container ONEWAY.
    void SetUp() override {
        SalesGridFixture::SetUp();
        AddOneWayContainer("ONEWAY", 0);
        AddUnit("BEER", "OW", "ONEWAY");
        PostEmpties();
    }
    // A new document that moves goods (it has an inventory reason) unless told otherwise.
    erp::DSaleDoc* NewDocument(const std::string& ns, const std::vector<Line>& lines,
                               bool movesGoods = true) {
        document = OpenBackGround(ns);
        // EXPECT_NE records the failure but does not leave the function, so the return below is
        // what keeps Fill and GetHeader off a null pointer.
        EXPECT_NE(document, nullptr);
        if (!document) return nullptr;
        Fill(document, lines);
        if (movesGoods) document->GetHeader()->InventoryReason = "VEN";
        return document;
    }
    // A refused save leaves `id` as it was, so Posted() would then answer for the document saved
    // before, or for key 0 if there was none.
    bool Save() {
        const bool saved = document->ADMSaveDocument();
        if (saved)
            id =
                static_cast<long long>(static_cast<std::int32_t>(document->GetHeader()->SaleDocId));
        return saved;
    }
    // The kinds posted, as the stored grid header holds them: "D", "R", "O".
    std::string Posted() {
        const auto rows = Query(
            "SELECT Delivery_Id, Return_Id, OneWay_Id FROM QV_SaleEmptyMov "
            "WHERE Document_Id = " +
            std::to_string(id));
        std::string kinds;
        // A missing grid header and a header whose three ids are all 0 both give "", so an empty
        // answer does not tell which of the two is stored.
        if (rows.empty()) return kinds;
        const char* names[] = {"D", "R", "O"};
        // The names follow the order of the SELECT's columns, and the two must change together.
        // Ids of 12, 0 and 15, for example, give "DO".
        for (int i = 0; i < 3; ++i)
            if (std::get<long long>(rows[0][i]) != 0) kinds += names[i];
        return kinds;
    }
    // The empties' entries stored, by reason: "CONS RESI" (the goods' entry, VEN, left out).
    std::string Entries() {
        // One word is added for each entry, without merging equal reasons: a second delivery entry
        // shows as "CONS CONS", so comparing with "CONS" also proves that nothing was posted
        // twice. The ORDER BY makes the text independent of the order of posting.
        std::string reasons;
        for (const auto& r :
             Query("SELECT Reason FROM ERP_InventoryEntries WHERE Reason <> 'VEN' ORDER BY Reason"))
            reasons += (reasons.empty() ? "" : " ") + std::get<std::string>(r[0]);
        return reasons;
    }
    // Adds up the lines of all entries with this reason, whatever their item or document. At least
    // one such line must exist, because SUM over no rows is NULL in SQL and not 0.
    double EntryQty(const char* reason) {
        const auto rows = Query(
            "SELECT SUM(d.Qty) FROM ERP_InventoryEntriesDetail d JOIN ERP_InventoryEntries e ON "
            "e.EntryId = d.EntryId WHERE e.Reason = '" +
            std::string(reason) + "'");
        return std::get<double>(rows[0][0]);
    }
    // The fixed order lets two snapshots be compared with ==. A row that was merely created, even
    // with zero quantities, makes them differ.
    std::vector<std::vector<DbValue>> Stock() {
        return Query(
            "SELECT Item, Specificator, DeliveredQty, ReturnedQty FROM ERP_ItemsStorageQty "
            "WHERE FiscalPeriod = 3 ORDER BY Item, Specificator");
    }
    // The delivery reason NOPE moves a second phase it names no storage for: the entries that
    // deliver the empties under it are refused.
    void DeliveryReasonNoEntryCanUse() {
        erp::TInventoryReasons reason;
        reason.Reason = "NOPE";
        reason.Phase1ReceivedAction = erp::enums::InventoryActionIncrease;
        reason.Phase2ReceivedAction = erp::enums::InventoryActionIncrease;
        Insert(reason);
        // The parameter changed is the delivery reason alone, so a return on the same document
        // keeps a reason that works. That lets a test see whether a good posting is held back
        // together with the refused one.
        SetParameter("DeliveryReason", std::string("NOPE"));
    }
    Grid* GetGrid() const { return GridOf(document); }
    long long Count(const std::string& table) {
        return std::get<long long>(Query("SELECT COUNT(*) FROM " + table)[0][0]);
    }

    // The stored company holds together: every document has its lines, every grid its document,
    // every note its delivery posting or the mark that it owes it, and the customer's crates are
    // what the postings moved plus the provisional moves still written down.
    void ExpectConsistent(const char* when) {
        // The checks below are EXPECTs, so one broken rule does not hide the others, and the trace
        // tells at which moment they were run.
        SCOPED_TRACE(when);
        // COALESCE turns the NULL of a SUM over no rows into 0, and the cast to REAL makes counts
        // and sums alike come back as the double that std::get asks for. Count() below reads a
        // bare COUNT as an integer.
        const auto number = [&](const std::string& sql) {
            return std::get<double>(Query("SELECT CAST(COALESCE((" + sql + "), 0) AS REAL)")[0][0]);
        };
        EXPECT_EQ(number("SELECT COUNT(*) FROM ERP_SaleDoc d WHERE NOT EXISTS (SELECT 1 FROM "
                         "ERP_SaleDocDetail l WHERE l.SaleDocId = d.SaleDocId)"),
                  0);
        for (const char* grid : {"QV_SaleEmptyMov", "QV_SaleEmptyMovDetail"})
            EXPECT_EQ(number(std::string("SELECT COUNT(*) FROM ") + grid +
                             " g WHERE NOT EXISTS (SELECT 1 FROM ERP_SaleDoc d WHERE d.SaleDocId = "
                             "g.Document_Id)"),
                      0)
                << grid;
        // The mark is the row with Line = 0. The query does not look at the kind of document, so
        // this rule suits tests whose stored documents all deliver empties; one that posts no
        // delivery by design would be counted as broken.
        EXPECT_EQ(
            number("SELECT COUNT(*) FROM ERP_SaleDoc d WHERE NOT EXISTS (SELECT 1 FROM "
                   "QV_SaleEmptyMov m WHERE m.Document_Id = d.SaleDocId AND m.Delivery_Id <> 0) "
                   "AND NOT EXISTS (SELECT 1 FROM QV_SaleEmptyDue u WHERE u.Document_Id = "
                   "d.SaleDocId AND u.Line = 0)"),
            0)
            << "a note neither posted nor owing its posting";
        // Five crates of a note may stand as 5 in a CONS entry with no move due, or as 0 in
        // entries and 5 in the due rows: both agree with a stock of 5. Counted in both places they
        // would make 10, in neither 0. The entries are not filtered by item, so CRATE must be the
        // one container delivered under CONS.
        EXPECT_DOUBLE_EQ(
            number(
                "SELECT SUM(DeliveredQty) FROM ERP_ItemsStorageQty WHERE Specificator = 'C1' AND "
                "Item = 'CRATE'"),
            number(
                "SELECT SUM(d.Qty) FROM ERP_InventoryEntriesDetail d JOIN ERP_InventoryEntries e "
                "ON e.EntryId = d.EntryId WHERE e.Reason = 'CONS'") +
                number("SELECT SUM(DeliveredQty) FROM QV_SaleEmptyDue WHERE Item = 'CRATE'"));
    }

    // Set by NewDocument and not deleted here. Tests that close all documents open another before
    // using it again.
    erp::DSaleDoc* document = nullptr;
    // Outlives the open document, so Posted() still works after everything has been closed.
    long long id = 0;
};

TEST_F(PostingsTest, EachKindIsPostedWhenTheDocumentHasIt) {
    const struct {
        const char* name;
        const char* ns;
        std::vector<Line> lines;
        bool movesGoods;
        bool oneWayContext;
        const char* posted;
        const char* entries;
    } cases[] = {
        {"delivery", kDeliveryNotes, {{"BEER", "CT", 5}}, true, true, "D", "CONS"},
        {"delivery and return",
         kDeliveryNotes,
         {{"BEER", "CT", 5}, {"RESO", "CT", 2}},
         true,
         true,
         "DR",
         "CONS RESI"},
        {"one-way only", kDeliveryNotes, {{"BEER", "OW", 3}}, true, true, "O", "PERD"},
        {"one-way without its context", kDeliveryNotes, {{"BEER", "OW", 3}}, true, false, "", ""},
        {"delivery and one-way",
         kDeliveryNotes,
         {{"BEER", "CT", 5}, {"BEER", "OW", 3}},
         true,
         true,
         "DO",
         "CONS PERD"},
        {"return from customer", kReturns, {{"BEER", "CT", 4}}, true, true, "R", "RESI"},
        {"credit note", kCreditNotes, {{"BEER", "CT", 4}}, true, true, "R", "RESI"},
        {"a document that moves no goods",
         kDeliveryNotes,
         {{"BEER", "CT", 5}},
         false,
         true,
         "",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in each turn, on or off, so that the case without the context does not change the
        // ones after it.
        SetParameter("ContextOneWay", c.oneWayContext ? "1" : "0");
        NewDocument(c.ns, c.lines, c.movesGoods);
        ASSERT_TRUE(Save()) << document->GetMessages()->ToString();
        EXPECT_FALSE(document->GetMessages()->ErrorFound()) << document->GetMessages()->ToString();
        EXPECT_EQ(Posted(), c.posted);
        EXPECT_EQ(Entries(), c.entries);
        manager().CloseAllDocuments();
        // Entries() reads the whole company: without this clearing the second case would find
        // "CONS CONS RESI" instead of "CONS RESI". The grid headers can stay, since Posted()
        // selects by document.
        for (const char* table : {"ERP_InventoryEntriesDetail", "ERP_InventoryEntries"})
            company.GetConnection().Execute(std::string("DELETE FROM ") + table);
    }
}

TEST_F(PostingsTest, AnEditUpdatesTheKindsLeftAndDeletesTheOthers) {
    NewDocument(kDeliveryNotes, {{"BEER", "CT", 5}, {"RESO", "CT", 2}});
    ASSERT_TRUE(Save());
    ASSERT_EQ(Posted(), "DR");
    // Kept to prove further down that the edit updates the same entry instead of deleting it and
    // posting a new one.
    const auto deliveryId = Query("SELECT Delivery_Id FROM QV_SaleEmptyMov")[0][0];
    ASSERT_TRUE(document->ADMEditDocument());
    // Rows count from 0: this removes the RESO line, the document's one return, and leaves BEER at
    // row 0.
    document->GetLinesDBT()->DeleteRecord(1);
    document->GetLinesDBT()->GetDetail(0)->Qty = 7;
    ASSERT_TRUE(Save()) << document->GetMessages()->ToString();
    EXPECT_EQ(Posted(), "D");
    EXPECT_EQ(Entries(), "CONS");
    EXPECT_EQ(Query("SELECT Delivery_Id FROM QV_SaleEmptyMov")[0][0], deliveryId);
    // 7 means that the new quantity replaced the old one; an edit that added to it would give 12.
    EXPECT_DOUBLE_EQ(EntryQty("CONS"), 7);
}

TEST_F(PostingsTest, UntickingTheOperationPostsNothingAndDropsWhatWasPosted) {
    NewDocument(kDeliveryNotes, {{"BEER", "CT", 5}});
    document->GetUpdateManager()->SetUserChoice(hubsaleshooks::kTagVuoti, false);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Posted(), "");
    EXPECT_EQ(document->GetUpdateManager()->GetCaption(hubsaleshooks::kTagVuoti),
              "Movimenti Vuoti");
    // No choice is set for this save, which shows that the unticking before it does not carry over
    // to the next edit. It also creates the posting that the third save must remove.
    ASSERT_TRUE(document->ADMEditDocument());
    ASSERT_TRUE(Save());
    EXPECT_EQ(Posted(), "D") << "ticked again by default";
    ASSERT_TRUE(document->ADMEditDocument());
    document->GetUpdateManager()->SetUserChoice(hubsaleshooks::kTagVuoti, false);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Posted(), "");
    EXPECT_EQ(Entries(), "");
}

TEST_F(PostingsTest, TheHostsOwnOperationUntickedUnticksTheEmpties) {
    NewDocument(kDeliveryNotes, {{"BEER", "CT", 5}});
    CUpdateManager* updates = document->GetUpdateManager();
    // Attached first, so that the tag "Host" is known when its choice is set on the next line.
    updates->AttachDocumentObject(new HostOperation);
    updates->SetUserChoice("Host", false);
    ASSERT_TRUE(Save());
    // The test never unticks the empties themselves, so their being off can come from the host's
    // operation alone.
    EXPECT_FALSE(updates->IsEnabled(hubsaleshooks::kTagVuoti));
    EXPECT_EQ(Posted(), "");
}

TEST_F(PostingsTest, ADeletionWithoutAWindowDeletesTheEntriesWhenTheParametersSaySo) {
    for (const bool deleteEmpties : {false, true}) {
        SCOPED_TRACE(deleteEmpties ? "deleted" : "kept");
        SetParameter("IsDeleteVuoti", deleteEmpties ? "1" : "0");
        NewDocument(kDeliveryNotes, {{"BEER", "CT", 5}});
        ASSERT_TRUE(Save());
        ASSERT_EQ(Entries(), "CONS");
        ASSERT_TRUE(document->ADMDeleteDocument()) << document->GetMessages()->ToString();
        EXPECT_EQ(Entries(), deleteEmpties ? "" : "CONS");
        manager().CloseAllDocuments();
        // The turn that keeps its entry would otherwise leave a CONS behind, and the second turn
        // would read "CONS CONS" after its save.
        for (const char* table : {"ERP_InventoryEntriesDetail", "ERP_InventoryEntries"})
            company.GetConnection().Execute(std::string("DELETE FROM ") + table);
    }
}

TEST_F(PostingsTest, AFailedPostingIsSaidAndLeavesTheStockAsItWas) {
    DeliverCrates(10);
    DeliveryReasonNoEntryCanUse();
    NewDocument(kDeliveryNotes, {{"BEER", "CT", 5}, {"RESO", "CT", 2}});
    const auto before = Stock();
    // The result is not asserted: the checks below look at the message and at what was stored.
    Save();
    EXPECT_THAT(document->GetMessages()->ToString(),
                HasSubstr("Il movimento dei vuoti non è stato registrato correttamente"));
    // One document comes from DeliverCrates, the other is this one.
    EXPECT_EQ(Count("ERP_SaleDoc"), 2) << "the document stays saved";
    // All or nothing: the return that could be posted is not either; the entry is the first
    // note's.
    EXPECT_EQ(Entries(), "CONS");
    EXPECT_EQ(Posted(), "");
    EXPECT_EQ(Stock(), before);
    EXPECT_FALSE(GetGrid()->IsAggiornamentoVuotiTmp());
}

TEST_F(PostingsTest, AFailedSaveLeavesTheStockAsItWasAndTheNextOneMovesItOnce) {
    DeliverCrates(10);
    const auto before = Stock();
    NewDocument(kDeliveryNotes, {{"BEER", "CT", 5}, {"BEER", "KG", 1}});
    FailWritesTo refuse(company.GetConnection(), "ERP_SaleDoc", {"INSERT"});
    EXPECT_FALSE(Save());
    EXPECT_EQ(Stock(), before) << "not even the keg's row is made";
    // The same open document is saved again, so the refusal has to be lifted first.
    refuse.Stop();
    // Clears the first attempt's messages, so that those printed if the retry fails are its own.
    document->GetMessages()->ClearMessages(false);
    ASSERT_TRUE(Save()) << document->GetMessages()->ToString();
    EXPECT_EQ(Posted(), "D");
    // The save's provisional move is taken back and the entry moves the customer's own rows
    // once: 10 + 5 crates, one keg.
    using Row = std::vector<DbValue>;
    // Had the refused save left its move behind, or the provisional move stayed beside the entry,
    // there would be more than 15 crates or more than one keg.
    EXPECT_EQ(Stock(), (std::vector<Row>{Row{std::string("CRATE"), std::string("C1"), 15.0, 0.0},
                                         Row{std::string("KEG"), std::string("C1"), 1.0, 0.0}}));
}

TEST_F(PostingsTest, TheCustomersStockMovesOnceByTheDocumentsLastQuantities) {
    DeliverCrates(10);
    NewDocument(kDeliveryNotes, {{"BEER", "CT", 5}});
    ASSERT_TRUE(Save());
    ASSERT_TRUE(document->ADMEditDocument());
    document->GetLinesDBT()->GetDetail(0)->Qty = 8;
    ASSERT_TRUE(Save());
    const auto rows = Query(
        "SELECT DeliveredQty FROM ERP_ItemsStorageQty WHERE Specificator = 'C1' AND Item = "
        "'CRATE'");
    // An edit that added its 8 to the 5 already moved would give 23.
    EXPECT_DOUBLE_EQ(std::get<double>(rows[0][0]), 10 + 8) << "the first note's and this one's";
    EXPECT_DOUBLE_EQ(EntryQty("CONS"), 10 + 8);
}

TEST_F(PostingsTest, AFailureAtAnyWriteOfTheSaveLeavesAllOrTheDocumentOwingWhatTheNextRunPosts) {
    struct Fault {
        const char* name;
        std::function<void()> set;
        std::function<void()> clear;
    };
    // Holds the refusals from a fault's `set` to its `clear`, since destroying them lifts them. It
    // is declared before the lambdas because they capture it by reference.
    std::vector<std::unique_ptr<FailWritesTo>> refused;
    // The operations are copied: an initializer_list kept by the fault would outlive the
    // array it names.
    const auto refuse = [&](const char* table, std::initializer_list<const char*> operations) {
        // `table` is captured by value because it is a parameter of the outer lambda, which has
        // returned by the time the fault is set.
        return [&, table, kept = std::vector<const char*>(operations)] {
            for (const char* operation : kept)
                refused.push_back(std::make_unique<FailWritesTo>(
                    company.GetConnection(), table, std::initializer_list<const char*>{operation}));
        };
    };
    // The counter lives inside the installed function and starts from 0 each time the fault is
    // set. With nth = 2 the first commit passes, the second fails and later ones pass again.
    const auto failCommit = [&](int nth) {
        return [&, nth] {
            company.GetConnection().SetCommitFault(
                [nth, count = 0]() mutable { return ++count == nth; });
        };
    };
    // Undoes both sorts of fault, so each row of the table can share it whichever sort it sets.
    const auto clearAll = [&] {
        refused.clear();
        company.GetConnection().SetCommitFault(nullptr);
    };
    const Fault faults[] = {
        {"header", refuse("ERP_SaleDoc", {"INSERT"}), clearAll},
        {"lines", refuse("ERP_SaleDocDetail", {"INSERT"}), clearAll},
        {"numbering", refuse("ERP_SalesNumbering", {"INSERT", "UPDATE"}), clearAll},
        {"grid header", refuse("QV_SaleEmptyMov", {"INSERT"}), clearAll},
        {"grid header's posted ids", refuse("QV_SaleEmptyMov", {"UPDATE"}), clearAll},
        {"grid rows", refuse("QV_SaleEmptyMovDetail", {"INSERT"}), clearAll},
        {"customer's stock", refuse("ERP_ItemsStorageQty", {"INSERT", "UPDATE"}), clearAll},
        {"the mark", refuse("QV_SaleEmptyDue", {"INSERT"}), clearAll},
        {"the mark's removal", refuse("QV_SaleEmptyDue", {"DELETE"}), clearAll},
        {"entry", refuse("ERP_InventoryEntries", {"INSERT"}), clearAll},
        {"entry lines", refuse("ERP_InventoryEntriesDetail", {"INSERT"}), clearAll},
        {"the save's commit", failCommit(1), clearAll},
        {"the postings' commit", failCommit(2), clearAll},
    };
    long long notes = 0;
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        NewDocument(kDeliveryNotes, {{"BEER", "CT", 5}});
        const long long before = Count("ERP_SaleDoc");
        // Set after the document is opened and the notes counted, so that the fault strikes the
        // save and not the preparation.
        fault.set();
        const bool saved = Save();
        // Lifted before anything is checked, so the run that completes the postings works without
        // a fault.
        fault.clear();
        manager().CloseAllDocuments();
        notes = Count("ERP_SaleDoc");
        ExpectConsistent("after the fault");
        // A save that reports success must have stored its note even if the posting failed
        // afterwards. Notes pile up from fault to fault, hence the comparison with the count taken
        // in this turn.
        EXPECT_EQ(Count("ERP_SaleDoc"), before + (saved ? 1 : 0)) << "refused: nothing stored";

        // The next run completes what is due.
        EXPECT_EQ(hubsaleshooks::DuePostings::CompleteAll().left, std::vector<std::string>());
        manager().CloseAllDocuments();
        ExpectConsistent("after the next run");
        EXPECT_EQ(Count("QV_SaleEmptyDue"), 0);
        // Fewer entries than notes would mean a posting lost, more would mean one made twice.
        EXPECT_EQ(EmptiesEntries(), notes) << "one delivery posting for each note";
    }
    // If each save had been refused, the checks above would compare zeros and pass without proving
    // anything.
    EXPECT_GE(notes, 2) << "some saves went through";
}

TEST_F(PostingsTest, APostingThatStillFailsIsReportedAndStaysDue) {
    DeliveryReasonNoEntryCanUse();
    NewDocument(kDeliveryNotes, {{"BEER", "CT", 5}});
    // The failed posting does not refuse the save, so `id` is set here, and the message checked
    // below must contain it.
    Save();
    manager().CloseAllDocuments();
    const auto left = hubsaleshooks::DuePostings::CompleteAll().left;
    // An ASSERT, because left[0] is read next and must exist.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_THAT(left[0], HasSubstr("(SaleDocId=" + std::to_string(id) + ") are still due"));
    EXPECT_EQ(Count("QV_SaleEmptyDue"), 1) << "the mark, without moves: the stock is corrected";
    ExpectConsistent("failed again");

    // The reason the note keeps is corrected to move the first phase alone: the next run posts.
    company.GetConnection().Execute(
        "UPDATE ERP_InventoryReasons SET Phase2ReceivedAction = ? WHERE Reason = 'NOPE'",
        {static_cast<long long>(erp::enums::InventoryActionNone)});
    EXPECT_EQ(hubsaleshooks::DuePostings::CompleteAll().left, std::vector<std::string>());
    EXPECT_EQ(Posted(), "D");
    EXPECT_EQ(Count("QV_SaleEmptyDue"), 0);
}

TEST_F(PostingsTest, ADeletedDocumentOwingItsPostingsGivesTheStockBack) {
    // Deleted with its empties the deletion settles what it owed; deleted without them (a
    // batch that keeps the empties) the next run does.
    for (const bool deleteEmpties : {true, false}) {
        SCOPED_TRACE(deleteEmpties ? "with its empties" : "without its empties");
        SetParameter("IsDeleteVuoti", deleteEmpties ? "1" : "0");
        DeliverCrates(10);
        // Taken anew in each turn, because the ten crates delivered in the first are still in the
        // stock during the second.
        const auto before = Stock();
        NewDocument(kDeliveryNotes, {{"BEER", "CT", 5}});
        {
            // The postings' transaction cannot clear the mark: it goes back whole.
            FailWritesTo refuse(company.GetConnection(), "QV_SaleEmptyDue", {"DELETE"});
            // The refusal ends with this block. It must be gone before the deletion, which in the
            // first turn has to remove the due rows itself.
            Save();
        }
        // More than one row means the mark plus at least one move. Without them the deletion would
        // have nothing to give back and the test would prove nothing.
        ASSERT_GT(Count("QV_SaleEmptyDue"), 1) << "the mark and the provisional moves";
        ASSERT_NE(Stock(), before);
        ASSERT_TRUE(document->ADMDeleteDocument()) << document->GetMessages()->ToString();
        manager().CloseAllDocuments();
        EXPECT_EQ(hubsaleshooks::DuePostings::CompleteAll().left, std::vector<std::string>());
        EXPECT_EQ(Count("QV_SaleEmptyDue"), 0);
        // The 5 crates must be taken back exactly once: forgotten, they would leave the stock 5
        // too high; taken back by both the deletion and the run, 5 too low.
        EXPECT_EQ(Stock(), before);
    }
}

}  // namespace
