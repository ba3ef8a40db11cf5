// The main road of the empties, end to end, as a user drives it: each scenario on a fresh
// company seeded by "calicore demo --seed", every step a run of the calicore program, every
// check on the stored data. A refused step leaves the database exactly as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "HostDocuments.h"
#include "ProgramRun.h"
#include "TempFolder.h"
#include "TestLibraries.h"
#include "tboledb/SqlConnection.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using OrderedJson = nlohmann::ordered_json;
using Words = std::vector<std::string>;
using namespace host_documents;

// Each test has its own folder and a newly seeded company that holds no sales document yet, so the
// tests may count rows from zero and expect the first note to have SaleDocId 1. Steps go through
// Calicore() or the helpers built on it, and results are read straight from the database with
// Query(), Count() and Balance().
class HostRoadTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no scenario runs on a
    // company that was not seeded.
    void SetUp() override {
        const ProgramRun seed = Calicore({"demo", "--seed"});
        ASSERT_EQ(seed.exitCode, 0) << seed.err;
    }

    // calicore with `args`, on the company, dated 10 March 2026; `json`, when given, as its
    // --json file.
    ProgramRun Calicore(Words args, const OrderedJson& json = nullptr, int stdoutFd = -1) const {
        // The date is fixed because Balance() reads the fiscal year 2026 and period 3. With the
        // day's own date the movements would land in another period and the balances would read 0.
        args.insert(args.end(), {"--db", Db(), "--date", "2026-03-10"});
        // A null json and an empty object differ: null sends no --json option, while
        // Json::object() writes a file holding {} and sends it.
        if (!json.is_null()) {
            const auto file = m_Folder.Path() / "step.json";
            std::ofstream(file) << json.dump();
            args.insert(args.end(), {"--json", file.string()});
        }
        return ProgramRun::Of(TestLibraries::LibDir() / ".." / "bin" / "calicore", args,
                              m_Folder.Path(), stdoutFd);
    }
    // A sales document of BAR01 with `packs` cases of beer, each in a crate CASSA12.
    static OrderedJson Sale(double packs, const char* reason = "VEN") {
        OrderedJson header = {{"ERP_SaleDoc_CustSupp", "BAR01"}};
        // An empty reason leaves the field out altogether, which is not the same as typing an
        // empty code.
        if (*reason) header["ERP_SaleDoc_InventoryReason"] = reason;
        // The innermost pair of braces is the line and the one around it the array, so callers
        // reach the line as ["lines"][0] to add or replace a column.
        return {{"header", header}, {"lines", {{{"Item", "BIRRA66"}, {"Packs", packs}}}}};
    }
    // Enters a new document; its id.
    long long Enter(const std::string& ns, const OrderedJson& json) const {
        const ProgramRun run = Calicore({"doc", ns}, json);
        // EXPECT and not ASSERT, because GoogleTest's fatal checks can be used only in functions
        // that return void. The test goes on with the id 0.
        EXPECT_EQ(run.exitCode, 0) << ns << ": " << run.err;
        if (run.exitCode != 0) return 0;
        // The id is read from the record that the program prints, so this helper suits sales
        // documents alone: other kinds have no SaleDocId.
        return OrderedJson::parse(run.out)["record"]["SaleDocId"].get<long long>();
    }
    void SetParameters(const OrderedJson& header) const {
        // Changes the parameters row that the seed created. A failure here leaves this helper but
        // not the test that called it.
        const ProgramRun run =
            Calicore({"doc", kParameters, "--key", "Default_Id=1"}, {{"header", header}});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    // BAR01's balance of CASSA12 at the storage in March 2026.
    double Balance(const std::string& storage = "VUOTI") const {
        // What was there at the start, plus deliveries, minus returns: 5 crates delivered and 2
        // returned give 0 + 5 - 2 = 3. The result may go below zero when more comes back than was
        // delivered.
        const auto rows = Query(
            "SELECT InventoryQty + DeliveredQty - ReturnedQty FROM ERP_ItemsStorageQty WHERE "
            "FiscalYear = 2026 AND FiscalPeriod = 3 AND Item = 'CASSA12' AND Specificator = "
            "'BAR01' AND Storage = '" +
            storage + "'");
        // No row means that nothing has moved at that storage in the period, which counts as 0.
        return rows.empty() ? 0.0 : std::get<double>(rows[0][0]);
    }
    // Also used for statements that return no rows, such as creating and dropping the triggers of
    // the failure tests. Each call has its own connection, so the program finds none of them open.
    std::vector<std::vector<DbValue>> Query(const std::string& sql) const {
        SqlConnection company;
        company.Open(Db(), false);
        return company.Query(sql);
    }
    // Returns the first value of the first row, whatever the query selects: a few tests read a
    // single integer column with it and not a count. The query must give at least one row.
    long long Count(const std::string& sql) const { return std::get<long long>(Query(sql)[0][0]); }
    // Every row of every table, in a stable order.
    std::string Dump() const {
        // Makes two states of the database comparable as text. Tables go by name and rows by
        // rowid, so equal contents give equal dumps. It covers the rows of the tables only, not
        // indexes or triggers.
        SqlConnection company;
        company.Open(Db(), false);
        std::string dump;
        for (const auto& table :
             company.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
            const std::string name = std::get<std::string>(table[0]);
            dump += "[" + name + "]\n";
            for (const auto& row : company.Query("SELECT * FROM \"" + name + "\" ORDER BY rowid")) {
                OrderedJson values = OrderedJson::array();
                // Each value keeps its type in the text: the integer 1 prints as 1 and the real 1
                // as 1.0, so a change of type counts as a difference too.
                for (const DbValue& v : row)
                    std::visit([&](const auto& x) { values.push_back(x); }, v);
                dump += values.dump() + "\n";
            }
        }
        return dump;
    }
    // A step that must be refused: exit 1, the reason on standard error, nothing changed.
    void ExpectRefused(const Words& args, const OrderedJson& json,
                       const std::string& reason) const {
        // Taken before the run and compared after it across the whole company, so a counter that
        // moved or a leftover header fails the test as a stored document would. Anything the
        // refused step needs must be entered before this call.
        const std::string before = Dump();
        const ProgramRun run = Calicore(args, json);
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_THAT(run.err, HasSubstr(reason));
        EXPECT_EQ(Dump(), before) << "a refused step changes nothing";
    }
    std::string Db() const { return (m_Folder.Path() / "company.db").string(); }

    TempFolder m_Folder;
};

