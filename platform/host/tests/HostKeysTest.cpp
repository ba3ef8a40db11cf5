// How a user names and finds stored records through the program, on the demo company after
// its main road: the columns --key takes and what a column that names no record answers, the
// find mode of the host's own documents, the enumerations typed by their items' names, and a
// batch run that fails printing what it showed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

namespace host_keys_test {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;
using namespace host_documents;

constexpr const char* kBillsOfLading = "ERP.Purchases.Documents.BillOfLading";
constexpr const char* kPurchaseInvoices = "ERP.Purchases.Documents.Invoice";
constexpr const char* kReasons = "ERP.Inventory.Documents.InventoryReasons";

// The tests share one company, seeded once for the suite, so a row that one test stores or deletes
// is there for those that run after it. Expected counts and ids are therefore read from the
// database where they depend on what was entered. A new test must not rely on a table being empty,
// nor give BAR01 or ENO02 documents without checking the key cases below.
class HostKeysTest : public ::testing::Test {
protected:
    // The demo's road (notes and a return of BAR01, a bill of lading from BIRRIFICIO), and one
    // note of ENO02.
    static void SetUpTestSuite() {
        // The folder comes before the first run, because Calicore() and Db() both build their
        // paths from it.
        s_pFolder = new TempFolder;
        const ProgramRun demo = Calicore({"demo"});
        ASSERT_EQ(demo.exitCode, 0) << demo.err;
        // This has to stay the one delivery note of ENO02: the key CustSupp=ENO02 finds a record
        // because a single note holds that value, while BAR01 has several and serves the ambiguous
        // case.
        const ProgramRun note =
            Calicore({"doc", kDeliveryNotes},
                     {{"header",
                       {{"ERP_SaleDoc_CustSupp", "ENO02"}, {"ERP_SaleDoc_InventoryReason", "VEN"}}},
                      {"lines", {{{"Item", "BIRRA66"}, {"Packs", 1}}}}});
        ASSERT_EQ(note.exitCode, 0) << note.err;
    }
    // The folder belongs to the suite and not to a test object, so it is released here, after the
    // last test.
    static void TearDownTestSuite() {
        delete s_pFolder;
        s_pFolder = nullptr;
    }

    // Runs the program on the shared company and returns its exit code and both outputs. The
    // arguments are taken by value because the options are appended to them. A null json sends no
    // --json at all, which is how read commands such as show and find are run.
    static ProgramRun Calicore(Words args, const Json& json = nullptr) {
        args.insert(args.end(), {"--db", Db()});
        if (!json.is_null()) {
            const auto file = s_pFolder->Path() / "step.json";
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before the program opens the file. Each run overwrites the step of the one before
            // it.
            std::ofstream(file) << json.dump();
            args.insert(args.end(), {"--json", file.string()});
        }
        return ProgramRun::Of(TestLibraries::LibDir() / ".." / "bin" / "calicore", args,
                              s_pFolder->Path());
    }
    static std::string Db() { return (s_pFolder->Path() / "company.db").string(); }
    // Opens a connection for this query alone, which ends with the call, so the test holds no
    // connection of its own while the program runs unless it opens one itself.
    static std::vector<std::vector<DbValue>> Query(const std::string& sql) {
        SqlConnection company;
        company.Open(Db(), false);
        return company.Query(sql);
    }
    // Reads the first column of the first row. The query must return at least one row, since
    // [0][0] is not checked, and the column must be an integer: std::get throws on another type.
    static long long Number(const std::string& sql) {
        return std::get<long long>(Query(sql)[0][0]);
    }

