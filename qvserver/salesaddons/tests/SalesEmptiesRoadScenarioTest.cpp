// The sales empties road through calicore on a fresh company seeded by "calicore demo --seed"
// (BAR01, BIRRA66 in cases of a CASSA12 crate each, the sale reason VEN, the empties yard
// VUOTI): a delivery note deleted while the deletion of its entries fails or the program is
// killed, notes collected into an invoice once, the messages a save adds, and the PDF copy of
// an invoice printed at its save. Checks read the stored data.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "testing/SeededDemoScenario.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using StoredRows = std::vector<std::vector<DbValue>>;

constexpr const char* kDeliveryNotes = "ERP.Sales.Documents.DeliveryNotes";
constexpr const char* kInvoices = "ERP.Sales.Documents.Invoice";

class SalesEmptiesRoadScenarioTest : public SeededDemoScenario {
protected:
    SalesEmptiesRoadScenarioTest() : SeededDemoScenario("sales-empties-road-") {}

    static std::string NoteOf(int packs) {
        return R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "VEN"},
                   "lines": [{"Item": "BIRRA66", "Packs": )" +
               std::to_string(packs) + "}]}";
    }
    void Note(int packs) const { Step(std::string("doc ") + kDeliveryNotes, NoteOf(packs)); }
    ProgramRun DeleteNote(long long id) const {
        return On(std::string("doc ") + kDeliveryNotes + " --key SaleDocId=" + std::to_string(id) +
                  " --delete");
    }
    // BAR01's crates at the empties yard in March 2026.
    double Balance() const {
        const auto rows = Query(
            "SELECT InventoryQty + DeliveredQty - ReturnedQty FROM ERP_ItemsStorageQty WHERE "
            "FiscalYear = 2026 AND FiscalPeriod = 3 AND Item = 'CASSA12' AND Specificator = "
            "'BAR01' AND Storage = 'VUOTI'");
        return rows.empty() ? 0.0 : std::get<double>(rows[0][0]);
    }
    long long Number(const std::string& sql) const { return std::get<long long>(Query(sql)[0][0]); }
    // The empties entries (the note's goods have an entry of their own).
    long long Entries() const {
        return Number("SELECT COUNT(*) FROM ERP_InventoryEntries WHERE Notes = 'Movimento vuoti'");
    }
    // The sales parameters' automatic deposits switched on or off, with their deposit item.
    void Deposits(const char* on, const char* item) const {
        ASSERT_NO_FATAL_FAILURE(
            Step("doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
                 std::string(R"({"header": {"QV_SaleDefault_AutomaticDeposit": )") + on +
                     R"(, "QV_SaleDefault_DepositItem": ")" + item +
                     R"(", "QV_SaleDefault_DisableMsgDeposit": true}})"));
    }
    // An invoice's lines (the `columns` of each), totals and schedule.
    StoredRows InvoiceRows(long long invoice, const std::string& columns) const {
        const std::string id = std::to_string(invoice);
        StoredRows rows =
            Query("SELECT " + columns + " FROM ERP_SaleDocDetail WHERE SaleDocId = " + id +
                  " ORDER BY Line");
        for (auto& row : Query("SELECT GoodsAmount, PayableAmount FROM ERP_SaleDocSummary WHERE "
                               "SaleDocId = " +
                               id))
            rows.push_back(row);
        for (auto& row : Query("SELECT Amount FROM ERP_SaleDocPymtSched WHERE SaleDocId = " + id))
            rows.push_back(row);
        return rows;
    }
};

// The entries' deletion refused: the note goes, its entry stays written down, and the next
// command (once the entries can go) deletes it, which gives the customer's crates back.
TEST_F(SalesEmptiesRoadScenarioTest, ANoteWhoseEntriesCannotGoHasThemDeletedByTheNextCommand) {
    ASSERT_NO_FATAL_FAILURE(Note(5));
    ASSERT_EQ(Entries(), 1);
    ASSERT_EQ(Balance(), 5.0);
    Query(
        "CREATE TRIGGER refuse_entries BEFORE DELETE ON ERP_InventoryEntries WHEN OLD.Notes = "
        "'Movimento vuoti' BEGIN SELECT RAISE(ABORT, 'disk gone'); END");
    const ProgramRun deleted = DeleteNote(1);
    EXPECT_NE(deleted.exitCode, 0) << deleted.output;
    EXPECT_THAT(deleted.output, HasSubstr("Il movimento dei vuoti non è stato cancellato"));
    EXPECT_EQ(Count("ERP_SaleDoc"), 0);
    EXPECT_EQ(Entries(), 1);

    const ProgramRun stillRefused = On("init");
    EXPECT_THAT(stillRefused.output, HasSubstr("still to delete"));
    EXPECT_EQ(Entries(), 1) << "nothing is lost while the entry refuses";

    Query("DROP TRIGGER refuse_entries");
    const ProgramRun next = On("init");
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_THAT(next.output, Not(HasSubstr("still to delete")));
    EXPECT_EQ(Entries(), 0);
    EXPECT_EQ(Balance(), 0.0);
    EXPECT_EQ(Count("QV_SaleEmptyDue"), 0);
}