// The balance is followed from step to step: 5 after the note, 3 after the return of 2, still 3
// after the invoice and the changed note, and 5 again once the return is deleted.
TEST_F(HostRoadTest, DeliveriesReturnsAnInvoiceAChangeAndADeletionMoveTheCustomersBalance) {
    const long long note = Enter(kDeliveryNotes, Sale(5));
    EXPECT_EQ(Balance(), 5);
    const long long back = Enter(kReturns, Sale(2, "RESC"));
    EXPECT_EQ(Balance(), 3);

    OrderedJson invoice = Sale(5, "");
    // The two references tie the invoice's line to the first line of the note. They are what lets
    // the invoice collect the note's empties instead of delivering five more crates.
    invoice["lines"][0]["ReferenceDocId"] = note;
    invoice["lines"][0]["ReferenceLine"] = 1;
    Enter(kInvoices, invoice);
    EXPECT_EQ(Balance(), 3) << "the invoice collects the note's empties without moving them again";

    const std::string noteKey = "SaleDocId=" + std::to_string(note);
    // Goes from 5 to 6 packs. Had the empties followed, the balance would be 4.
    const ProgramRun change = Calicore({"doc", kDeliveryNotes, "--key", noteKey},
                                       {{"lines", {{{"row", 1}, {"Packs", 6}}}}});
    ASSERT_EQ(change.exitCode, 0) << change.err;
    // The invoice collected the note: it keeps its empties, and says so.
    EXPECT_EQ(Balance(), 3);
    EXPECT_THAT(change.out, HasSubstr("LA GRIGLIA VUOTI NON VERRA' AGGIORNATA"));

    const ProgramRun removal =
        Calicore({"doc", kReturns, "--key", "SaleDocId=" + std::to_string(back), "--delete"});
    ASSERT_EQ(removal.exitCode, 0) << removal.err;
    // Deleting the return gives back the 2 crates that it took off: 3 + 2 = 5.
    EXPECT_EQ(Balance(), 5);

    const ProgramRun shown = Calicore({"show", kDeliveryNotes, "--key", noteKey});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    // The line itself did change to 6 packs, although the empties stayed as the invoice collected
    // them.
    EXPECT_EQ(OrderedJson::parse(shown.out)["lines"][0]["Packs"], 6.0);
    // The notes post their goods in entries of their own: these are the empties'.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ERP_InventoryEntries WHERE SpecificatorPhase1 = 'BAR01' "
                    "AND Notes = 'Movimento vuoti'"),
              1)
        << "the note's delivery entry, changed in place; the return's went with it";
}

TEST_F(HostRoadTest, APostingThatFailsAfterTheSaveKeepsTheDocumentAndExitsThree) {
    // The empties' entry cannot be written (a full disk): the fault is made by hand.
    Query(
        "CREATE TRIGGER fail_empties BEFORE INSERT ON ERP_InventoryEntries "
        "WHEN NEW.Notes = 'Movimento vuoti' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const ProgramRun run = Calicore({"doc", kDeliveryNotes}, Sale(5));
    // Code 3 means that the document is stored but something after the save failed. A caller that
    // took it for a 1 and entered the note again would have it twice.
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_THAT(run.err, HasSubstr("Il movimento dei vuoti non è stato registrato correttamente"));
    EXPECT_EQ(Json::parse(run.out)["header"]["ERP_SaleDoc_DocNo"], "1") << "printed as stored";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ERP_SaleDoc"), 1);
    // The posting that the trigger aborted leaves nothing behind, neither an entry nor, below, a
    // movement of the balance.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ERP_InventoryEntries WHERE Notes = 'Movimento vuoti'"),
              0);
    EXPECT_EQ(Balance(), 0);
    // The next run tries again and says what is still due; its own command goes on.
    const ProgramRun next = Calicore({"show", kDeliveryNotes, "--key", "SaleDocId=1"});
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_THAT(next.err, HasSubstr("warning: the empties postings of sales document 1 "
                                    "(SaleDocId=1) are still due"));
    EXPECT_EQ(Balance(), 0);
}

