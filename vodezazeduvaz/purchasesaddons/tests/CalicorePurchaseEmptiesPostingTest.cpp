// The containers of a bill of lading entered with "calicore doc" posted as an inventory entry
// of the supplier, checked on the stored rows.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "PurchaseScenario.h"

namespace {

class CalicorePurchaseEmptiesPostingTest : public PurchaseScenario {
protected:
    static constexpr const char* kBillWithReason = R"({
        "header": {"ERP_PurchaseDoc_Supplier": "S1", "ERP_PurchaseDoc_Reason": "ACQ"},
        "grid": "41119",
        "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})";

    // The delivered containers move by the reason CARV. The bill's own reason ACQ moves no
    // goods: its goods post no entry, only its containers do.
    // `parameters`: further fields of the purchase parameters.
    void DeliveriesPosted(const std::string& parameters = "") const {
        ASSERT_NO_FATAL_FAILURE(Reasons({"CARV", "ACQ"}));
        ASSERT_NO_FATAL_FAILURE(MasterData("2.5", R"(, "QV_PurchaseDefault_ContextDelivery": true,
            "QV_PurchaseDefault_DeliveryReason": "CARV")" +
                                                      parameters));
        ASSERT_NO_FATAL_FAILURE(Rebuilt());
    }
};

TEST_F(CalicorePurchaseEmptiesPostingTest, ABillWithContainersStoresTheirInventoryEntry) {
    ASSERT_NO_FATAL_FAILURE(DeliveriesPosted());
    const ProgramRun run = Doc(kBillOfLading, kBillWithReason);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Reason, CustSupp, Notes FROM ERP_InventoryEntries WHERE Reason <> "
                    "'ACQ'"),
              (Rows{{"CARV", "S1", "Movimento vuoti"}}));
    EXPECT_EQ(Query("SELECT d.Item, d.Qty, d.PurchaseDocId, d.PurchaseDocLine, d.PurchaseDocType, "
                    "d.SaleDocId FROM ERP_InventoryEntriesDetail d WHERE d.Item = 'CRATE'"),
              (Rows{{"CRATE", 5.0, 1LL, 1LL, 9830400LL, 0LL}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM QV_PurchaseEmptyMov g JOIN ERP_InventoryEntries e "
                    "ON e.EntryId = g.Delivery_Id"),
              (Rows{{1LL}}));
}

TEST_F(CalicorePurchaseEmptiesPostingTest, ABillThatMovesNoStockPostsNoEntry) {
    ASSERT_NO_FATAL_FAILURE(DeliveriesPosted());
    const ProgramRun run = Doc(kBillOfLading, R"({
        "header": {"ERP_PurchaseDoc_Supplier": "S1"},
        "grid": "41119",
        "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count("ERP_PurchaseDoc"), 1);
    EXPECT_EQ(Count("ERP_InventoryEntries"), 0);
}

TEST_F(CalicorePurchaseEmptiesPostingTest, APostingThatFailsExitsThreeWithTheBillStored) {
    ASSERT_NO_FATAL_FAILURE(DeliveriesPosted());
    Query(
        "CREATE TRIGGER refuse_entry BEFORE INSERT ON ERP_InventoryEntriesDetail WHEN NEW.Item "
        "= 'CRATE' BEGIN SELECT RAISE(ABORT, 'disk gone'); END");
    const ProgramRun run = Doc(kBillOfLading, kBillWithReason);
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr(
                                "Il movimento dei vuoti non è stato registrato correttamente"));
    EXPECT_EQ(Count("ERP_PurchaseDoc"), 1);
    EXPECT_EQ(Count("QV_PurchaseEmptyMov"), 1);
    EXPECT_EQ(ContainerEntries(), 0);
    EXPECT_EQ(Query("SELECT Delivery_Id FROM QV_PurchaseEmptyMov"), (Rows{{0LL}}));
}

}  // namespace

