// The host's sales procedures driven through calicore run on a fresh company: deferred
// invoicing of delivery notes, a loading form filling a new invoice, and the fulfilment of a
// sale order into a delivery note whose empties are posted. Checks read the stored data.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "HostDocuments.h"
#include "ProgramRun.h"
#include "TempFolder.h"
#include "TestLibraries.h"
#include "tboledb/SqlConnection.h"

namespace {

using OrderedJson = nlohmann::ordered_json;
using Words = std::vector<std::string>;
using namespace host_documents;

// Invoices and delivery notes share the ERP_SaleDoc table, so the checks filter on this
// DocumentType to count or find invoices alone.
constexpr long long kInvoiceType = 3407874;

// GoogleTest builds a new fixture object for each test, so every test starts from its own folder
// and its own company.db. The procedures run in a separate calicore process, and the checks read
// that database over a connection of their own.
class HostSalesBatchesTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so no test runs on a company that
    // was not seeded.
    void SetUp() override {
        const ProgramRun seed = Calicore({"demo", "--seed"});
        ASSERT_EQ(seed.exitCode, 0) << seed.err;
    }
    // Runs calicore against the fixture's database, on a fixed date that falls in the period
    // Balance() reads. A null json adds no --json argument. Otherwise the input goes to a
    // step.json that the next call overwrites, so calls must follow one another; runs that overlap
    // need a file each.
    ProgramRun Calicore(Words args, const OrderedJson& json = nullptr) const {
        args.insert(args.end(), {"--db", Db(), "--date", "2026-03-10"});
        if (!json.is_null()) {
            const auto file = m_Folder.Path() / "step.json";
            // The temporary stream is destroyed at the end of this statement, which flushes and
            // closes the file before the process that reads it starts.
            std::ofstream(file) << json.dump();
            args.insert(args.end(), {"--json", file.string()});
        }
        return ProgramRun::Of(TestLibraries::LibDir() / ".." / "bin" / "calicore", args,
                              m_Folder.Path());
    }
    // A delivery note of BAR01 with `packs` cases of beer, each in a crate.
    long long DeliveryNote(double packs) const {
        // The extra pair of braces around the line makes "lines" an array holding one object;
        // without it the fields would form the object itself.
        const OrderedJson note = {
            {"header", {{"ERP_SaleDoc_CustSupp", "BAR01"}, {"ERP_SaleDoc_InventoryReason", "VEN"}}},
            {"lines", {{{"Item", "BIRRA66"}, {"Packs", packs}}}}};
        const ProgramRun run = Calicore({"doc", kDeliveryNotes}, note);
        // An ASSERT cannot be used in a function that returns a value, so a failed run is recorded
        // here and 0 is returned in place of an id.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.exitCode ? 0
                            : OrderedJson::parse(run.out)["record"]["SaleDocId"].get<long long>();
    }
    // Each call opens a new connection, so the result shows what the finished calicore runs have
    // stored.
    std::vector<std::vector<DbValue>> Query(const std::string& sql) const {
        SqlConnection company;
        company.Open(Db(), false);
        return company.Query(sql);
    }
    // Reads the first column of the first row only, and gives 0 when there is no row. The column
    // must hold an integer, because std::get throws on another alternative such as a null.
    long long Number(const std::string& sql) const {
        const auto rows = Query(sql);
        return rows.empty() ? 0 : std::get<long long>(rows[0][0]);
    }
    // BAR01's balance of crates at the empties storage in March 2026.
    double Balance() const {
        // The balance is the opening quantity plus deliveries less returns: nine crates delivered
        // and three returned give 0 + 9 - 3 = 6. The year and period must match the --date given
        // to the runs.
        const auto rows = Query(
            "SELECT InventoryQty + DeliveredQty - ReturnedQty FROM ERP_ItemsStorageQty WHERE "
            "FiscalYear = 2026 AND FiscalPeriod = 3 AND Item = 'CASSA12' AND Specificator = "
            "'BAR01' AND Storage = 'VUOTI'");
        // A missing row counts as a zero balance, so a delivery that posted no empties fails the
        // comparison instead of crashing the test.
        return rows.empty() ? 0.0 : std::get<double>(rows[0][0]);
    }
    std::string Db() const { return (m_Folder.Path() / "company.db").string(); }

    TempFolder m_Folder;
};