TEST_F(HostRoadTest, AProgramKilledAnywhereInASaveLeavesWhatTheNextRunCompletes) {
    // Each point kills the program there: at the first write to a table (a trigger calls the
    // program's kill point), or just before its n-th commit (the save's, the postings').
    struct Point {
        // "kill" is what the program reads from CALICORE_TEST_KILL. An empty table marks a commit
        // point, which needs no trigger.
        const char* kill;
        const char* table;
        const char* operation;
    };
    // The write points reach from the note's own rows to the grid, the balances, the list of
    // postings due and the inventory entry, so the kill falls before, between and inside the save
    // and its postings.
    const Point points[] = {
        {"write", "ERP_SaleDoc", "INSERT"},
        {"write", "ERP_SaleDocDetail", "INSERT"},
        {"write", "QV_SaleEmptyMov", "INSERT"},
        {"write", "QV_SaleEmptyMovDetail", "INSERT"},
        {"write", "ERP_ItemsStorageQty", "INSERT"},
        {"write", "QV_SaleEmptyDue", "INSERT"},
        {"write", "ERP_InventoryEntries", "INSERT"},
        {"write", "QV_SaleEmptyMov", "UPDATE"},
        {"write", "QV_SaleEmptyDue", "DELETE"},
        {"commit:1", "", ""},
        {"commit:2", "", ""},
    };
    // All points run on the same company, so notes that survive a kill add up from one round to
    // the next. That is why the checks compare tables with each other and not with fixed counts.
    for (const Point& point : points) {
        SCOPED_TRACE(std::string(point.kill) + " " + point.operation + " " + point.table);
        const std::string trigger = "CREATE TRIGGER kill_point BEFORE " +
                                    std::string(point.operation) + " ON " + point.table +
                                    " BEGIN SELECT calicore_test_kill(); END";
        if (*point.table) Query(trigger);
        // Set for the killed run alone and removed straight after it, or the init that has to
        // repair the company could be killed too.
        setenv("CALICORE_TEST_KILL", point.kill, 1);
        const ProgramRun killed = Calicore({"doc", kDeliveryNotes}, Sale(5));
        unsetenv("CALICORE_TEST_KILL");
        // Dropped before the next run, because completing the postings writes to these same tables
        // and would reach the trigger.
        if (*point.table) Query("DROP TRIGGER kill_point");
        // -1 stands for a run that did not end with an exit code of its own. A 0 here would mean
        // that the kill point was not reached and the round tested nothing.
        EXPECT_EQ(killed.exitCode, -1) << "killed: " << killed.err;

        // init is enough to complete the work: what is owed is made up when the program starts on
        // the company, not when the note is next opened.
        const ProgramRun next = Calicore({"init"});
        EXPECT_EQ(next.exitCode, 0) << next.err;
        EXPECT_THAT(next.err, Not(HasSubstr("still due")));
        // The postings the killed run owed are made now, and said so.
        if (std::string(point.kill) == "commit:2") {
            // The second commit is that of the postings, so a program killed just before it has
            // already stored the note and still owes its empties. Killed before the first commit,
            // it has stored nothing and there is nothing to make up.
            EXPECT_THAT(next.err, HasSubstr("calicore: note: the empties postings of sales "
                                            "document"));
        }
        // An empty list of postings due, together with the three searches for orphans below, shows
        // that a save was either completed or left no trace.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM QV_SaleEmptyDue"), 0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM ERP_SaleDoc d WHERE NOT EXISTS (SELECT 1 FROM "
                        "ERP_SaleDocDetail l WHERE l.SaleDocId = d.SaleDocId)"),
                  0)
            << "a document without its lines";
        EXPECT_EQ(Count("SELECT COUNT(*) FROM QV_SaleEmptyMovDetail g WHERE NOT EXISTS (SELECT 1 "
                        "FROM ERP_SaleDoc d WHERE d.SaleDocId = g.Document_Id)"),
                  0)
            << "a grid row without its document";
        EXPECT_EQ(Count("SELECT COUNT(*) FROM ERP_SaleDoc d WHERE NOT EXISTS (SELECT 1 FROM "
                        "QV_SaleEmptyMov m WHERE m.Document_Id = d.SaleDocId AND m.Delivery_Id "
                        "<> 0)"),
                  0)
            << "a note without its empties posting";
        const long long notes = Count("SELECT COUNT(*) FROM ERP_SaleDoc");
        // Holds for no notes as well as for several: if two of the rounds so far kept their note,
        // the balance must be 10. A posting made twice or lost would break the equality.
        EXPECT_EQ(Balance(), 5.0 * static_cast<double>(notes)) << "five crates for each note";
    }
}