// Killed at each commit of the deletion: the next command leaves either the note with its entry
// and the customer's crates, or neither.
TEST_F(SalesEmptiesRoadScenarioTest, ANoteDeletionKilledAtEachCommitIsCompletedByTheNextCommand) {
    for (const char* kill : {"commit:1", "commit:2", "commit:3"}) {
        SCOPED_TRACE(kill);
        ASSERT_NO_FATAL_FAILURE(Note(5));
        const long long id = Number("SELECT MAX(SaleDocId) FROM ERP_SaleDoc");
        setenv("CALICORE_TEST_KILL", kill, 1);
        DeleteNote(id);
        unsetenv("CALICORE_TEST_KILL");

        const ProgramRun next = On("init");
        EXPECT_EQ(next.exitCode, 0) << next.output;
        EXPECT_THAT(next.output, Not(HasSubstr("still")));
        const long long notes = Count("ERP_SaleDoc");
        EXPECT_EQ(Entries(), notes) << "one delivery entry for each note, none for a deleted one";
        EXPECT_EQ(Balance(), 5.0 * static_cast<double>(notes));
        EXPECT_EQ(Count("QV_SaleEmptyDue"), 0);
    }
}

// A note collected into an invoice is invoiced while the invoice holds it: changed, it keeps its
// grid and says so; the loading form no longer offers it; the invoice deleted gives it back,
// and a new invoice carries its manual crates once.
TEST_F(SalesEmptiesRoadScenarioTest, ANoteIsCollectedOnceAndGivenBackWithItsInvoice) {
    // Invoices charge the deposit of their crates (CASSA12 3.00, CASSA6 2.00) on a CAUZ line.
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Items.Documents.Items",
                                 R"({"header": {"ERP_Item_Item": "CAUZ", "ERP_Item_Description":
                                     "Cauzioni", "ERP_Item_BaseUoM": "NR"}})"));
    ASSERT_NO_FATAL_FAILURE(
        Step("doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
             R"({"header": {"QV_SaleDefault_AutomaticDeposit": true,
                            "QV_SaleDefault_DepositItem": "CAUZ",
                            "QV_SaleDefault_DisableMsgDeposit": true}})"));
    ASSERT_NO_FATAL_FAILURE(Note(5));
    ASSERT_NO_FATAL_FAILURE(
        Step(std::string("doc ") + kDeliveryNotes + " --key SaleDocId=1",
             R"({"grid": "Vuoti", "lines": [{"Vuoto": "CASSA6", "ManualDeliveredQty": 4}]})"));
    const std::string invoice =
        R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
            "load": {"finder": "ERP.Sales.LoadingForms.DNLoading", "documents": [1]},
            "answers": ["ok", "ok"]})";
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kInvoices, invoice));
    const long long first = Number("SELECT MAX(SaleDocId) FROM ERP_SaleDoc");
    EXPECT_EQ(Query("SELECT Invoiced FROM ERP_SaleDoc WHERE SaleDocId = 1"), (StoredRows{{1LL}}));

    // Changed, the note keeps its rows and their marks, and says why.
    const ProgramRun changed = With(std::string("doc ") + kDeliveryNotes + " --key SaleDocId=1",
                                    R"({"lines": [{"row": 1, "Packs": 7}]})");
    ASSERT_EQ(changed.exitCode, 0) << changed.output;
    EXPECT_THAT(changed.output, HasSubstr("Il Documento è già riepilogato in fattura"));
    EXPECT_THAT(changed.output, HasSubstr("LA GRIGLIA VUOTI NON VERRA' AGGIORNATA"));
    EXPECT_EQ(Query("SELECT Empty, Invoiced FROM QV_SaleEmptyMovDetail WHERE Document_Id = 1 "
                    "ORDER BY Empty"),
              (StoredRows{{"CASSA12", 1LL}, {"CASSA6", 1LL}}));

    // Not offered again while the invoice holds it.
    const ProgramRun again = With(std::string("doc ") + kInvoices, invoice);
    EXPECT_NE(again.exitCode, 0);
    EXPECT_THAT(again.output, HasSubstr("does not offer the document 1"));

    // The invoice deleted gives the note back; collected again, its crates come once.
    const ProgramRun deleted = On(std::string("doc ") + kInvoices +
                                  " --key SaleDocId=" + std::to_string(first) + " --delete");
    ASSERT_EQ(deleted.exitCode, 0) << deleted.output;
    EXPECT_EQ(Query("SELECT Invoiced FROM ERP_SaleDoc WHERE SaleDocId = 1"), (StoredRows{{0LL}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM QV_SaleEmptyMovDetail WHERE Document_Id = 1 AND "
                    "Invoiced = 1"),
              (StoredRows{{0LL}}));
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kInvoices, invoice));
    const long long second = Number("SELECT MAX(SaleDocId) FROM ERP_SaleDoc");
    EXPECT_EQ(Query("SELECT Empty, TotalDeliveredQty, IsAutomatic FROM QV_SaleEmptyMovDetail "
                    "WHERE Document_Id = " +
                    std::to_string(second) + " ORDER BY Empty"),
              (StoredRows{{"CASSA12", 7.0, 1LL}, {"CASSA6", 4.0, 0LL}}));
    EXPECT_EQ(Query("SELECT Invoiced FROM ERP_SaleDoc WHERE SaleDocId = 1"), (StoredRows{{1LL}}));
    EXPECT_EQ(Query("SELECT TaxableAmount FROM ERP_SaleDocDetail WHERE Item = 'CAUZ' AND "
                    "SaleDocId = " +
                    std::to_string(second)),
              (StoredRows{{29.0}}))
        << "seven crates of 3.00 and four of 2.00, charged once";
}