TEST_F(HostSalesBatchesTest, DeferredInvoicingCollectsTwoDeliveryNotesIntoOneInvoice) {
    const long long first = DeliveryNote(5);
    const long long second = DeliveryNote(3);
    // The stand-in issues no note yet: the run takes the notes not issued too.
    const OrderedJson run = {{"header", {{"IssuedOnly", false}}}};
    const ProgramRun invoicing = Calicore({"run", kDeferredInvoicing}, run);
    ASSERT_EQ(invoicing.exitCode, 0) << invoicing.err;
    // Exactly one invoice must exist before its id is read, since Number() would silently take the
    // first of several.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM ERP_SaleDoc WHERE DocumentType = " +
                     std::to_string(kInvoiceType)),
              1);
    const long long invoice = Number("SELECT SaleDocId FROM ERP_SaleDoc WHERE DocumentType = " +
                                     std::to_string(kInvoiceType));
    // Both notes carry the same item, yet the invoice keeps a separate line for each, with its own
    // reference to the note.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM ERP_SaleDocDetail WHERE SaleDocId = " +
                     std::to_string(invoice) + " AND Item = 'BIRRA66' AND ReferenceDocId IN (" +
                     std::to_string(first) + ", " + std::to_string(second) + ")"),
              2);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM ERP_SaleDoc WHERE Invoiced = 1"), 2);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM ERP_CrossReferences WHERE DerivedDocId = " +
                     std::to_string(invoice)),
              2);
    // The notes moved 5 + 3 = 8 crates. A second posting by the invoice would give 16.
    EXPECT_EQ(Balance(), 8) << "invoicing the notes moves no empties again";

    // Nothing is left to invoice: the second run fails saying so, and changes nothing.
    const ProgramRun again = Calicore({"run", kDeferredInvoicing}, run);
    ASSERT_EQ(again.exitCode, 1) << again.err;
    EXPECT_NE(again.err.find("Nessuna fattura generata"), std::string::npos) << again.err;
    EXPECT_TRUE(OrderedJson::parse(again.out)["changes"].empty()) << again.out;
}

// Three returns of crates booked at once, and one refused meanwhile: each run lists only the
// rows it wrote itself (one return note and its entry), whatever the others commit while it
// runs; the refused one lists none.
TEST_F(HostSalesBatchesTest, RunsAtOnceEachListOnlyTheirOwnChanges) {
    // DeliveryNote() reports a failure without stopping the test, so the 0 it returns is caught
    // here.
    ASSERT_NE(DeliveryNote(9), 0);
    // The commands are an ordered list: the edit of row 1 stands between the two "Start" commands.
    // Each accepted run returns one crate.
    const OrderedJson back = {
        {"header", {{"Specificatore", "BAR01"}}},
        {"commands", {"Start", {{"lines", {{{"row", 1}, {"Quantity", 1}}}}}, "Start"}}};
    const OrderedJson refused = {{"header", {{"Specificatore", "NOBODY"}}}};
    std::vector<std::future<ProgramRun>> runs;
    for (int i = 0; i < 4; ++i) {
        // Each run gets its own folder and step.json, because the single file written by
        // Calicore() would be overwritten while another run still needs it.
        const auto folder = m_Folder.Path() / ("run" + std::to_string(i));
        std::filesystem::create_directories(folder);
        const auto file = folder / "step.json";
        std::ofstream(file) << (i < 3 ? back : refused).dump();
        // The async policy puts each run on its own thread; the default policy could defer them
        // until get() and run them one by one. The paths are captured by copy, as they go out of
        // scope with each iteration. If an ASSERT below returns early, the futures' destructors
        // still wait for their threads, so the fixture outlives them.
        runs.push_back(std::async(std::launch::async, [this, file, folder] {
            return ProgramRun::Of(TestLibraries::LibDir() / ".." / "bin" / "calicore",
                                  {"run", kReturnBatch, "--db", Db(), "--date", "2026-03-10",
                                   "--json", file.string()},
                                  folder);
        }));
    }
    // Results are collected in the order of starting, so index 3 is the refused run whichever
    // finishes first.
    for (int i = 0; i < 4; ++i) {
        const ProgramRun run = runs[static_cast<size_t>(i)].get();
        SCOPED_TRACE(i);
        if (i == 3) {
            EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
            EXPECT_THAT(run.err, ::testing::Not(::testing::HasSubstr("stored changes")));
            continue;
        }
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const OrderedJson changes = OrderedJson::parse(run.out)["changes"];
        // All three returns write to this table, so a run that counted the others' commits too
        // could show 2 or 3 new rows here.
        EXPECT_EQ(changes["ERP_InventoryEntries"], (OrderedJson{{"new", 1}, {"gone", 0}}))
            << changes.dump();
        // Its own return note, not the others'.
        EXPECT_EQ(changes["ERP_SaleDoc"], (OrderedJson{{"new", 1}, {"gone", 0}})) << changes.dump();
    }
    EXPECT_EQ(Balance(), 6) << "three crates of nine back";
}