TEST_F(HostRoadTest, AReturnAboveTheBalanceIsWarnedThenRefusedWhenTheParametersSaySo) {
    Enter(kDeliveryNotes, Sale(2));
    const ProgramRun warned = Calicore({"doc", kReturns}, Sale(5, "RESC"));
    ASSERT_EQ(warned.exitCode, 0) << warned.err;
    // The box quotes the balance before the return, 2, and the return is booked all the same: 2 -
    // 5 = -3.
    EXPECT_THAT(OrderedJson::parse(warned.out)["boxes"][0]["text"].get<std::string>(),
                HasSubstr("superiore alla giacenza = 2"));
    EXPECT_EQ(Balance(), -3);

    // The same check now refuses instead of warning. One crate is enough to trip it, since the
    // balance is already at -3.
    SetParameters({{"QV_SaleDefault_PostBookInvReturn", true}});
    ExpectRefused({"doc", kReturns}, Sale(1, "RESC"), "superiore alla giacenza = -3");
}

// Crates come back whole: a share of one typed in the empties return is refused as it is typed,
// with what the quantity takes, and nothing is booked; a whole count books its return.
TEST_F(HostRoadTest, TheEmptiesReturnTakesBackWholeCratesAlone) {
    Enter(kDeliveryNotes, Sale(5));
    // Lists BAR01's balances, types the quantity in the first row and books. The note above left
    // one kind of empties, so row 1 is its CASSA12.
    const auto back = [](double quantity) {
        return OrderedJson{
            {"header", {{"Specificatore", "BAR01"}}},
            {"commands", {"Start", {{"lines", {{{"row", 1}, {"Quantity", quantity}}}}}, "Start"}}};
    };
    ExpectRefused({"run", kReturnBatch}, back(2.5), "a whole number from 0 to 2147483647");
    const ProgramRun run = Calicore({"run", kReturnBatch}, back(2));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // 5 - 2 = 3 also confirms that the 2.5 refused before took nothing off.
    EXPECT_EQ(Balance(), 3);
}

TEST_F(HostRoadTest, ABranchWithItsOwnStorageMovesItAndOneWithoutFallsBackToTheParameters) {
    SetParameters({{"QV_SaleDefault_IsBranchStorage", true}});
    // The storage must exist before a branch of the customer can be given it.
    ASSERT_EQ(Calicore({"doc", "ERP.Inventory.Documents.Storages"},
                       {{"header", {{"ERP_Storages_Storage", "FIL1"}}}})
                  .exitCode,
              0);
    // Two branches are added in one step: B2 with the storage FIL1, and B3 deliberately without
    // one.
    const ProgramRun branches =
        Calicore({"doc", kCustomers, "--key", "CustSupp=BAR01"},
                 {{"lines", {{{"Branch", "B2"}, {"Storage", "FIL1"}}, {{"Branch", "B3"}}}}});
    ASSERT_EQ(branches.exitCode, 0) << branches.err;

    OrderedJson toBranch = Sale(4);
    toBranch["header"]["ERP_SaleDocShipping_Branch"] = "B2";
    Enter(kDeliveryNotes, toBranch);
    // Both storages are read, because a movement booked to the wrong one would leave the total
    // right.
    EXPECT_EQ(Balance("FIL1"), 4);
    EXPECT_EQ(Balance("VUOTI"), 0);

    // B2 typed first, then B3, which has no storage: the parameters' storage, not B2's.
    OrderedJson changed = Sale(3);
    // The order of these two lines matters: ordered_json keeps members as they are added, so B2 is
    // typed first and B3 then replaces it. The storage taken from B2 must not outlive the change.
    changed["header"]["16430"] = "B2";
    changed["header"]["ERP_SaleDocShipping_Branch"] = "B3";
    Enter(kDeliveryNotes, changed);
    // FIL1 keeps the 4 of the first note and the 3 of this one go to VUOTI.
    EXPECT_EQ(Balance("FIL1"), 4);
    EXPECT_EQ(Balance("VUOTI"), 3);
}