// Counts around what the line calculations hold (packs in 32 bits) and up to what the input takes:
// each is stored with the line, its grid and its entry agreeing, or refused with the field named
// and nothing stored.
TEST_F(SalesEmptiesRoadScenarioTest, PackCountsAreStoredWholeOrRefused) {
    const struct {
        const char* packs;
        bool stored;
    } cases[] = {{"2147483646", true},
                 {"2147483647", false},
                 {"2147483648", false},
                 {"4294967297", false},
                 {"1000000000000", false}};
    const auto dump = [this] {
        return Query(
            "SELECT (SELECT COUNT(*) FROM ERP_SaleDoc), (SELECT COUNT(*) FROM ERP_SaleDocDetail), "
            "(SELECT COUNT(*) FROM QV_SaleEmptyMovDetail), (SELECT COUNT(*) FROM "
            "ERP_InventoryEntries), (SELECT TOTAL(DeliveredQty) FROM ERP_ItemsStorageQty)");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packs);
        const StoredRows before = dump();
        const ProgramRun run = With(
            std::string("doc ") + kDeliveryNotes,
            R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "VEN"},
                     "lines": [{"Item": "BIRRA66", "Packs": )" +
                std::string(c.packs) + "}]}");
        if (!c.stored) {
            EXPECT_NE(run.exitCode, 0) << run.output;
            EXPECT_THAT(run.output, HasSubstr("Packs"));
            EXPECT_EQ(dump(), before);
            continue;
        }
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const double packs = std::stod(c.packs);
        const std::string id = std::to_string(Number("SELECT MAX(SaleDocId) FROM ERP_SaleDoc"));
        EXPECT_EQ(Query("SELECT Packs FROM ERP_SaleDocDetail WHERE SaleDocId = " + id),
                  (StoredRows{{packs}}));
        EXPECT_EQ(
            Query("SELECT TotalDeliveredQty FROM QV_SaleEmptyMovDetail WHERE Document_Id = " + id),
            (StoredRows{{packs}}));
        EXPECT_EQ(Query("SELECT d.Qty FROM ERP_InventoryEntriesDetail d JOIN QV_SaleEmptyMov m ON "
                        "m.Delivery_Id = d.EntryId WHERE m.Document_Id = " +
                        id),
                  (StoredRows{{packs}}));
    }
}

// A customer return types its packs into the same column: a count past what the lines'
// arithmetic holds is refused as it is typed, the column named, nothing stored.
TEST_F(SalesEmptiesRoadScenarioTest, AReturnsPackCountBeyondWhatALineHoldsIsRefused) {
    for (const char* packs : {"2147483648", "4294967297", "1000000000000"}) {
        SCOPED_TRACE(packs);
        const auto before = Dump();
        const ProgramRun run = With("doc ERP.Sales.Documents.ReturnsFromCustomer",
                                    R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
                                                   "ERP_SaleDoc_InventoryReason": "RESC"},
                                        "lines": [{"Item": "BIRRA66", "Packs": )" +
                                        std::string(packs) + "}]}");
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_THAT(run.output, HasSubstr("column \"Packs\": it takes a whole number from 0 to "
                                          "2147483647"));
        EXPECT_EQ(Dump(), before);
    }
}

// The sales, order and quotation empties grids count crates and their lines count packs: a
// negative count, a fraction, one past what 32 bits hold or an amount's size is
// refused with the column and the range named, and nothing is stored; a count in range is
// posted as typed.
TEST_F(SalesEmptiesRoadScenarioTest, CountsOutOfTheirRangeAreRefusedOnEverySalesGrid) {
    const struct {
        const char* document;
        const char* customer;
    } documents[] = {{kDeliveryNotes, "ERP_SaleDoc_CustSupp"},
                     {"ERP.Sales.Documents.SaleOrder", "ERP_SalesOrder_CustSupp"},
                     {"ERP.Sales.Documents.CustQuota", "ERP_CustQuotas_CustSupp"}};
    const struct {
        const char* column;
        const char* value;
        const char* range;  // null: stored
    } cases[] = {{"ManualReturnedQty", "-3", "a whole number from 0 to 2147483647"},
                 {"ManualReturnedQty", "2.5", "a whole number from 0 to 2147483647"},
                 {"ManualDeliveredQty", "1e11", "a whole number from 0 to 2147483647"},
                 {"ManualDeliveredQty", "2147483648", "a whole number from 0 to 2147483647"},
                 {"Packs", "5e-324", "la quantità della riga segue i colli, che sono almeno 1"},
                 {"Packs", "0", "la quantità della riga segue i colli, che sono almeno 1"},
                 {"ManualReturnedQty", "3", nullptr}};
    for (const auto& d : documents) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(d.document) + " " + c.column + " " + c.value);
            const bool onGrid = std::string(c.column).rfind("Manual", 0) == 0;
            const std::string line = onGrid ? std::string(R"({"Item": "BIRRA66", "Packs": 2})")
                                            : std::string(R"({"Item": "BIRRA66", ")") + c.column +
                                                  "\": " + c.value + "}";
            const std::string crates =
                onGrid ? std::string(R"(, "commands": [{"grid": "41184", "lines": [{"Vuoto": )"
                                     R"("CASSA12", ")") +
                             c.column + "\": " + c.value + "}]}]"
                       : "";
            const auto before = Dump();
            const ProgramRun run =
                With(std::string("doc ") + d.document,
                     std::string(R"({"header": {")") + d.customer + R"(": "BAR01"}, "lines": [)" +
                         line + "]" + crates + "}");
            if (!c.range) {
                ASSERT_EQ(run.exitCode, 0) << run.output;
                EXPECT_EQ(Query("SELECT ManualReturnedQty FROM QV_SaleEmptyMovDetail WHERE "
                                "IsAutomatic = 0 ORDER BY rowid DESC LIMIT 1"),
                          (StoredRows{{3.0}}));
                continue;
            }
            EXPECT_EQ(run.exitCode, 1) << run.output;
            EXPECT_THAT(run.output, HasSubstr(c.range));
            EXPECT_EQ(Dump(), before) << "a refused count stores nothing";
        }
    }
}