    static TempFolder* s_pFolder;
};

TempFolder* HostKeysTest::s_pFolder = nullptr;

TEST_F(HostKeysTest, AKeyNamesARecordByAColumnThatCanAndNamesThoseThatCanWhenItCannot) {
    // The document type keeps the query to delivery notes, as ERP_SaleDoc holds the customer's
    // returns too.
    const long long enoNote = Number(
        "SELECT SaleDocId FROM ERP_SaleDoc WHERE CustSupp = 'ENO02' AND DocumentType = "
        "3407873");
    const long long bill = Number(
        "SELECT PurchaseDocId FROM ERP_PurchaseDoc WHERE Supplier = "
        "'BIRRIFICIO' AND DocumentType = 9830400");
    // The number is read back instead of written here, so the test does not depend on how the demo
    // numbers its bills.
    const std::string billNo = std::get<std::string>(Query(
        "SELECT DocNo FROM ERP_PurchaseDoc WHERE PurchaseDocId = " + std::to_string(bill))[0][0]);
    // DocNo stands in both halves because it is a browse column and a find column at once.
    // SaleDocId belongs to the browse alone and CustSupp to the find mode alone, as the "key" list
    // of describe shows in the next test.
    const std::string usable =
        "--key names one by SaleDocId or DocNo; or by DocNo or CustSupp when one record alone "
        "holds the value";
    // The exit code decides how "says" is read: with 0 it is a column and its value in the record
    // printed, otherwise a piece of the error text. Code 1 is a key that does not lead to one
    // record, 2 a column that cannot be used as a key.
    const struct {
        const char* ns;
        std::string key;
        int exitCode;
        std::string says;  // on standard error; a column of the record found, "COLUMN=VALUE"
    } cases[] = {
        // The browse's columns, and the find mode's when one record alone holds the value.
        {kDeliveryNotes, "CustSupp=ENO02", 0, "SaleDocId=" + std::to_string(enoNote)},
        {kCustomers, "CompanyName=Enoteca del Borgo", 0, "CustSupp=ENO02"},
        {kItems, "Description=Crate for 6 bottles", 0, "Item=CASSA6"},
        {kBillsOfLading, "DocNo=" + billNo + "&Supplier=BIRRIFICIO", 0,
         "PurchaseDocId=" + std::to_string(bill)},
        // Several hold it: named, one to choose.
        {kDeliveryNotes, "CustSupp=BAR01", 1,
         "records of " + std::string(kDeliveryNotes) + " hold CustSupp=BAR01: SaleDocId="},
        // None holds it: the bill is no purchase invoice.
        {kPurchaseInvoices, "DocNo=" + billNo + "&Supplier=BIRRIFICIO", 1, "no record of"},
        {kDeliveryNotes, "DocNo=999", 1, "no record of"},
        // A column that names no record: bad use, naming those that do.
        {kDeliveryNotes, "InventoryReason=VEN", 2,
         "the column \"InventoryReason\" names no record of " + std::string(kDeliveryNotes) + "; " +
             usable},
        {kDeliveryNotes, "InvEntryId=3", 2, usable},
        {kDeliveryNotes, "SaleDocId=1&InventoryReason=VEN", 2, usable},
        {kDeliveryNotes, "Nope=1", 2, "the document has no column \"Nope\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ns) + " " + c.key);
        const ProgramRun show = Calicore({"show", c.ns, "--key", c.key});
        EXPECT_EQ(show.exitCode, c.exitCode) << show.err;
        if (c.exitCode != 0) {
            // A refused key has no record to compare, so the case ends with its message.
            EXPECT_THAT(show.err, HasSubstr(c.says));
            continue;
        }
        const Json shown = Json::parse(show.out);
        // The text is cut at its first "=": "CustSupp=ENO02" looks up the column CustSupp here and
        // compares it with ENO02 below.
        const Json& held = shown["record"][c.says.substr(0, c.says.find('='))];
        // A text value is taken without its JSON quotes, while a number is compared by its digits:
        // an id 7 dumps as 7, which matches "SaleDocId=7".
        EXPECT_EQ(held.is_string() ? held.get<std::string>() : held.dump(),
                  c.says.substr(c.says.find('=') + 1));
    }
    // The same key changes the record it shows.
    const ProgramRun changed = Calicore({"doc", kDeliveryNotes, "--key", "CustSupp=ENO02"},
                                        {{"lines", {{{"row", 1}, {"Packs", 2}}}}});
    EXPECT_EQ(changed.exitCode, 0) << changed.err;
    // One pack was entered and the key's run makes it 2. The quantity follows the packs, 2 x 12 =
    // 24, so the count also shows that the line was worked out again.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM ERP_SaleDocDetail WHERE SaleDocId = " +
                     std::to_string(enoNote) + " AND Qty = 24"),
              1);
}