namespace {

// Editing the bill (a second line of 7 cases) replaces its entry with one of the grid as it is
// now, 12 crates; deleting the bill deletes it.
TEST_F(CalicorePurchaseEmptiesPostingTest, TheEntryFollowsTheBillsEditAndGoesWithIt) {
    ASSERT_NO_FATAL_FAILURE(DeliveriesPosted());
    ASSERT_EQ(Doc(kBillOfLading, kBillWithReason).exitCode, 0);
    const ProgramRun edit = Edit(kBillOfLading, 1, R"({
        "grid": "41119", "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 7, "UnitValue": 10}]})");
    ASSERT_EQ(edit.exitCode, 0) << edit.output;
    EXPECT_EQ(Query("SELECT d.Item, d.Qty FROM ERP_InventoryEntriesDetail d WHERE d.Item = "
                    "'CRATE'"),
              (Rows{{"CRATE", 12.0}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM QV_PurchaseEmptyMov g JOIN ERP_InventoryEntries e "
                    "ON e.EntryId = g.Delivery_Id"),
              (Rows{{1LL}}));
    const ProgramRun removal = Calicore(std::string("doc ") + kBillOfLading + " --db " + Db() +
                                        " --key PurchaseDocId=1 --delete");
    ASSERT_EQ(removal.exitCode, 0) << removal.output;
    EXPECT_EQ(Count("ERP_PurchaseDoc"), 0);
    EXPECT_EQ(Count("ERP_InventoryEntries"), 0);
    EXPECT_EQ(Count("ERP_InventoryEntriesDetail"), 0);
}

// The entry is dated as the bill's goods are posted, not by the bill's own date, and takes the
// bill's currency, protocol number and job; the salesperson and area only under a reason whose
// kind leaves them out of the sales statistics.
TEST_F(CalicorePurchaseEmptiesPostingTest, TheEntryTakesTheBillsPostingDateAndItsOwnFields) {
    ASSERT_NO_FATAL_FAILURE(DeliveriesPosted());
    for (const auto& [ns, json] :
         {std::pair{"ERP.SalesPeople.Documents.SalesPeople",
                    R"({"header": {"ERP_SalesPeople_Salesperson": "SP1"}})"},
          std::pair{"ERP.Sales.Documents.SaleAreas",
                    R"({"header": {"ERP_SaleAreas_Area": "NORD"}})"}}) {
        const ProgramRun run = Doc(ns, json);
        ASSERT_EQ(run.exitCode, 0) << ns << run.output;
    }
    const auto bill = [this](const char* number) {
        return Doc(kBillOfLading, std::string(R"({
            "header": {"ERP_PurchaseDoc_Supplier": "S1", "ERP_PurchaseDoc_Reason": "ACQ",
                "ERP_PurchaseDoc_DocNo": ")") +
                                      number + R"(",
                "ERP_PurchaseDoc_DocumentDate": "2026-03-10",
                "ERP_PurchaseDoc_PostingDate": "2026-03-12", "ERP_PurchaseDoc_Currency": "USD",
                "ERP_PurchaseDoc_FixingDate": "2026-03-09", "ERP_PurchaseDoc_FixingIsManual": true,
                "ERP_PurchaseDoc_Fixing": 1.08, "ERP_PurchaseDoc_LogNo": "P-)" +
                                      number + R"(",
                "ERP_PurchaseDoc_Job": "J1", "ERP_PurchaseDoc_Salesperson": "SP1",
                "ERP_PurchaseDoc_Area": "NORD"},
            "grid": "41119",
            "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})");
    };
    const ProgramRun first = bill("B1");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::filesystem::path file = folder / "kind.json";
    std::ofstream(file) << R"({"header": {"ERP_InventoryReasons_Kind": 8519683}})";
    const ProgramRun kind = Calicore("doc ERP.Inventory.Documents.InventoryReasons --db " + Db() +
                                     " --key Reason=CARV --json '" + file.string() + "'");
    ASSERT_EQ(kind.exitCode, 0) << kind.output;
    const ProgramRun second = bill("B2");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(Query("SELECT PostingDate, DocumentDate, DocNo, ExtRefNo, Currency, FixingDate, "
                    "FixingIsManual, Fixing, Job, Salesperson, Area FROM ERP_InventoryEntries "
                    "WHERE Reason <> 'ACQ' ORDER BY EntryId"),
              (Rows{{"2026-03-12 00:00:00", "2026-03-10 00:00:00", "B1", "P-B1", "USD",
                     "2026-03-09 00:00:00", 1LL, 1.08, "J1", "SP1", "NORD"},
                    {"2026-03-12 00:00:00", "2026-03-10 00:00:00", "B2", "P-B2", "USD",
                     "2026-03-09 00:00:00", 1LL, 1.08, "J1", "", ""}}));
    EXPECT_EQ(Query("SELECT DeliveryDate FROM QV_PurchaseEmptyMov"),
              (Rows{{"2026-03-12 00:00:00"}, {"2026-03-12 00:00:00"}}));
}

// An entry that cannot be deleted stays linked: the grid header keeps its id and date, so a
// later run still finds the entry it must replace.
TEST_F(CalicorePurchaseEmptiesPostingTest, AnEntryThatCannotBeDeletedKeepsItsLink) {
    ASSERT_NO_FATAL_FAILURE(DeliveriesPosted());
    ASSERT_EQ(Doc(kBillOfLading, kBillWithReason).exitCode, 0);
    const Rows link = Query("SELECT Delivery_Id, DeliveryDate FROM QV_PurchaseEmptyMov");
    ASSERT_EQ(Query("SELECT g.Delivery_Id FROM QV_PurchaseEmptyMov g JOIN ERP_InventoryEntries e "
                    "ON e.EntryId = g.Delivery_Id"),
              (Rows{{link[0][0]}}));
    Query(
        "CREATE TRIGGER refuse_removal BEFORE DELETE ON ERP_InventoryEntries "
        "BEGIN SELECT RAISE(ABORT, 'entry locked'); END");
    const ProgramRun edit = Edit(kBillOfLading, 1, R"({
        "grid": "41119", "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 7, "UnitValue": 10}]})");
    EXPECT_EQ(edit.exitCode, 3) << edit.output;
    EXPECT_EQ(Query("SELECT Delivery_Id, DeliveryDate FROM QV_PurchaseEmptyMov"), link);
    EXPECT_EQ(Query("SELECT d.Item, d.Qty FROM ERP_InventoryEntriesDetail d WHERE d.Item = "
                    "'CRATE'"),
              (Rows{{"CRATE", 5.0}}));
}

}  // namespace

namespace {

// A reason that only says the received containers increase the stock (no storage, the customer
// specificator type it starts with) moves the supplier's own row in the empties storage.
TEST_F(CalicorePurchaseEmptiesPostingTest, TheContainersMoveTheSuppliersRowInTheEmptiesStorage) {
    // The bill's own reason ACQ moves no goods.
    for (const std::string reason :
         {R"("CARV", "ERP_InventoryReasons_Phase1ReceivedAction": "6291457")", R"("ACQ")"}) {
        const ProgramRun run =
            Doc("ERP.Inventory.Documents.InventoryReasons",
                R"({"header": {"ERP_InventoryReasons_Reason": )" + reason + "}}");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    ASSERT_NO_FATAL_FAILURE(MasterData("2.5", R"(, "QV_PurchaseDefault_ContextDelivery": true,
        "QV_PurchaseDefault_DeliveryReason": "CARV", "QV_PurchaseDefault_EmptyStorage": "VUOTI")"));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    const ProgramRun run = Doc(kBillOfLading, kBillWithReason);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Storage, SpecificatorType, Specificator, DeliveredQty FROM "
                    "ERP_ItemsStorageQty WHERE Item = 'CRATE' AND DeliveredQty <> 0"),
              (Rows{{"VUOTI", 6750209LL, "S1", 5.0}}));
}

// The containers are valued the way the parameters choose: by default at the market list value,
// or at their deposit value.
TEST_F(CalicorePurchaseEmptiesPostingTest, TheLinesAreValuedTheWayTheParametersChoose) {
    const struct {
        const char* parameters;
        const char* unitValue;
    } cases[] = {
        {"", "MarketListValue"},
        {R"(, "QV_PurchaseDefault_DepositDelivery": true)", "DepositValue"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameters);
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(DeliveriesPosted(c.parameters));
        ASSERT_EQ(Doc(kBillOfLading, kBillWithReason).exitCode, 0);
        EXPECT_EQ(Query("SELECT d.UnitValue, d.LineAmount FROM ERP_InventoryEntriesDetail d "
                        "WHERE d.Item = 'CRATE'"),
                  Query(std::string("SELECT g.") + c.unitValue + ", g." + c.unitValue +
                        " * g.TotalDeliveredQty FROM QV_PurchaseEmptyMovDetail g"));
    }
}

}  // namespace

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A program killed anywhere in a save or a deletion, or postings that fail, leave the
// document with its postings or with their mark; the next run completes them.
class CalicorePurchaseDuePostingsTest : public CalicorePurchaseEmptiesPostingTest {
protected:
    // The exit status of a program killed by SIGKILL.
    static constexpr int kKilled = 128 + 9;
    // Killed at the first `operation` on `table` (none: at the `kill` point itself).
    struct KillPoint {
        const char* kill;
        std::string table;
        std::string operation;
        // The rows it kills at; none: every row.
        std::string when = "";
        std::string Name() const { return std::string(kill) + " " + operation + " " + table; }
    };
    ProgramRun Killed(const KillPoint& point, const std::string& arguments) const {
        if (!point.table.empty())
            Query("CREATE TRIGGER kill_point BEFORE " + point.operation + " ON " + point.table +
                  (point.when.empty() ? "" : " WHEN " + point.when) +
                  " BEGIN SELECT calicore_test_kill(); END");
        setenv("CALICORE_TEST_KILL", point.kill, 1);
        const ProgramRun run = Calicore(arguments);
        unsetenv("CALICORE_TEST_KILL");
        if (!point.table.empty()) Query("DROP TRIGGER kill_point");
        return run;
    }
    std::string SaveBill() const {
        const std::filesystem::path file = folder / "bill.json";
        std::ofstream(file) << kBillWithReason;
        return std::string("doc ") + kBillOfLading + " --db " + Db() + " --json '" + file.string() +
               "'";
    }
    // Every stored bill's containers in exactly one linked entry, nothing left due.
    void ExpectCompleted(const char* when) const {
        SCOPED_TRACE(when);
        EXPECT_EQ(Count("QV_PurchaseEmptyDue"), 0);
        EXPECT_EQ(Query("SELECT COUNT(*) FROM ERP_PurchaseDoc d WHERE NOT EXISTS (SELECT 1 FROM "
                        "QV_PurchaseEmptyMov g JOIN ERP_InventoryEntries e ON e.EntryId = "
                        "g.Delivery_Id WHERE g.Document_Id = d.PurchaseDocId)"),
                  (Rows{{0LL}}))
            << "a bill without its entry";
        EXPECT_EQ(Query("SELECT COUNT(*) FROM ERP_InventoryEntries e WHERE e.Reason <> 'ACQ' AND "
                        "NOT EXISTS (SELECT 1 FROM QV_PurchaseEmptyMov g WHERE g.Delivery_Id = "
                        "e.EntryId)"),
                  (Rows{{0LL}}))
            << "an entry no bill links";
    }
};

TEST_F(CalicorePurchaseDuePostingsTest,
       AProgramKilledAnywhereInASaveLeavesWhatTheNextRunCompletes) {
    ASSERT_NO_FATAL_FAILURE(DeliveriesPosted());
    const KillPoint points[] = {
        {"write", "ERP_PurchaseDoc", "INSERT"},
        {"write", "QV_PurchaseEmptyMov", "INSERT"},
        {"write", "QV_PurchaseEmptyDue", "INSERT"},
        {"write", "ERP_InventoryEntries", "INSERT", "NEW.Reason = 'CARV'"},
        {"write", "QV_PurchaseEmptyMov", "UPDATE"},
        {"write", "QV_PurchaseEmptyDue", "DELETE"},
        {"commit:1", "", ""},
        {"commit:2", "", ""},
    };
    for (const auto& point : points) {
        SCOPED_TRACE(point.Name());
        const ProgramRun killed = Killed(point, SaveBill());
        EXPECT_EQ(killed.exitCode, kKilled) << killed.output;
        const ProgramRun next = Calicore("init --db " + Db());
        EXPECT_EQ(next.exitCode, 0) << next.output;
        EXPECT_THAT(next.output, Not(HasSubstr("still due")));
        ExpectCompleted("after the next run");
    }
    EXPECT_GE(Count("ERP_PurchaseDoc"), 2) << "some saves went through";
}

// A bill that moves no stock makes no stock row of the supplier's containers, whose row would
// hold nothing: saved whole, or killed before a commit and completed by the next run.
TEST_F(CalicorePurchaseDuePostingsTest, ABillThatMovesNoStockLeavesNoStockRowHoldingNothing) {
    ASSERT_NO_FATAL_FAILURE(DeliveriesPosted(R"(, "QV_PurchaseDefault_EmptyStorage": "VUOTI")"));
    const std::filesystem::path file = folder / "unposted.json";
    std::ofstream(file) << R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"}, "grid": "41119",
        "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})";
    const std::string save =
        std::string("doc ") + kBillOfLading + " --db " + Db() + " --json '" + file.string() + "'";
    for (const char* kill : {"none", "commit:1", "commit:2"}) {
        SCOPED_TRACE(kill);
        Killed({kill, "", ""}, save);
        const ProgramRun next = Calicore("init --db " + Db());
        EXPECT_EQ(next.exitCode, 0) << next.output;
        EXPECT_EQ(Query("SELECT COUNT(*) FROM ERP_ItemsStorageQty WHERE InventoryQty = 0 AND "
                        "DeliveredQty = 0 AND ReturnedQty = 0 AND AdjustmentQty = 0 AND "
                        "OpeningQty = 0"),
                  (Rows{{0LL}}));
    }
    EXPECT_GE(Count("ERP_PurchaseDoc"), 2) << "some saves went through";
}

// Killed once the bill is gone, the next run deletes the entry the deletion still owed.
TEST_F(CalicorePurchaseDuePostingsTest, AProgramKilledInADeletionLeavesNoEntryBehind) {
    ASSERT_NO_FATAL_FAILURE(DeliveriesPosted());
    const std::string removal =
        std::string("doc ") + kBillOfLading + " --db " + Db() + " --key PurchaseDocId=";
    const KillPoint points[] = {
        {"write", "QV_PurchaseEmptyDue", "INSERT"},
        {"write", "ERP_PurchaseDoc", "DELETE"},
        {"write", "ERP_InventoryEntries", "DELETE", "OLD.Reason = 'CARV'"},
        {"write", "QV_PurchaseEmptyDue", "DELETE"},
        {"commit:2", "", ""},
    };
    for (const auto& point : points) {
        SCOPED_TRACE(point.Name());
        ASSERT_EQ(Calicore(SaveBill()).exitCode, 0);
        const long long id =
            std::get<long long>(Query("SELECT MAX(PurchaseDocId) FROM ERP_PurchaseDoc")[0][0]);
        const ProgramRun killed = Killed(point, removal + std::to_string(id) + " --delete");
        EXPECT_EQ(killed.exitCode, kKilled) << killed.output;
        const ProgramRun next = Calicore("init --db " + Db());
        EXPECT_EQ(next.exitCode, 0) << next.output;
        ExpectCompleted("after the next run");
    }
}

// An edit that leaves the bill without containers deletes its entry; killed first, the next run
// does.
TEST_F(CalicorePurchaseDuePostingsTest, AnEditThatDropsTheContainersLeavesNoEntryBehind) {
    ASSERT_NO_FATAL_FAILURE(DeliveriesPosted());
    ASSERT_EQ(Calicore(SaveBill()).exitCode, 0);
    ASSERT_EQ(ContainerEntries(), 1);
    const std::filesystem::path file = folder / "no-goods.json";
    std::ofstream(file) << R"({"grid": "41119", "lines": [{"row": 1, "delete": true}]})";
    const ProgramRun killed =
        Killed({"commit:2", "", ""}, std::string("doc ") + kBillOfLading + " --db " + Db() +
                                         " --key PurchaseDocId=1 --json '" + file.string() + "'");
    EXPECT_EQ(killed.exitCode, kKilled) << killed.output;
    EXPECT_EQ(Count("QV_PurchaseEmptyMovDetail"), 0);
    EXPECT_EQ(Count("QV_PurchaseEmptyDue"), 1);
    const ProgramRun next = Calicore("init --db " + Db());
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(ContainerEntries(), 0);
    EXPECT_EQ(Query("SELECT Delivery_Id FROM QV_PurchaseEmptyMov"), (Rows{{0LL}}));
    EXPECT_EQ(Count("QV_PurchaseEmptyDue"), 0);
}

// A save that cannot write down what it owes is refused whole.
TEST_F(CalicorePurchaseDuePostingsTest, ASaveThatCannotMarkItsPostingsStoresNothing) {
    ASSERT_NO_FATAL_FAILURE(DeliveriesPosted());
    Query(
        "CREATE TRIGGER refuse BEFORE INSERT ON QV_PurchaseEmptyDue "
        "BEGIN SELECT RAISE(ABORT, 'disk gone'); END");
    const ProgramRun run = Calicore(SaveBill());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("disk gone"));
    for (const char* table : {"ERP_PurchaseDoc", "QV_PurchaseEmptyMov", "ERP_InventoryEntries"})
        EXPECT_EQ(Count(table), 0) << table;
}