// Under pallet management the packs follow automatic pallets of 100 cases: a pallet count whose
// packs a line cannot hold is refused as it is typed, its column named and nothing stored, never
// kept with fewer packs than its pallets carry. A pallet is a container posted to the
// customer's balance: a share of one (2.5) is refused as a share of a crate is.
TEST_F(SalesEmptiesRoadScenarioTest, PalletCountsWhosePacksALineCannotHoldAreRefused) {
    ASSERT_NO_FATAL_FAILURE(
        Step("doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
             R"({"header": {"QV_SaleDefault_PalletManagement": true}})"));
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Items.Documents.Items",
                                 R"({"header": {"ERP_Item_Item": "PEDANA", "ERP_Item_BaseUoM": "NR",
                                     "QV_SaleEmpty_IsEmpty": true, "QV_SaleEmpty_IsPallet": true}})"));
    ASSERT_NO_FATAL_FAILURE(Units({"PAL"}));
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Items.Documents.Items --key Item=BIRRA66",
                                 R"({"grid": "ComparableUoM",
                                     "lines": [{"ComparableUoM": "PAL", "BaseUoMQty": 1200,
                                                "PacksQty": 100, "Empty": "PEDANA"}]})"));
    constexpr const char* kTooManyPacks = "colli che una riga può contenere";
    constexpr const char* kCount = "it takes a whole number from 0 to 2147483647";
    const struct {
        const char* pallets;
        double packs;         // 0: refused
        const char* refusal;  // what the refusal says
    } cases[] = {{"3", 300, nullptr},
                 {"21474836", 2147483600, nullptr},
                 {"21474837", 0, kTooManyPacks},
                 {"1000000000000", 0, kCount},
                 // Never one case by a count of none: a negative count is refused as typed.
                 {"-2", 0, kCount},
                 {"2.5", 0, kCount}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pallets);
        const auto before = Dump();
        const ProgramRun run = With(
            std::string("doc ") + kDeliveryNotes,
            R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "VEN"},
                "lines": [{"Item": "BIRRA66", "Pedana": "PAL", "PedaneAuto": true, "Nr.Pedane": )" +
                std::string(c.pallets) + "}]}");
        if (c.packs == 0) {
            EXPECT_EQ(run.exitCode, 1) << run.output;
            EXPECT_THAT(run.output, HasSubstr("line 1"));
            EXPECT_THAT(run.output, HasSubstr("column \"Nr.Pedane\""));
            EXPECT_THAT(run.output, HasSubstr(c.refusal));
            EXPECT_EQ(Dump(), before);
            continue;
        }
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Query("SELECT Packs, PalletNo FROM ERP_SaleDocDetail WHERE SaleDocId = "
                        "(SELECT MAX(SaleDocId) FROM ERP_SaleDoc)"),
                  (StoredRows{{c.packs, std::stod(c.pallets)}}));
        EXPECT_EQ(Query("SELECT DeliveredQty FROM QV_SaleEmptyMovDetail WHERE Empty = 'PEDANA' "
                        "AND Document_Id = (SELECT MAX(SaleDocId) FROM ERP_SaleDoc)"),
                  (StoredRows{{std::stod(c.pallets)}}));
    }
}