TEST_F(HostRoadTest, AnInvoiceCarriesTheNotesManualReturnsWithOrWithoutTheDivisionByDocument) {
    // Both settings run on one company. Each round enters its own note and invoice and reads rows
    // by their ids, so the first does not disturb the second.
    for (const bool division : {false, true}) {
        SCOPED_TRACE(division ? "divided by document" : "not divided");
        SetParameters({{"QV_SaleDefault_IsEmptyDivision", division}});
        const long long note = Enter(kDeliveryNotes, Sale(2));
        // One crate back by hand on the note's row.
        const ProgramRun manual =
            Calicore({"doc", kDeliveryNotes, "--key", "SaleDocId=" + std::to_string(note)},
                     {{"grid", "Vuoti"}, {"lines", {{{"row", 1}, {"ManualReturnedQty", 1}}}}});
        ASSERT_EQ(manual.exitCode, 0) << manual.err;
        // Count() reads the column DocIdRef here, which must hold the note's own id.
        EXPECT_EQ(Count("SELECT DocIdRef FROM QV_SaleEmptyMovDetail WHERE Document_Id = " +
                        std::to_string(note)),
                  note)
            << "the note's own rows refer to the note";

        OrderedJson invoice = Sale(2, "");
        invoice["lines"][0]["ReferenceDocId"] = note;
        invoice["lines"][0]["ReferenceLine"] = 1;
        const long long id = Enter(kInvoices, invoice);
        EXPECT_EQ(Query("SELECT ManualReturnedQty FROM QV_SaleEmptyMovDetail WHERE Document_Id = " +
                        std::to_string(id)),
                  (std::vector<std::vector<DbValue>>{{1.0}}))
            << "carried onto the invoice's row";
        // This too reads a stored value and not a number of rows: the mark is 1 once the invoice
        // has collected the row.
        EXPECT_EQ(Count("SELECT Invoiced FROM QV_SaleEmptyMovDetail WHERE Document_Id = " +
                        std::to_string(note)),
                  1)
            << "the note's row is marked";
    }
}