// The postings' transaction cannot clear the mark: it goes back whole, the save reports it, and
// a later run posts once the fault is gone; a posting that still fails stays due and says so.
TEST_F(CalicorePurchaseDuePostingsTest, FailedPostingsStayDueUntilARunCompletesThem) {
    ASSERT_NO_FATAL_FAILURE(DeliveriesPosted());
    Query(
        "CREATE TRIGGER refuse BEFORE DELETE ON QV_PurchaseEmptyDue "
        "BEGIN SELECT RAISE(ABORT, 'disk gone'); END");
    const ProgramRun run = Calicore(SaveBill());
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_EQ(Count("ERP_PurchaseDoc"), 1);
    EXPECT_EQ(ContainerEntries(), 0);
    EXPECT_EQ(Count("QV_PurchaseEmptyDue"), 1);

    const ProgramRun again = Calicore("init --db " + Db());
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_THAT(again.output, HasSubstr("empties postings of purchase-side document 1"));
    EXPECT_EQ(ContainerEntries(), 0);
    EXPECT_EQ(Count("QV_PurchaseEmptyDue"), 1);

    Query("DROP TRIGGER refuse");
    const ProgramRun next = Calicore("init --db " + Db());
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_THAT(next.output, Not(HasSubstr("still due")));
    ExpectCompleted("once the fault is gone");
}