// An invoice printed at its save ("Stampa" among the save's operations) is printed with the
// module's own layout of the invoice, and leaves one PDF copy of that report in the folder of
// its year under the parameters' folder; saved without the print it leaves none.
TEST_F(SalesEmptiesRoadScenarioTest, AnInvoicePrintedAtItsSaveLeavesOneCopyOfItsOwnReport) {
    namespace fs = std::filesystem;
    const fs::path copies = folder / "copie";
    ASSERT_NO_FATAL_FAILURE(
        Step("doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
             R"({"header": {"QV_SaleDefault_PDFFolder": ")" + copies.string() + R"("}})"));
    const std::string invoice =
        R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
            "lines": [{"Item": "BIRRA66", "Packs": 2}]})";
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kInvoices, invoice));
    EXPECT_FALSE(fs::exists(copies)) << "not printed, not copied";
    const auto files = [&copies] {
        std::vector<fs::path> found;
        if (fs::exists(copies / "Anno 2026"))
            for (const auto& entry : fs::directory_iterator(copies / "Anno 2026"))
                found.push_back(entry.path());
        return found;
    };
    const auto text = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    constexpr const char* kOwnReport = "Report.Calicore.QVServer.Documents.Invoice";

    // The stored invoice, printed when saved again.
    const ProgramRun printed = With(std::string("doc ") + kInvoices + " --key SaleDocId=1",
                                    R"({"operations": {"Stampa": true}})");
    ASSERT_EQ(printed.exitCode, 0) << printed.output;
    ASSERT_EQ(files().size(), 1u);
    const fs::path copy = files()[0];
    EXPECT_EQ(copy.extension(), ".pdf");
    EXPECT_THAT(copy.filename().string(), HasSubstr("1"));
    const std::string pdf = text(copy);
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_THAT(pdf, HasSubstr(kOwnReport));
    EXPECT_THAT(pdf, HasSubstr("Vuoto CASSA12: consegnati 2"));
    const std::string output = Squeezed(printed.output);
    EXPECT_THAT(output, HasSubstr(Squeezed(std::string(R"("report": ")") + kOwnReport)));
    EXPECT_THAT(output, HasSubstr(Squeezed(R"("pdf": ")" + copy.string() + "\"")));

    // A new invoice printed at its save: one copy more, of its own number.
    const ProgramRun second =
        With(std::string("doc ") + kInvoices,
             invoice.substr(0, invoice.size() - 1) + R"(, "operations": {"Stampa": true}})");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(files().size(), 2u);
    std::string::size_type from = 0;
    int copiesListed = 0;
    while ((from = second.output.find("\"pdf\"", from)) != std::string::npos)
        ++copiesListed, ++from;
    EXPECT_EQ(copiesListed, 1) << second.output;
}

// The deposit line's offset account: the customer's deposit offset when he has one, else the
// deposit item's sales offset; an invoice changed takes it again.
TEST_F(SalesEmptiesRoadScenarioTest, TheDepositLineTakesTheCustomersOffsetElseTheItemsSalesOffset) {
    ASSERT_NO_FATAL_FAILURE(Accounts({"4020"}));
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Items.Documents.Items",
                                 R"({"header": {"ERP_Item_Item": "CAUZ", "ERP_Item_Description":
                                     "Cauzioni", "ERP_Item_BaseUoM": "NR",
                                     "ERP_Item_SaleOffset": "4020"}})"));
    ASSERT_NO_FATAL_FAILURE(
        Step("doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
             R"({"header": {"QV_SaleDefault_AutomaticDeposit": true,
                            "QV_SaleDefault_DepositItem": "CAUZ",
                            "QV_SaleDefault_DisableMsgDeposit": true}})"));
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Accounting.Documents.ChartOfAccounts",
                                 R"({"header": {"ERP_ChartOfAccounts_Account": "4010",
                                     "ERP_ChartOfAccounts_Description": "Cauzioni clienti",
                                     "ERP_ChartOfAccounts_AccountType": 3080194}})"));
    const std::string invoice =
        R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"}, "lines": [{"Item": "BIRRA66", "Packs": 2}]})";
    const auto offsets = [this] {
        return Query(
            "SELECT SaleDocId, OffsetAccount FROM ERP_SaleDocDetail WHERE Item = 'CAUZ' "
            "ORDER BY SaleDocId");
    };
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kInvoices, invoice));
    EXPECT_EQ(offsets(), (StoredRows{{1LL, "4020"}})) << "the customer has none: the item's";

    ASSERT_NO_FATAL_FAILURE(
        Step("doc ERP.CustomersSuppliers.Documents.Customers --key CustSupp=BAR01",
             R"({"header": {"QV_CustomerInfo_DepositOffset": "4010"}})"));
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kInvoices + " --key SaleDocId=1",
                                 R"({"lines": [{"row": 1, "Packs": 3}]})"));
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kInvoices, invoice));
    EXPECT_EQ(offsets(), (StoredRows{{1LL, "4010"}, {2LL, "4010"}})) << "the customer's wins";
}

// The automatic deposit switched off after an invoice was saved with its deposit lines: the
// invoice saved again takes them back, and its totals and schedule with them, as an invoice
// entered now has none.
TEST_F(SalesEmptiesRoadScenarioTest,
       AnInvoiceSavedAfterTheDepositsWereSwitchedOffTakesBackItsLines) {
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Items.Documents.Items",
                                 R"({"header": {"ERP_Item_Item": "CAUZ", "ERP_Item_Description":
                                     "Cauzioni", "ERP_Item_BaseUoM": "NR"}})"));
    const auto deposits = [this](const char* on) { Deposits(on, "CAUZ"); };
    const auto of = [this](long long invoice) {
        return InvoiceRows(invoice, "Line, LineType, Item, Qty, TotalAmount");
    };
    ASSERT_NO_FATAL_FAILURE(deposits("true"));
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kInvoices,
                                 R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
                                     "lines": [{"Item": "BIRRA66", "Packs": 2}]})"));
    ASSERT_EQ(Number("SELECT COUNT(*) FROM ERP_SaleDocDetail WHERE SaleDocId = 1"), 3)
        << "the deposit and its description line";
    ASSERT_NO_FATAL_FAILURE(deposits("false"));
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kInvoices + " --key SaleDocId=1",
                                 R"({"lines": [{"row": 1, "Packs": 3}]})"));
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kInvoices,
                                 R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
                                     "lines": [{"Item": "BIRRA66", "Packs": 3}]})"));
    EXPECT_EQ(Number("SELECT COUNT(*) FROM ERP_SaleDocDetail WHERE SaleDocId = 1"), 1);
    EXPECT_EQ(of(1), of(2));
}