TEST_F(HostSalesBatchesTest, TheDeliveryNotesLoadingFormFillsAndSavesANewInvoice) {
    const long long note = DeliveryNote(4);
    const OrderedJson load = {{"header", {{"Customer", "BAR01"}, {"Target", "Invoice"}}},
                              {"lines", {{{"row", 1}, {"Selected", true}}}}};
    const ProgramRun run = Calicore({"run", kDNLoading}, load);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const long long invoice = Number("SELECT SaleDocId FROM ERP_SaleDoc WHERE DocumentType = " +
                                     std::to_string(kInvoiceType));
    // Zero means that no invoice was found, and the line check below would then search for a
    // document that does not exist.
    ASSERT_NE(invoice, 0) << run.out;
    EXPECT_EQ(Number("SELECT COUNT(*) FROM ERP_SaleDocDetail WHERE SaleDocId = " +
                     std::to_string(invoice) + " AND ReferenceDocId = " + std::to_string(note) +
                     " AND ReferenceLine = 1 AND Packs = 4"),
              1);

    // The same header without a selected row must be refused.
    const OrderedJson nothing = {{"header", {{"Customer", "BAR01"}, {"Target", "Invoice"}}}};
    const ProgramRun refused = Calicore({"run", kDNLoading}, nothing);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_THAT(refused.err, ::testing::HasSubstr("Nessun documento selezionato"));
}

// The same form run from the invoice being entered ("load"): the invoice takes the note's lines
// before its own and is saved once; a document the form does not offer, or a form that cannot
// load into the document, stores nothing.
TEST_F(HostSalesBatchesTest, AnInvoiceEnteredWithTheLoadKeyTakesTheNotesLinesFirst) {
    const long long note = DeliveryNote(4);
    const auto invoice = [&](const OrderedJson& documents, const char* finder) {
        return OrderedJson{{"header", {{"ERP_SaleDoc_CustSupp", "BAR01"}}},
                           {"load", {{"finder", finder}, {"documents", documents}}},
                           {"lines", {{{"Item", "BIRRA66"}, {"Packs", 1}}}}};
    };
    const std::string invoices =
        "SELECT COUNT(*) FROM ERP_SaleDoc WHERE DocumentType = " + std::to_string(kInvoiceType);
    // Each case pairs a load request with a fragment of the error it must give. The braces around
    // an id make a one-element array.
    const struct {
        const char* name;
        OrderedJson documents;
        const char* finder;
        const char* error;
    } refused[] = {
        {"a document the form does not list",
         {note + 100},
         kDNLoading,
         "does not offer the document"},
        {"a form that loads into other documents",
         {note},
         kQuotationLoading,
         "does not offer the document"},
        {"no such form", {note}, "ERP.Sales.LoadingForms.Nothing", "cannot open"},
        {"no documents", OrderedJson::array(), kDNLoading, "\"documents\""},
    };
    // The cases share one database, so the invoice count must still be zero after each. The valid
    // load that follows uses the same note, which shows that the refusals left it available.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = Calicore({"doc", kInvoices}, invoice(c.documents, c.finder));
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_THAT(run.err, ::testing::HasSubstr(c.error));
        EXPECT_EQ(Number(invoices), 0);
    }

    const ProgramRun run = Calicore({"doc", kInvoices}, invoice({note}, kDNLoading));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const long long id = OrderedJson::parse(run.out)["record"]["SaleDocId"].get<long long>();
    EXPECT_EQ(Query("SELECT Line, Packs, ReferenceDocId FROM ERP_SaleDocDetail WHERE SaleDocId = " +
                    std::to_string(id) + " AND Item = 'BIRRA66' ORDER BY Line"),
              (std::vector<std::vector<DbValue>>{{1LL, 4.0, note}, {2LL, 1.0, DbValue()}}));
    EXPECT_EQ(Number(invoices), 1);
}