// A bill deleted while its entry refused to go leaves that entry owed under its id. A new bill
// that takes the id (the next free one) keeps the debt: its own postings delete the entry, or,
// still refused (`refusedAgain`), the next run does before it saves the new bill again.
class CalicoreReusedIdTest : public CalicorePurchaseDuePostingsTest {
protected:
    void NewBillUnderTheDeletedOnesId(bool refusedAgain) const {
        ASSERT_NO_FATAL_FAILURE(DeliveriesPosted());
        ASSERT_EQ(Calicore(SaveBill()).exitCode, 0);
        const Rows oldEntry =
            Query("SELECT EntryId FROM ERP_InventoryEntries WHERE Reason = 'CARV'");
        Query(
            "CREATE TRIGGER refuse_removal BEFORE DELETE ON ERP_InventoryEntries WHEN OLD.Reason "
            "= 'CARV' BEGIN SELECT RAISE(ABORT, 'entry locked'); END");
        const ProgramRun removal = Calicore(std::string("doc ") + kBillOfLading + " --db " + Db() +
                                            " --key PurchaseDocId=1 --delete");
        EXPECT_EQ(removal.exitCode, 3) << removal.output;
        ASSERT_EQ(Query("SELECT Delivery_Id FROM QV_PurchaseEmptyDue"), oldEntry);
        if (!refusedAgain) Query("DROP TRIGGER refuse_removal");

        const ProgramRun next = Calicore(SaveBill());
        EXPECT_EQ(next.exitCode, refusedAgain ? 3 : 0) << next.output;
        EXPECT_EQ(Query("SELECT PurchaseDocId FROM ERP_PurchaseDoc"), (Rows{{1LL}}));
        if (refusedAgain) {
            EXPECT_EQ(Query("SELECT Delivery_Id FROM QV_PurchaseEmptyDue"), oldEntry);
            Query("DROP TRIGGER refuse_removal");
            const ProgramRun start = Calicore("init --db " + Db());
            EXPECT_EQ(start.exitCode, 0) << start.output;
            EXPECT_THAT(start.output, Not(HasSubstr("still due")));
        }
        ExpectCompleted("once the old entry could go");
        EXPECT_EQ(ContainerEntries(), 1);
    }
};