// What a save adds is marked on the lines in the save's transaction and the next save takes
// back exactly those lines, whatever the parameters are by then: a deposit line typed by hand
// right after an empty description line typed by hand stays, while automatic deposits are
// switched off and while the deposit item is another. Each edit, killed at any commit, leaves
// the invoice as it was or as entering it afresh under the parameters of then.
TEST_F(SalesEmptiesRoadScenarioTest, TheSaveTakesBackItsOwnDepositLinesAndLeavesTheTypedOnes) {
    for (const char* item : {"CAUZ", "CAUZ2"}) {
        ASSERT_NO_FATAL_FAILURE(
            Step("doc ERP.Items.Documents.Items",
                 std::string(R"({"header": {"ERP_Item_Item": ")") + item +
                     R"(", "ERP_Item_Description": "Cauzioni", "ERP_Item_BaseUoM": "NR"}})"));
    }
    const auto deposits = [this](const char* on, const char* item) { Deposits(on, item); };
    // The lines, the save's marks, the totals and the schedule of an invoice.
    const auto of = [this](long long invoice) {
        return InvoiceRows(invoice,
                           "Line, LineType, Item, Description, Qty, TotalAmount, SaveAdded");
    };
    const auto last = [this] { return Number("SELECT MAX(SaleDocId) FROM ERP_SaleDoc"); };
    constexpr const char* kTyped =
        R"({"LineType": 3538948}, {"Item": "CAUZ", "LineType": 3538946, "Qty": 1,
            "UnitValue": 6})";
    const auto invoice = [](int packs, bool typed) {
        return std::string(R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"}, "lines": [
                           {"Item": "BIRRA66", "Packs": )") +
               std::to_string(packs) + "}" + (typed ? std::string(", ") + kTyped : "") + "]}";
    };
    const struct {
        const char* name;
        const char* on;
        const char* item;
    } switches[] = {{"deposits switched off", "false", "CAUZ"},
                    {"another deposit item", "true", "CAUZ2"}};
    for (const auto& to : switches) {
        SCOPED_TRACE(to.name);
        // What entering the invoice afresh under the switched parameters gives.
        ASSERT_NO_FATAL_FAILURE(deposits(to.on, to.item));
        ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kInvoices, invoice(3, true)));
        const StoredRows fresh = of(last());
        EXPECT_EQ(Query("SELECT LineType, Item FROM ERP_SaleDocDetail WHERE SaleDocId = " +
                        std::to_string(last()) + " AND Line IN (2, 3) AND SaveAdded = 0"),
                  (StoredRows{{3538948LL, ""}, {3538946LL, "CAUZ"}}))
            << "the lines typed by hand stay where they were typed";
        for (const char* kill : {"commit:1", "commit:2", "commit:3"}) {
            SCOPED_TRACE(kill);
            ASSERT_NO_FATAL_FAILURE(deposits("true", "CAUZ"));
            ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kInvoices, invoice(2, false)));
            const long long id = last();
            const StoredRows saved = of(id);
            ASSERT_EQ(Number("SELECT COUNT(*) FROM ERP_SaleDocDetail WHERE SaleDocId = " +
                             std::to_string(id) + " AND SaveAdded <> 0"),
                      2)
                << "the save's print and deposit lines, marked";
            ASSERT_NO_FATAL_FAILURE(deposits(to.on, to.item));
            const std::string edit =
                std::string("doc ") + kInvoices + " --key SaleDocId=" + std::to_string(id);
            const std::string typed =
                std::string(R"({"lines": [{"row": 1, "Packs": 3}, )") + kTyped + "]}";
            setenv("CALICORE_TEST_KILL", kill, 1);
            With(edit, typed);
            unsetenv("CALICORE_TEST_KILL");
            const ProgramRun next = On("init");
            ASSERT_EQ(next.exitCode, 0) << next.output;
            const StoredRows now = of(id);
            EXPECT_TRUE(now == saved || now == fresh) << "neither as saved nor as entered afresh";
            if (now == saved) {
                ASSERT_NO_FATAL_FAILURE(Step(edit, typed));
            }
            EXPECT_EQ(of(id), fresh);
            // Saved again with nothing changed, the typed lines still stay.
            ASSERT_NO_FATAL_FAILURE(Step(edit, R"({"header": {}})"));
            EXPECT_EQ(of(id), fresh);
        }
    }
}