// A load whose form goes through but that reports an error on the invoice it fills fails the
// run, and the invoice is not stored.
TEST_F(HostSalesBatchesTest, ALoadThatReportsAnErrorOnTheInvoiceStoresNothing) {
    const long long note = DeliveryNote(4);
    // The installed manifest is read, extended with one more library and written to the test's
    // folder, so the other tests keep using the original list.
    auto libraries = LibraryManifest::Read(TestLibraries::LibDir() / LibraryManifest::kFileName);
    libraries.push_back(TestLibraries::Questions());
    const std::string manifest = TestLibraries::WriteManifest(m_Folder.Path(), libraries).string();
    const OrderedJson invoice = {{"header", {{"ERP_SaleDoc_CustSupp", "BAR01"}}},
                                 {"load", {{"finder", kDNLoading}, {"documents", {note}}}}};
    const ProgramRun run = Calicore({"doc", kInvoices, "--manifest", manifest}, invoice);
    EXPECT_EQ(run.exitCode, 1) << run.out;
    // Checking the message as well as the exit code tells this error from any other reason for the
    // run to fail.
    EXPECT_THAT(run.err, ::testing::HasSubstr("Riga caricata non valida"));
    EXPECT_EQ(Number("SELECT COUNT(*) FROM ERP_SaleDoc WHERE DocumentType = " +
                     std::to_string(kInvoiceType)),
              0);
}

TEST_F(HostSalesBatchesTest, AQuotationIsLoadedIntoANewSaleOrder) {
    const OrderedJson quotation = {{"header", {{"ERP_CustQuotas_CustSupp", "BAR01"}}},
                                   {"lines", {{{"Item", "BIRRA66"}, {"Packs", 10}}}}};
    const ProgramRun entered = Calicore({"doc", kQuotations}, quotation);
    ASSERT_EQ(entered.exitCode, 0) << entered.err;
    // The id comes from the record that the run prints, and the order's line must refer back to
    // it.
    const long long id = OrderedJson::parse(entered.out)["record"]["CustQuotaId"].get<long long>();
    const OrderedJson load = {{"header", {{"Customer", "BAR01"}}},
                              {"lines", {{{"row", 1}, {"Selected", true}}}}};
    const ProgramRun run = Calicore({"run", kQuotationLoading}, load);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string quoted = std::to_string(id);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM ERP_SaleOrdDetails WHERE Item = 'BIRRA66' AND Packs = "
                     "10 AND CustQuotaId = " +
                     quoted + " AND ReferenceDocId = " + quoted),
              1);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM ERP_SalesOrder WHERE CustSupp = 'BAR01'"), 1);
}

TEST_F(HostSalesBatchesTest, AnOrderIsFulfilledIntoADeliveryNoteThatPostsItsEmpties) {
    const OrderedJson order = {{"header", {{"ERP_SalesOrder_CustSupp", "BAR01"}}},
                               {"lines", {{{"Item", "BIRRA66"}, {"Packs", 6}}}}};
    const ProgramRun entered = Calicore({"doc", kSaleOrders}, order);
    ASSERT_EQ(entered.exitCode, 0) << entered.err;
    const OrderedJson fulfil = {{"header", {{"Customer", "BAR01"}, {"InventoryReason", "VEN"}}},
                                {"lines", {{{"row", 1}, {"Selected", true}}}}};
    const ProgramRun run = Calicore({"run", kFulfilment}, fulfil);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // This is the DocumentType of delivery notes, which differs from kInvoiceType, so an invoice
    // created by mistake would not be counted.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM ERP_SaleDoc WHERE DocumentType = 3407873"), 1);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM ERP_SaleDocDetail WHERE Item = 'BIRRA66' AND "
                     "Packs = 6"),
              1);
    // The query has no filter and Number() reads one row, so the check relies on the order entered
    // above being the first in the table.
    EXPECT_EQ(Number("SELECT Delivered FROM ERP_SalesOrder"), 1);
    // Six packs ordered means six crates delivered, one for each case.
    EXPECT_EQ(Balance(), 6);
}

}  // namespace