TEST_F(CalicoreReusedIdTest, TheNewBillsPostingsDeleteTheOldEntry) {
    NewBillUnderTheDeletedOnesId(false);
}

TEST_F(CalicoreReusedIdTest, StillRefusedTheNextRunDeletesItBeforeSavingTheNewBill) {
    NewBillUnderTheDeletedOnesId(true);
}

// An entry already deleted by hand counts as deleted: the bill's deletion goes through and
// owes nothing.
TEST_F(CalicorePurchaseDuePostingsTest, AnEntryDeletedByHandDoesNotHoldUpTheBillsDeletion) {
    ASSERT_NO_FATAL_FAILURE(DeliveriesPosted());
    ASSERT_EQ(Calicore(SaveBill()).exitCode, 0);
    const long long entry =
        std::get<long long>(Query("SELECT EntryId FROM ERP_InventoryEntries WHERE Reason = "
                                  "'CARV'")[0][0]);
    const ProgramRun byHand = Calicore("doc ERP.Inventory.Documents.InventoryEntries --db " + Db() +
                                       " --key EntryId=" + std::to_string(entry) + " --delete");
    ASSERT_EQ(byHand.exitCode, 0) << byHand.output;
    ASSERT_EQ(ContainerEntries(), 0);
    const ProgramRun removal = Calicore(std::string("doc ") + kBillOfLading + " --db " + Db() +
                                        " --key PurchaseDocId=1 --delete");
    EXPECT_EQ(removal.exitCode, 0) << removal.output;
    EXPECT_EQ(Count("ERP_PurchaseDoc"), 0);
    EXPECT_EQ(Count("QV_PurchaseEmptyDue"), 0);
}

}  // namespace