// The lines a save adds take their values again at every save, or go: a value a person types
// on one could not stay, so it is refused naming the line, and the invoice stays as it was.
TEST_F(SalesEmptiesRoadScenarioTest, AValueTypedOnALineTheSaveAddedIsRefusedNamingIt) {
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Items.Documents.Items",
                                 R"({"header": {"ERP_Item_Item": "CAUZ", "ERP_Item_Description":
                                     "Cauzioni", "ERP_Item_BaseUoM": "NR"}})"));
    ASSERT_NO_FATAL_FAILURE(
        Step("doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
             R"({"header": {"QV_SaleDefault_AutomaticDeposit": true,
                            "QV_SaleDefault_DepositItem": "CAUZ",
                            "QV_SaleDefault_DisableMsgDeposit": true}})"));
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kInvoices,
                                 R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
                                     "lines": [{"Item": "BIRRA66", "Packs": 2}]})"));
    const StoredRows before = Query("SELECT * FROM ERP_SaleDocDetail ORDER BY Line");
    const struct {
        const char* line;
        const char* typed;
        const char* named;
    } cases[] = {{"deposit line", R"({"row": 3, "UnitValue": 20})", "riga 3 (CAUZ)"},
                 {"print line", R"({"row": 2, "Description": "a mano"})", "riga 2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ProgramRun run = With(std::string("doc ") + kInvoices + " --key SaleDocId=1",
                                    std::string(R"({"lines": [)") + c.typed + "]}");
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.named));
        EXPECT_EQ(Query("SELECT * FROM ERP_SaleDocDetail ORDER BY Line"), before);
    }
}

// A document of the return-on-sale reason (RESC) takes its second inventory reason from the
// sales defaults of the user it is entered for (--user): each user his own; a user without
// defaults, or a document of another reason, keeps what was typed.
TEST_F(SalesEmptiesRoadScenarioTest, AReturnOnSaleTakesTheSecondReasonOfTheUserWhoEntersIt) {
    for (const char* reason : {"RESA", "RESB"})
        ASSERT_NO_FATAL_FAILURE(
            Step("doc ERP.Inventory.Documents.InventoryReasons",
                 std::string(R"({"header": {"ERP_InventoryReasons_Reason": ")") + reason +
                     R"(", "ERP_InventoryReasons_Description": "resa"}})"));
    for (const auto& [user, reason] : {std::pair{"anna", "RESA"}, std::pair{"bruno", "resb"}})
        ASSERT_NO_FATAL_FAILURE(
            Step("doc ERP.Sales.Documents.UserDefaultSales",
                 std::string(R"({"header": {"ERP_UserDefaultSales_User": ")") + user +
                     R"(", "ERP_UserDefaultSales_ReturnInventoryReason": ")" + reason + R"("}})"));
    const auto returnFor = [this](const char* user, const char* reason) {
        return With(std::string("doc ERP.Sales.Documents.ReturnsFromCustomer --user ") + user,
                    std::string(R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
                                             "ERP_SaleDoc_InventoryReason": ")") +
                        reason + R"("}, "lines": [{"Item": "BIRRA66", "Packs": 1}]})");
    };
    const struct {
        const char* user;
        const char* reason;
        const char* second;
    } cases[] = {{"anna", "RESC", "RESA"},
                 {"bruno", "RESC", "RESB"},
                 {"carla", "RESC", ""},
                 {"anna", "VEN", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " " + c.reason);
        const ProgramRun run = returnFor(c.user, c.reason);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Query("SELECT ReturnInventoryReason FROM ERP_SaleDoc WHERE SaleDocId = (SELECT "
                        "MAX(SaleDocId) FROM ERP_SaleDoc)"),
                  (StoredRows{{c.second}}));
    }
    // A user's name is a name: empty or with a control character it is bad use.
    for (const char* bad : {"''", "\"$(printf 'an\\001na')\""}) {
        const ProgramRun refused = On(std::string("init --user ") + bad);
        EXPECT_EQ(refused.exitCode, 2) << bad << refused.output;
    }
}