TEST_F(HostRoadTest, AValueOutsideWhatItsFieldHoldsIsRefusedWithTheFieldNamed) {
    // Each a delivery note whose first line takes `column` = `value` (JSON text).
    struct Case {
        // The value is JSON text, so a case can choose between a number and a string:
        // 18446744073709551615 is parsed as a number, "0x10" in quotes as text. Both ways in have
        // to be checked.
        const char* column;
        const char* value;
        const char* message;
    };
    // The whole-number cases sit just outside 32 bits: 2147483648 is one above the highest value
    // and -2147483649 one below the lowest. Others, such as 1e308 or 9223372036854775807, fit the
    // JSON number type but not the field, so a plain conversion would give a wrong figure instead
    // of an error.
    const Case cases[] = {
        {"Packs", "1e308", "bad value \"1e+308\" for line 1, column \"Packs\""},
        {"Packs", "1.8e19", "for line 1, column \"Packs\": it takes a number in decimal digits"},
        {"Packs", "18446744073709551615", "for line 1, column \"Packs\""},
        {"Packs", "\"1e400\"", "bad value \"1e400\" for line 1, column \"Packs\""},
        {"Packs", "\"inf\"", "bad value \"inf\" for line 1, column \"Packs\""},
        {"Packs", "\"-Infinity\"", "bad value \"-Infinity\" for line 1, column \"Packs\""},
        {"Packs", "\"nan\"", "bad value \"nan\" for line 1, column \"Packs\""},
        {"Packs", "\"0x10\"", "bad value \"0x10\" for line 1, column \"Packs\""},
        {"Qty", "\"1e13\"", "bad value \"1e13\" for line 1, column \"Qty\""},
        {"ReferenceDocId", "2147483648",
         "for line 1, column \"ReferenceDocId\": it takes a whole number from -2147483648"},
        {"ReferenceDocId", "9223372036854775807", "for line 1, column \"ReferenceDocId\""},
        {"ReferenceLine", "\"-2147483649\"", "for line 1, column \"ReferenceLine\""},
        {"ReferenceLine", "\"0x10\"", "for line 1, column \"ReferenceLine\""},
        {"Packs", "-5",
         "bad value \"-5\" for line 1, column \"Packs\": it takes a whole number from 0 to "
         "2147483647"},
        {"Qty", "\"-0,5\"",
         "bad value \"-0,5\" for line 1, column \"Qty\": it takes a number of at least 0"},
        {"Lot", "\"L1\\u0000 hidden\"",
         "bad value \"L1\\x00 hidden\" for line 1, column \"Lot\": it takes text without NUL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.value);
        OrderedJson note = Sale(5);
        // Replaces the 5 packs when the column is Packs and adds a column to the line otherwise,
        // so each refusal has one cause.
        note["lines"][0][c.column] = OrderedJson::parse(c.value);
        ExpectRefused({"doc", kDeliveryNotes}, note, c.message);
    }
    // In bounds, the same fields are taken.
    OrderedJson note = Sale(5);
    note["lines"][0]["Lot"] = "L1";
    // A decimal comma and an exponent together: 0,6e1 is 0.6 x 10 = 6, the value read back below.
    note["lines"][0]["Packs"] = "0,6e1";
    Enter(kDeliveryNotes, note);
    // The query has no condition, so the single row it expects also shows that none of the refused
    // notes left a line behind.
    EXPECT_EQ(Query("SELECT Lot, Packs FROM ERP_SaleDocDetail"),
              (std::vector<std::vector<DbValue>>{{"L1", 6.0}}));
}

TEST_F(HostRoadTest, OutputThatCannotBeWrittenAfterTheCommitExitsThreeNamingTheStoredDocument) {
    // A pipe whose reader is gone (`| head` that has finished), and a full device.
    int gone[2];
    ASSERT_EQ(pipe(gone), 0);
    // With the reading end closed, a write to the pipe raises SIGPIPE, which kills a process that
    // does not handle it. The code 3 expected below shows that the program outlives it and reports
    // the failed write.
    close(gone[0]);
    // Opening /dev/full works and each write to it fails for lack of space, so the error appears
    // only once the program prints.
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    const ProgramRun piped = Calicore({"doc", kDeliveryNotes}, Sale(5), gone[1]);
    const ProgramRun filled = Calicore({"doc", kDeliveryNotes}, Sale(2), full);
    close(gone[1]);
    close(full);
    for (const ProgramRun* run : {&piped, &filled}) {
        EXPECT_EQ(run->exitCode, 3) << "not killed by SIGPIPE, not 0: " << run->err;
        EXPECT_THAT(run->err, HasSubstr("the output could not be written"));
    }
    // The id matters because the record on standard output was lost: without it the user could not
    // tell which document was stored, and might enter it again.
    EXPECT_THAT(piped.err, HasSubstr("(the record is stored: SaleDocId=1)"));
    EXPECT_THAT(filled.err, HasSubstr("(the record is stored: SaleDocId=2)"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ERP_SaleDoc"), 2) << "each stored once";
    // 5 + 2 = 7: the empties of both notes were posted although neither could be printed.
    EXPECT_EQ(Balance(), 7);

    // Nothing committed: a plain failure.
    const int shownFull = open("/dev/full", O_WRONLY);
    // show stores nothing, so the same failed write gives the ordinary code 1 and not the 3 that
    // warns of a stored record.
    const ProgramRun shown =
        Calicore({"show", kDeliveryNotes, "--key", "SaleDocId=1"}, nullptr, shownFull);
    close(shownFull);
    EXPECT_EQ(shown.exitCode, 1);
}

// Each code of a note's header that its goods are posted with must exist, as typed.
TEST_F(HostRoadTest, AnUnknownReasonOrStorageIsRefused) {
    for (const char* field : {"ERP_SaleDoc_InventoryReason", "ERP_SaleDoc_ReturnInventoryReason",
                              "ERP_SaleDoc_Storage"}) {
        // The sale starts without a reason, so NOPE is the one code in the header that can be
        // refused.
        OrderedJson note = Sale(5, "");
        note["header"][field] = "NOPE";
        ExpectRefused({"doc", kDeliveryNotes}, note,
                      "the field \"" + std::string(field) + "\" refused \"NOPE\"");
    }
}

TEST_F(HostRoadTest, DocumentNumbersStopAtTheHighestTheColumnHoldsInsteadOfWrapping) {
    // The first note makes the numbering row of its year exist. The update below would otherwise
    // change no row.
    Enter(kDeliveryNotes, Sale(1));
    // Two thousand million notes cannot be entered in a test: the counter is set near its end.
    const auto setCounter = [this](const std::string& last) {
        // Sets the highest counter among the rows that have a year, leaving those with FiscalYear
        // 0 as they are.
        SqlConnection company;
        company.Open(Db(), false);
        company.Execute("UPDATE ERP_SalesNumbering SET LastNumber = " + last +
                        " WHERE FiscalYear <> 0 AND LastNumber = "
                        "(SELECT MAX(LastNumber) FROM ERP_SalesNumbering WHERE FiscalYear <> 0)");
    };
    // One below the last number, so the next note still gets 2147483647, the highest signed 32-bit
    // integer, and the one after it must be refused.
    setCounter("2147483646");
    const long long last = Enter(kDeliveryNotes, Sale(1));
    EXPECT_EQ(Query("SELECT DocNo FROM ERP_SaleDoc WHERE SaleDocId = " + std::to_string(last)),
              (std::vector<std::vector<DbValue>>{{"2147483647"}}));
    ExpectRefused({"doc", kDeliveryNotes}, Sale(1), "The numbering has reached 2147483647");
    // Here the stored counter itself is already beyond 32 bits, so reading it has to fail before a
    // next number is worked out.
    setCounter("9999999999");
    ExpectRefused({"doc", kDeliveryNotes}, Sale(1),
                  "the stored number 9999999999 is outside the whole numbers");
}

// A company whose empties module came after its customers and items: no parameters yet.
class HostRebuildTest : public HostRoadTest {
protected:
    // Replaces the seeding and does not call the base method: init creates the company without the
    // demo's data. The customer and the item are entered by hand because the note of the test
    // needs both.
    void SetUp() override {
        ASSERT_EQ(Calicore({"init"}).exitCode, 0);
        ASSERT_EQ(Calicore({"doc", kCustomers}, {{"header", {{"ERP_CustSupp_CustSupp", "BAR01"}}}})
                      .exitCode,
                  0);
        ASSERT_EQ(Calicore({"doc", "ERP.Items.Documents.Items"},
                           {{"header", {{"ERP_Item_Item", "BIRRA66"}}}})
                      .exitCode,
                  0);
    }
};

TEST_F(HostRebuildTest, ACompanyWaitsForTheOneOffRebuildThenSavesItsDocuments) {
    // The refusal says which command runs the rebuild.
    ExpectRefused({"doc", kDeliveryNotes}, Sale(5, ""),
                  "calicore run Calicore.QVServer.BatchDocuments.RicostruzioneVuoti");
    // Needs neither a header nor commands, so no JSON is sent.
    const ProgramRun rebuild =
        Calicore({"run", "Calicore.QVServer.BatchDocuments.RicostruzioneVuoti"});
    ASSERT_EQ(rebuild.exitCode, 0) << rebuild.err;
    EXPECT_EQ(OrderedJson::parse(rebuild.out)["changes"]["QV_SaleDefault"]["new"], 1)
        << rebuild.out;
    // The query has no condition: it would also show a second parameters row, left by the refused
    // note or made by the rebuild.
    EXPECT_EQ(Query("SELECT Default_Id, RicostruzioneVuoti FROM QV_SaleDefault"),
              (std::vector<std::vector<DbValue>>{{1LL, 1LL}}))
        << "one parameters row, the one the parameters form shows";
    const ProgramRun form = Calicore({"show", kParameters, "--key", "Default_Id=1"});
    EXPECT_EQ(form.exitCode, 0) << form.err;
    // The same note that was refused at the start, now stored.
    Enter(kDeliveryNotes, Sale(5, ""));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ERP_SaleDoc"), 1);
}

TEST_F(HostRoadTest, TheReturnBatchListsTheBalanceAndBooksTheReturn) {
    Enter(kDeliveryNotes, Sale(5));
    // A single Start stops after the listing, so the batch can be used to look at the balances
    // without booking.
    const OrderedJson listed = {{"header", {{"Specificatore", "BAR01"}}}, {"commands", {"Start"}}};
    const ProgramRun list = Calicore({"run", kReturnBatch}, listed);
    ASSERT_EQ(list.exitCode, 0) << list.err;
    const OrderedJson rows = OrderedJson::parse(list.out)["lines"];
    ASSERT_EQ(rows.size(), 1u) << list.out;
    EXPECT_EQ(rows[0]["Vuoto"], "CASSA12");
    EXPECT_EQ(rows[0]["BalanceQty"], 5.0);
    EXPECT_TRUE(OrderedJson::parse(list.out)["changes"].empty()) << "listing stores nothing";

    // Row 1 is the one listed above. The second Start books what was typed, and it is the typing
    // between the two that makes the difference.
    const OrderedJson booked = {
        {"header", {{"Specificatore", "BAR01"}}},
        {"commands", {"Start", {{"lines", {{{"row", 1}, {"Quantity", 2}}}}}, "Start"}}};
    const ProgramRun book = Calicore({"run", kReturnBatch}, booked);
    ASSERT_EQ(book.exitCode, 0) << book.err;
    EXPECT_EQ(OrderedJson::parse(book.out)["changes"]["ERP_SaleDoc"]["new"], 1);
    // Type 3407877 is the return that the batch made. The delivery note has 3407873 and is not
    // counted.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ERP_SaleDoc WHERE DocumentType = 3407877"), 1);
    EXPECT_EQ(Balance(), 3);
}

TEST_F(HostRoadTest, ARunThatCannotGoThroughStoresNothing) {
    // Gives the batch one row of empties to list, so the case that types in row 3 fails on the
    // row's number and not on an empty grid.
    Enter(kDeliveryNotes, Sale(5));
    // The cases on the document's kind need different input: "run" works without JSON, but "doc"
    // on a new record demands a file and would end with code 2. An empty object takes it as far as
    // the check on batches.
    const struct {
        Words args;
        Json json;
        const char* reason;
    } cases[] = {
        {{"run", "Calicore.QVServer.BatchDocuments.Nope"}, nullptr, "cannot open the document"},
        {{"run", kDeliveryNotes}, nullptr, "is no batch procedure or wizard"},
        {{"doc", kReturnBatch}, Json::object(), "is a batch procedure or wizard"},
        {{"run", kReturnBatch}, {{"header", {{"Nope", "x"}}}}, "unknown field \"Nope\""},
        {{"run", kReturnBatch},
         {{"header", {{"Specificatore", "BAR01"}}}, {"commands", {"Start", "Nope"}}},
         "unknown command \"Nope\""},
        {{"run", kReturnBatch},
         {{"header", {{"Specificatore", "BAR01"}}},
          {"commands", {"Start", {{"lines", {{{"row", 3}, {"Quantity", 1}}}}}}}},
         "has no row 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        ExpectRefused(c.args, c.json, c.reason);
    }
}

TEST_F(HostRoadTest, AProcedureWithPagesIsTypedPageByPage) {
    // A price list of the beer, entered on the item's price-list tab.
    const ProgramRun prices =
        Calicore({"doc", "ERP.Items.Documents.Items", "--key", "Item=BIRRA66"},
                 {{"grid", "10231"}, {"lines", {{{"PriceList", "L1"}, {"Price", 1}}}}});
    ASSERT_EQ(prices.exitCode, 0) << prices.err;
    // Each member of "pages" is what is typed on one page of the wizard, in order: the price list
    // on the first, the markup on the second.
    const ProgramRun run = Calicore(
        {"run", "ERP.Items.BatchDocuments.PriceListsWizard"},
        {{"pages", {{{"header", {{"PriceList", "L1"}}}}, {{"header", {{"Markup", 10}}}}}}});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Json::parse(run.out)["changes"]["ERP_ItemsPriceLists"]["new"], 1);
    // The markup works on the item's base price: 1.10 x 1.10 = 1.21. The 1 typed for the list
    // above does not enter into it.
    EXPECT_EQ(Query("SELECT Price FROM ERP_ItemsPriceLists WHERE Item = 'BIRRA66'"),
              (std::vector<std::vector<DbValue>>{{1.21}}))
        << "its base price 1.10 and 10% more";
    // Three pages are sent to a window with two. The pages are empty, so their number is the one
    // thing that can be refused.
    ExpectRefused({"run", "ERP.Items.BatchDocuments.PriceListsWizard"},
                  {{"pages", {Json::object(), Json::object(), Json::object()}}},
                  "page 3: the window has 2 pages");
}

// The host's declared ranges where the typing walk does not reach: a date moved out of range
// by its pair typed after it is held at the save, and a batch's worked-out value by the write.
TEST_F(HostRoadTest, AValueOutOfItsRangeIsRefusedAtTheSaveAndInABatch) {
    // The price list L1 must hold the beer, or the wizard's case below would have no price to work
    // out.
    const ProgramRun prices =
        Calicore({"doc", "ERP.Items.Documents.Items", "--key", "Item=BIRRA66"},
                 {{"grid", "10231"}, {"lines", {{{"PriceList", "L1"}, {"Price", 1}}}}});
    ASSERT_EQ(prices.exitCode, 0) << prices.err;
    // In the first case the posting date is acceptable when typed and falls before the document
    // date only when that is typed after it. In the second, a markup of -200 is itself accepted,
    // but 1.10 - 2 x 1.10 = -1.10 is not a price. Both must be stopped before anything is stored.
    const struct {
        Words args;
        OrderedJson json;
        const char* reason;
    } cases[] = {
        {{"doc", "ERP.Purchases.Documents.Invoice"},
         {{"header",
           {{"ERP_PurchaseDoc_Supplier", "BIRRIFICIO"},
            {"ERP_PurchaseDoc_PostingDate", "2026-03-11"},
            {"ERP_PurchaseDoc_DocumentDate", "2026-03-12"}}},
          {"lines", {{{"Item", "BIRRA66"}, {"UoM", "BT"}, {"Qty", 2}, {"UnitValue", 1.2}}}}},
         "ERP_PurchaseDoc, column PostingDate: \"11/03/2026\" is out of range: it takes a date "
         "not before DocumentDate (12/03/2026)"},
        {{"run", "ERP.Items.BatchDocuments.PriceListsWizard"},
         {{"pages", {{{"header", {{"PriceList", "L1"}}}}, {{"header", {{"Markup", -200}}}}}}},
         "ERP_ItemsPriceLists, column Price: \"-1.10\" is out of range: it takes a number of at "
         "least 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        ExpectRefused(c.args, c.json, c.reason);
    }
}

TEST_F(HostRoadTest, TheActiveDocumentsBatchOpensTheCustomersActiveDocument) {
    const OrderedJson batch = {{"header", {{"Customer", "BAR01"}}}};
    const ProgramRun none =
        Calicore({"run", "Calicore.QVServer.BatchDocuments.DocumentiAttivi"}, batch);
    // Without an active document the batch has nothing to open: it exits with 1 and still prints
    // its JSON, from which the box is read.
    ASSERT_EQ(none.exitCode, 1) << none.err;
    EXPECT_EQ(OrderedJson::parse(none.out)["boxes"][0]["text"],
              "Nessun documento attivo associato");

    // Marks delivery notes as the customer's active document, the one thing that changes between
    // the two runs of the batch.
    ASSERT_EQ(Calicore({"doc", kCustomers, "--key", "CustSupp=BAR01"},
                       {{"header", {{"QV_ActiveDoc_ActiveDDN", true}}}})
                  .exitCode,
              0);
    const ProgramRun opened =
        Calicore({"run", "Calicore.QVServer.BatchDocuments.DocumentiAttivi"}, batch);
    ASSERT_EQ(opened.exitCode, 0) << opened.err;
    const OrderedJson result = OrderedJson::parse(opened.out);
    // The whole array is compared, so opening a second window would fail as well.
    EXPECT_EQ(result["opened"], OrderedJson::array({"Document.ERP.Sales.Documents.DeliveryNotes"}));
    EXPECT_EQ(result["closed"], true) << "the batch closes itself";
    // The document is opened but not saved, so the run reports no stored change.
    EXPECT_TRUE(result["changes"].empty());
}

}  // namespace