namespace {

// A company whose entries were posted while a purchase document was named in the sales columns
// (its type telling it apart) gets them moved to the purchase columns at its next start; the
// sales lines stay where they are.
TEST_F(CalicorePurchaseEmptiesPostingTest, OlderEntriesNameTheirPurchaseDocumentApart) {
    ASSERT_NO_FATAL_FAILURE(DeliveriesPosted());
    ASSERT_EQ(Doc(kBillOfLading, kBillWithReason).exitCode, 0);
    // The containers' entry; the goods' entry under ACQ is left as it is.
    Query(
        "UPDATE ERP_InventoryEntriesDetail SET SaleDocId = PurchaseDocId, SaleDocLine = "
        "PurchaseDocLine, SaleDocType = PurchaseDocType, PurchaseDocId = 0, PurchaseDocLine = 0, "
        "PurchaseDocType = 0 WHERE Item = 'CRATE'");
    Query(
        "INSERT INTO ERP_InventoryEntriesDetail (EntryId, Line, Item, SaleDocId, SaleDocLine, "
        "SaleDocType) SELECT EntryId, 2, 'CRATE', 4, 3, 3407881 FROM ERP_InventoryEntries WHERE "
        "Reason = 'CARV'");
    Query(
        "UPDATE TB_DBMark SET Revision = 6 WHERE Application = 'ERP' AND AddOnModule = "
        "'Inventory'");
    const ProgramRun run = Calicore("init --db " + Db());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Line, SaleDocId, SaleDocLine, SaleDocType, PurchaseDocId, "
                    "PurchaseDocLine, PurchaseDocType FROM ERP_InventoryEntriesDetail WHERE Item = "
                    "'CRATE' ORDER BY Line"),
              (Rows{{1LL, 0LL, 0LL, 0LL, 1LL, 1LL, 9830400LL},
                    {2LL, 4LL, 3LL, 3407881LL, 0LL, 0LL, 0LL}}));
}

}  // namespace