TEST_F(HostKeysTest, FindListsTheRecordsOfTheDocumentsKindByNumberPartyOrDescription) {
    const ProgramRun notes = Calicore({"find", kDeliveryNotes, "--key", "CustSupp=BAR01"});
    ASSERT_EQ(notes.exitCode, 0) << notes.err;
    const Json matches = Json::parse(notes.out)["matches"];
    // The count comes from the same table with the same customer and type, so notes added by other
    // tests of the suite do not break it.
    EXPECT_EQ(matches.size(),
              static_cast<size_t>(Number("SELECT COUNT(*) FROM ERP_SaleDoc WHERE CustSupp = "
                                         "'BAR01' AND DocumentType = 3407873")));
    // Without this floor, an empty list would agree with an empty table and the loop below would
    // check nothing.
    EXPECT_GE(matches.size(), 2u);
    for (const Json& match : matches) {
        EXPECT_EQ(match["CustSupp"], "BAR01");
        EXPECT_EQ(match["DocumentType"], 3407873) << "the customer's notes, not his returns";
    }
    // The key is typed in lower case and the item reads "Crate for 6 bottles". SQLite's LIKE
    // ignores the case of ASCII letters, so the count below expects a match on the start of the
    // text, whatever its case.
    const ProgramRun crates = Calicore({"find", kItems, "--key", "Description=crate"});
    ASSERT_EQ(crates.exitCode, 0) << crates.err;
    EXPECT_EQ(Json::parse(crates.out)["matches"].size(),
              static_cast<size_t>(
                  Number("SELECT COUNT(*) FROM ERP_Item WHERE Description LIKE 'crate%'")));

    // A search that finds nothing exits with 1. A column that find does not search is bad use and
    // exits with 2, naming the columns it takes.
    const ProgramRun none = Calicore({"find", kCustomers, "--key", "CompanyName=Nobody"});
    EXPECT_EQ(none.exitCode, 1);
    const ProgramRun unsearched =
        Calicore({"find", kDeliveryNotes, "--key", "InventoryReason=VEN"});
    EXPECT_EQ(unsearched.exitCode, 2);
    EXPECT_THAT(unsearched.err, HasSubstr("it finds them by DocNo or CustSupp"));

    // describe marks the columns --key takes, and only those.
    const ProgramRun described = Calicore({"describe", kDeliveryNotes});
    ASSERT_EQ(described.exitCode, 0) << described.err;
    // The whole array is compared, so an extra column fails as a missing one does. With
    // ordered_json the order of the members inside each object counts too.
    EXPECT_EQ(Json::parse(described.out)["key"],
              Json::parse(R"([{"name": "SaleDocId", "type": "whole number", "browse": true},
                              {"name": "DocNo", "type": "text", "browse": true, "find": true},
                              {"name": "CustSupp", "type": "text", "find": true}])"));
}