// An invoice loaded from two notes names each note line it carries by the identity the note
// keeps for it. The first note cannot lose a line the invoice carries, nor give it another
// item: refused, naming the invoice, and left as it was. A line the invoice no longer carries
// goes: the note renumbers its lines, and the invoice's lines and its empties rows (the crates
// kept apart by the note they come from) still carry the same goods, shown by the new numbers.
TEST_F(SalesEmptiesRoadScenarioTest, AnInvoiceCarriesTheSameNoteLinesWhenTheNoteRenumbers) {
    ASSERT_NO_FATAL_FAILURE(
        Step("doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
             R"({"header": {"QV_SaleDefault_IsEmptyDivision": true}})"));
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kDeliveryNotes,
                                 R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
                                     "ERP_SaleDoc_InventoryReason": "VEN"}, "lines": [
                                     {"LineType": 3538948, "Description": "Consegna al mattino"},
                                     {"Item": "BIRRA66", "Packs": 10}]})"));
    ASSERT_NO_FATAL_FAILURE(Note(5));
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kInvoices,
                                 R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"}, "load":
                                     {"finder": "ERP.Sales.LoadingForms.DNLoading",
                                      "documents": [1, 2]}})"));
    const std::string invoice = std::to_string(Number("SELECT MAX(SaleDocId) FROM ERP_SaleDoc"));
    const std::string invoiceNo = std::get<std::string>(
        Query("SELECT DocNo FROM ERP_SaleDoc WHERE SaleDocId = " + invoice)[0][0]);
    // The note line each invoice line carries, by identity; and what the invoice's crates name.
    const std::string carried =
        "SELECT i.Line, i.ReferenceDocId, i.ReferenceLine, n.Line, n.Item, n.Qty FROM "
        "ERP_SaleDocDetail i JOIN ERP_SaleDocDetail n ON n.SaleDocId = i.ReferenceDocId AND "
        "n.SubId = i.ReferenceSubId WHERE i.SaleDocId = " +
        invoice + " ORDER BY i.Line";
    const std::string crates =
        "SELECT Empty, DocIdRef, LineRef, TotalDeliveredQty FROM "
        "QV_SaleEmptyMovDetail WHERE Document_Id = " +
        invoice + " ORDER BY DocIdRef";
    ASSERT_EQ(Query(carried), (StoredRows{{1LL, 1LL, 1LL, 1LL, "", 0.0},
                                          {2LL, 1LL, 2LL, 2LL, "BIRRA66", 120.0},
                                          {3LL, 2LL, 1LL, 1LL, "BIRRA66", 60.0}}));
    const StoredRows note = Query("SELECT * FROM ERP_SaleDocDetail WHERE SaleDocId = 1");

    const std::string firstNote = std::string("doc ") + kDeliveryNotes + " --key SaleDocId=1";
    const ProgramRun removed = With(firstNote, R"({"lines": [{"row": 1, "delete": true}]})");
    EXPECT_NE(removed.exitCode, 0) << removed.output;
    EXPECT_THAT(removed.output, HasSubstr("La riga 1 è ripresa nel documento " + invoiceNo +
                                          ": non si può togliere"));
    const ProgramRun reitemised = With(firstNote, R"({"lines": [{"row": 2, "Item": "ACQUA1L"}]})");
    EXPECT_NE(reitemised.exitCode, 0) << reitemised.output;
    EXPECT_THAT(reitemised.output, HasSubstr("La riga 2 è ripresa nel documento " + invoiceNo));
    EXPECT_EQ(Query("SELECT * FROM ERP_SaleDocDetail WHERE SaleDocId = 1"), note);

    // The invoice lets the description go; then the note may lose it.
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kInvoices + " --key SaleDocId=" + invoice,
                                 R"({"lines": [{"row": 1, "delete": true}]})"));
    const StoredRows before = Query(crates);
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(before[0], (std::vector<DbValue>{"CASSA12", 1LL, 2LL, 10.0}));
    ASSERT_NO_FATAL_FAILURE(Step(firstNote, R"({"lines": [{"row": 1, "delete": true}]})"));
    EXPECT_EQ(Query(carried), (StoredRows{{1LL, 1LL, 1LL, 1LL, "BIRRA66", 120.0},
                                          {2LL, 2LL, 1LL, 1LL, "BIRRA66", 60.0}}));
    EXPECT_EQ(Query(crates), (StoredRows{{"CASSA12", 1LL, 1LL, 10.0}, before[1]}));
    // The note's own crates, which its invoiced grid keeps, name its beer by its new number.
    EXPECT_EQ(Query("SELECT Empty, LineRef FROM QV_SaleEmptyMovDetail WHERE Document_Id = 1 AND "
                    "DocType = 3407873"),
              (StoredRows{{"CASSA12", 1LL}}));
}

// The returns check reads the customer's crates where no stock row of his is needed: a note that
// posts nothing (no inventory reason) leaves no row that holds nothing, killed before each of
// its commits and completed by the next run too, and a return above a stock he never had is
// refused against a balance of 0 with nothing stored.
TEST_F(SalesEmptiesRoadScenarioTest, TheCrateCheckLeavesNoStockRowThatHoldsNothing) {
    const auto rowsHoldingNothing = [this] {
        return Number(
            "SELECT COUNT(*) FROM ERP_ItemsStorageQty WHERE InventoryQty = 0 AND DeliveredQty = 0 "
            "AND ReturnedQty = 0 AND AdjustmentQty = 0 AND OpeningQty = 0");
    };
    const std::string unposted = R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
                                     "lines": [{"Item": "BIRRA66", "Packs": 3}]})";
    for (const char* kill : {"", "commit:1", "commit:2", "commit:3"}) {
        SCOPED_TRACE(kill);
        if (*kill) setenv("CALICORE_TEST_KILL", kill, 1);
        With(std::string("doc ") + kDeliveryNotes, unposted);
        unsetenv("CALICORE_TEST_KILL");
        const ProgramRun next = On("init");
        EXPECT_EQ(next.exitCode, 0) << next.output;
        EXPECT_EQ(rowsHoldingNothing(), 0);
        EXPECT_EQ(CrateBalance("VUOTI"), 0.0);
    }
    ASSERT_GE(Count("ERP_SaleDoc"), 1) << "some saves went through";

    ASSERT_NO_FATAL_FAILURE(
        Step("doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
             R"({"header": {"QV_SaleDefault_PostBookInvReturn": true}})"));
    const auto before = Dump();
    const ProgramRun refused = With("doc ERP.Sales.Documents.ReturnsFromCustomer",
                                    R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
                                                   "ERP_SaleDoc_InventoryReason": "RESC"},
                                        "lines": [{"Item": "BIRRA66", "Packs": 2}]})");
    EXPECT_NE(refused.exitCode, 0) << refused.output;
    EXPECT_THAT(refused.output, HasSubstr("superiore alla giacenza = 0"));
    EXPECT_EQ(Dump(), before);
}

}  // namespace