TEST_F(HostKeysTest, AnEnumerationListsItsItemsAndTakesOneByItsName) {
    const ProgramRun described = Calicore({"describe", kReasons});
    ASSERT_EQ(described.exitCode, 0) << described.err;
    const Json reasons = Json::parse(described.out);
    Json action;
    // The field is looked up by its name, so the test does not depend on its place in the form.
    for (const Json& field : reasons["fields"])
        if (field["name"] == "ERP_InventoryReasons_Phase1ReceivedAction") action = field;
    // Index 1 is the second item. The error message further down lists the four in order, with
    // values from 6291456 to 6291459.
    EXPECT_EQ(action["items"][1], (Json{{"text", "Increase"}, {"value", 6291457}})) << action;
    EXPECT_FALSE(action.contains("firstValue"));

    // The name is typed in lower case while the item is "Increase": the match ignores case, and
    // what is stored is the item's number, not its text.
    const ProgramRun typed = Calicore(
        {"doc", kReasons}, {{"header",
                             {{"ERP_InventoryReasons_Reason", "CAR"},
                              {"ERP_InventoryReasons_Phase1ReceivedAction", "increase"}}}});
    ASSERT_EQ(typed.exitCode, 0) << typed.err;
    EXPECT_EQ(Number("SELECT Phase1ReceivedAction FROM ERP_InventoryReasons WHERE Reason = 'CAR'"),
              6291457);

    const ProgramRun refused =
        Calicore({"doc", kReasons}, {{"header",
                                      {{"ERP_InventoryReasons_Reason", "CAR2"},
                                       {"ERP_InventoryReasons_Phase1ReceivedAction", "more"}}}});
    EXPECT_EQ(refused.exitCode, 1);
    // The refusal lists the names with their values, so the user can pick one without running
    // describe.
    EXPECT_THAT(refused.err, HasSubstr("it takes one of \"No action\" (6291456), \"Increase\" "
                                       "(6291457), \"Decrease\" (6291458), \"Reset\" (6291459)"));
    EXPECT_EQ(Number("SELECT COUNT(*) FROM ERP_InventoryReasons WHERE Reason = 'CAR2'"), 0);
}

// A crate without its unit row on the returns item cannot be returned through the batch: the
// failed run prints, as one that succeeds, the box that says why, and stores nothing.
TEST_F(HostKeysTest, AFailedReturnRunPrintsItsJsonWithTheBoxThatSaysWhy) {
    // No transaction is begun on this connection, so the deletion below is committed at once and
    // the program's runs see it. The row is not put back: tests that run later on this company go
    // without it.
    SqlConnection company;
    company.Open(Db(), false);
    company.Execute(
        "DELETE FROM ERP_ItemsComparableUoM WHERE Item = 'RESOVUOTI' AND Empty = "
        "'CASSA6'");
    const ProgramRun note = Calicore(
        {"doc", kDeliveryNotes},
        {{"header", {{"ERP_SaleDoc_CustSupp", "BAR01"}, {"ERP_SaleDoc_InventoryReason", "VEN"}}},
         {"lines", {{{"Item", "ACQUA1L"}, {"Packs", 3}}}}});
    ASSERT_EQ(note.exitCode, 0) << note.err;
    // Counted after the note is stored, so a difference at the end could come from the batch run
    // alone.
    const long long documents = Number("SELECT COUNT(*) FROM ERP_SaleDoc");

    // The first Start lists the balances, the step between types 2 in the second row, and the last
    // Start tries to book it. The failure therefore comes after a listing that worked, which is
    // why there are lines to print.
    const ProgramRun run =
        Calicore({"run", kReturnBatch},
                 {{"header", {{"Specificatore", "BAR01"}}},
                  {"commands", {"Start", {{"lines", {{{"row", 2}, {"Quantity", 2}}}}}, "Start"}}});
    EXPECT_EQ(run.exitCode, 1) << run.out;
    const std::string box = "L'articolo RESOVUOTI è privo del vuoto CASSA6";
    EXPECT_THAT(run.err, HasSubstr("line 1 (row 2), column \"Quantity\""));
    EXPECT_THAT(run.err, HasSubstr(box));
    // Standard output must still parse as JSON although the run failed: a caller reads the box
    // from there, and the same text from standard error.
    const Json printed = Json::parse(run.out);
    ASSERT_FALSE(printed["boxes"].empty()) << run.out;
    EXPECT_THAT(printed["boxes"][0]["text"].get<std::string>(), HasSubstr(box));
    EXPECT_EQ(printed["lines"].size(), 2u) << "the balances it listed";
    EXPECT_TRUE(printed["changes"].empty());
    EXPECT_EQ(Number("SELECT COUNT(*) FROM ERP_SaleDoc"), documents);
}

}  // namespace host_keys_test
