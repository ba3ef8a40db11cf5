// "calicore doc" run as the user runs it, on a company of its own in a temporary folder.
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
#include "host/LibraryManifest.h"
#include "tboledb/SqlConnection.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

using Json = nlohmann::json;
using Words = std::vector<std::string>;
using Rows = std::vector<std::vector<DbValue>>;

using namespace host_documents;

// Enters, changes, shows and deletes documents through the calicore command line, then compares
// what the program printed with what the tables hold. Each test starts from a company freshly made
// by init. Doc writes a JSON description to a file and enters it as a new document, while Calicore
// runs any other command on the same company. Query and Count read the database directly, so a
// result is confirmed without relying on the program's own output. Tests that need other records,
// such as units or customers, enter them first through their documents.
class HostDocTest : public ::testing::Test {
protected:
    // Only init and demo create a company.
    void SetUp() override {
        // A fatal failure here keeps the test body from running without a company.
        ASSERT_EQ(ProgramRun::Of(TestLibraries::LibDir() / ".." / "bin" / "calicore",
                                 {"init", "--db", Db()}, m_Folder.Path())
                      .exitCode,
                  0);
    }
    // The document entered from `description` (JSON text), with the build's libraries, or
    // with the questions' client document too.
    ProgramRun Doc(const std::string& ns, const std::string& description,
                   bool questions = false) const {
        const auto json = m_Folder.Path() / "doc.json";
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the program reads it. Each call overwrites the file of the one before.
        std::ofstream(json) << description;
        Words args{"doc", ns, "--db", Db(), "--json", json.string()};
        // Takes the build's list of libraries, adds the questions library and passes the result
        // with --manifest, so the extra message boxes and fields appear only in tests that ask for
        // them.
        if (questions) {
            auto libraries =
                LibraryManifest::Read(TestLibraries::LibDir() / LibraryManifest::kFileName);
            libraries.push_back(TestLibraries::Questions());
            args.push_back("--manifest");
            args.push_back(TestLibraries::WriteManifest(m_Folder.Path(), libraries).string());
        }
        return ProgramRun::Of(TestLibraries::LibDir() / ".." / "bin" / "calicore", args,
                              m_Folder.Path());
    }
    // calicore with `args` on the company; `description`, when given, as its --json file.
    ProgramRun Calicore(Words args, const std::string& description = "") const {
        // The database option goes behind the caller's words, because the command name has to stay
        // first. The list is taken by value, so the caller's copy does not change.
        args.insert(args.end(), {"--db", Db()});
        // An empty description means that no --json option is passed, as for show, run and delete.
        if (!description.empty()) {
            const auto json = m_Folder.Path() / "args.json";
            std::ofstream(json) << description;
            args.insert(args.end(), {"--json", json.string()});
        }
        return ProgramRun::Of(TestLibraries::LibDir() / ".." / "bin" / "calicore", args,
                              m_Folder.Path());
    }
    // Units of measure entered through their document, before the items counted in them.
    void Units(const Words& codes) const {
        for (const std::string& code : codes) {
            // The code is pasted between the quotes as it is: "NR" gives {"header":
            // {"ERP_UnitsOfMeasure_UnitOfMeasure": "NR"}}. It must therefore hold nothing that
            // JSON would need escaped.
            const ProgramRun run = Doc(
                kUnitsOfMeasure,
                R"({"header": {"ERP_UnitsOfMeasure_UnitOfMeasure": ")" + code + R"("}})");
            // A failure leaves this helper only; the calling test goes on, and its later checks
            // may fail as a result.
            ASSERT_EQ(run.exitCode, 0) << run.err;
        }
    }
    std::string Db() const { return (m_Folder.Path() / "company.db").string(); }
    // Each query opens its own connection, so it reads what the finished program left in the file,
    // not anything kept from an earlier query.
    Rows Query(const std::string& sql) const {
        SqlConnection company;
        company.Open(Db(), false);
        return company.Query(sql);
    }
    // Takes a bare table name, which is joined into the SQL text, and counts all its rows.
    long long Count(const std::string& table) const {
        return std::get<long long>(Query("SELECT COUNT(*) FROM " + table)[0][0]);
    }

    TempFolder m_Folder;
};

TEST_F(HostDocTest, ACustomerIsEnteredThroughItsControlsAndGridAndPrintedAsStored) {
    // Fields and columns can be given by name or by number: 10303 turns up as the city and 10317
    // as the branch. The codes are typed in small letters and the branches out of order, so that
    // the checks can see capitals and sorting. The null company name must come back as empty text.
    const ProgramRun run = Doc(kCustomers, R"({
        "header": {"ERP_CustSupp_CustSupp": "c100", "ERP_CustSupp_CompanyName": "Bar Centrale",
                   "10303": "Verona", "ERP_CustSupp_Notes": "closed on Mondays",
                   "ERP_CustSupp_Disabled": true, "ERP_CustSupp_VATNumber": "IT01234567890",
                   "ERP_CustSupp_FiscalCode": "RSSMRA80A01L781X"},
        "lines": [{"Branch": "b2", "CompanyName": "Porto"}, {"10317": "B1", "CompanyName": null}]
    })");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const Json stored = Json::parse(run.out);
    EXPECT_EQ(stored["document"], "Document.ERP.CustomersSuppliers.Documents.Customers");
    const Json& header = stored["header"];
    EXPECT_EQ(header["ERP_CustSupp_CustSupp"], "C100") << "as the document stores it";
    EXPECT_EQ(header["ERP_CustSupp_City"], "Verona");
    EXPECT_EQ(header["ERP_CustSupp_Notes"], "closed on Mondays") << "on the options tab";
    EXPECT_EQ(header["ERP_CustSupp_Disabled"], true);
    // The host's own columns; loaded libraries may add theirs to the grid.
    Json hostColumns = Json::array();
    for (const Json& line : stored["lines"])
        hostColumns.push_back({{"Branch", line["Branch"]}, {"CompanyName", line["CompanyName"]}});
    EXPECT_EQ(hostColumns, Json::parse(R"([{"Branch": "B1", "CompanyName": ""},
                                           {"Branch": "B2", "CompanyName": "Porto"}])"))
        << "read back, sorted by branch";

    // The same values read from the table. Disabled was typed as true and is stored as the integer
    // 1, hence the 1LL that the comparison needs.
    EXPECT_THAT(
        Query("SELECT CustSupp, CompanyName, City, Notes, Disabled, VATNumber, "
              "FiscalCode FROM ERP_CustSupp"),
        ElementsAre(std::vector<DbValue>{"C100", "Bar Centrale", "Verona", "closed on Mondays", 1LL,
                                         "IT01234567890", "RSSMRA80A01L781X"}));
    EXPECT_THAT(
        Query("SELECT CustSupp, Branch FROM ERP_CustSuppBranches ORDER BY Branch"),
        ElementsAre(std::vector<DbValue>{"C100", "B1"}, std::vector<DbValue>{"C100", "B2"}));
}

TEST_F(HostDocTest, AStoredRecordIsChangedShownAndDeletedByItsKey) {
    ASSERT_EQ(Doc(kCustomers, R"({"header": {"ERP_CustSupp_CustSupp": "C1", "10303": "Verona"},
                                  "lines": [{"Branch": "B1"}, {"Branch": "B2"}]})")
                  .exitCode,
              0);
    // Changed: a header field, row 2 deleted, row 1 changed, a row appended.
    const ProgramRun edit = Calicore({"doc", kCustomers, "--key", "CustSupp=C1"}, R"({
            "header": {"10303": "Soave"},
            "lines": [{"row": 2, "delete": true}, {"row": 1, "CompanyName": "Porto"},
                      {"Branch": "B3"}]})");
    ASSERT_EQ(edit.exitCode, 0) << edit.err;
    EXPECT_EQ(Json::parse(edit.out)["header"]["ERP_CustSupp_City"], "Soave");
    EXPECT_EQ(Json::parse(edit.out)["record"]["CustSupp"], "C1") << "the master record's columns";
    EXPECT_THAT(Query("SELECT Branch, CompanyName FROM ERP_CustSuppBranches ORDER BY Branch"),
                ElementsAre(std::vector<DbValue>{"B1", "Porto"}, std::vector<DbValue>{"B3", ""}));

    // The key is typed as c1 and must still find C1. The header shown has to equal the one the
    // edit printed, so the edit's output is what was really stored.
    const ProgramRun show = Calicore({"show", kCustomers, "--key", "CustSupp=c1"});
    ASSERT_EQ(show.exitCode, 0) << show.err;
    EXPECT_EQ(Json::parse(show.out)["header"], Json::parse(edit.out)["header"]);
    EXPECT_EQ(Json::parse(show.out)["lines"].size(), 2u);

    const ProgramRun remove = Calicore({"doc", kCustomers, "--key", "CustSupp=C1", "--delete"});
    ASSERT_EQ(remove.exitCode, 0) << remove.err;
    // Deleting prints the record as it was, here with the city from the edit, although the rows
    // are gone afterwards.
    EXPECT_EQ(Json::parse(remove.out)["deleted"]["header"]["ERP_CustSupp_City"], "Soave");
    // Counts cannot be negative, so a sum of zero shows that both tables are empty: the branches
    // went with their customer.
    EXPECT_EQ(Count("ERP_CustSupp") + Count("ERP_CustSuppBranches"), 0);

    // A key no record has fails (1); one the document cannot take is bad use (2).
    struct Case {
        Words args;
        int exitCode;
        const char* message;
    };
    // The first two cases use the key just deleted, so they depend on the removal above. The
    // others are wrong whatever the company holds: an unknown column, a missing --key for show and
    // for --delete, and a date that is not in the calendar.
    const Case cases[] = {
        {{"show", kCustomers, "--key", "CustSupp=C1"}, 1, "no record of"},
        {{"doc", kCustomers, "--key", "CustSupp=C1", "--delete"}, 1, "no record of"},
        {{"show", kCustomers, "--key", "Nope=C1"}, 2, "no column \"Nope\""},
        {{"show", kCustomers}, 2, "usage:"},
        {{"doc", kCustomers, "--delete"}, 2, "usage:"},
        {{"show", kCustomers, "--key", "CustSupp=C1", "--date", "2026-02-30"}, 2, "--date"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Calicore(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args[0] << " " << c.args.back();
        EXPECT_THAT(run.err, HasSubstr(c.message));
    }
}

TEST_F(HostDocTest, TheApplicationDateIsTheOneGiven) {
    ASSERT_EQ(Calicore({"doc", kItems}, R"({"header": {"ERP_Item_Item": "I1"}})").exitCode, 0);
    ASSERT_EQ(Doc(kCustomers, R"({"header": {"ERP_CustSupp_CustSupp": "C1"}})").exitCode, 0);
    // A new company's sales documents wait for the one-off rebuild of the empties.
    ASSERT_EQ(Calicore({"run", "Calicore.QVServer.BatchDocuments.RicostruzioneVuoti"}).exitCode, 0);
    // The description gives no document date, so the date expected below can only come from
    // --date.
    const ProgramRun dated =
        Calicore({"doc", "ERP.Sales.Documents.DeliveryNotes", "--date", "2026-03-10"},
                 R"({"header": {"ERP_SaleDoc_CustSupp": "C1"}, "lines": [{"Item": "I1"}]})");
    ASSERT_EQ(dated.exitCode, 0) << dated.err;
    EXPECT_EQ(Json::parse(dated.out)["header"]["ERP_SaleDoc_DocumentDate"], "2026-03-10");
}

// A new company holds no units: an item counted in one the user has not entered yet is refused,
// saying which unit and where it should be, and nothing of the item is stored.
TEST_F(HostDocTest, AnItemInAUnitNotYetEnteredIsRefusedNamingTheUnitAndItsTable) {
    // The same description is entered twice, and between the attempts only the unit is added. That
    // ties the refusal to the missing unit and to nothing else in the item.
    const std::string item = R"({"header": {"ERP_Item_Item": "A1", "ERP_Item_BaseUoM": "NR"}})";
    const ProgramRun refused = Doc(kItems, item);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_THAT(refused.err, HasSubstr("unit of measure NR, named by items, does not exist: no "
                                       "row of \"ERP_UnitsOfMeasure\" holds it (enter it first)"));
    // Checked before the unit is entered, so a half-stored item would show up here.
    EXPECT_EQ(Count("ERP_Item"), 0);
    Units({"NR"});
    const ProgramRun stored = Doc(kItems, item);
    ASSERT_EQ(stored.exitCode, 0) << stored.err;
    EXPECT_EQ(Count("ERP_Item"), 1);
}

TEST_F(HostDocTest, AnItemsUnitsAreTypedIntoTheGridOfItsTab) {
    // Both units must exist first: BT is the item's base unit and CS is used for its packs and in
    // the grid line.
    Units({"BT", "CS"});
    // "grid" names the grid that the lines are typed into. The quantity 12 is given as text on
    // purpose and must still arrive as a number, printed and stored as 12.0.
    const ProgramRun run = Doc(kItems, R"({
        "header": {"ERP_Item_Item": "beer66", "ERP_Item_Description": "Beer 66 cl",
                   "ERP_Item_BasePrice": 1.25, "ERP_Item_BaseUoM": "BT",
                   "ERP_ItemsGoodsData_PacksUoM": "CS"},
        "grid": "ComparableUoM",
        "lines": [{"ComparableUoM": "CS", "ComparableQty": 1, "BaseUoMQty": "12", "PacksQty": 1}]
    })");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json stored = Json::parse(run.out);
    EXPECT_EQ(stored["header"]["ERP_Item_BasePrice"], 1.25);
    EXPECT_EQ(stored["lines"][0]["BaseUoMQty"], 12.0);
    // The item code was typed as beer66 and is stored in capitals, as the customer codes are.
    EXPECT_THAT(Query("SELECT Item, BaseUoM, BasePrice FROM ERP_Item"),
                ElementsAre(std::vector<DbValue>{"BEER66", "BT", 1.25}));
    EXPECT_THAT(Query("SELECT ComparableUoM, BaseUoMQty FROM ERP_ItemsComparableUoM"),
                ElementsAre(std::vector<DbValue>{"CS", 12.0}));
}

TEST_F(HostDocTest, AnInputThatCannotBeEnteredOrSavedIsAnErrorAndStoresNothing) {
    // A company that already holds a customer and an item.
    ASSERT_EQ(Doc(kCustomers, R"({"header": {"ERP_CustSupp_CustSupp": "C1"}})").exitCode, 0);
    // These two records are the baseline: after each case below the counts must still be one
    // customer and one item.
    ASSERT_EQ(Doc(kItems, R"({"header": {"ERP_Item_Item": "I1"}})").exitCode, 0);

    // The message is looked for as part of the error text. questions stays false unless a case
    // sets it, as the one typing into Test_VisitDate does to load the library with the questions.
    struct Case {
        const char* name;
        const char* ns;
        std::string description;
        std::string message;
        bool questions = false;
    };
    // New records use the codes C2 and I2, so a wrongly stored one would raise a count from 1 to 2
    // instead of clashing with the baseline. Two cases clash on purpose after capitals are
    // applied: branch b1 with B1 in the same grid, and customer c1 with the stored C1.
    const Case cases[] = {
        {"an unknown field", kCustomers,
         R"({"header": {"ERP_CustSupp_CustSupp": "C2", "ERP_CustSupp_Bogus": "x"}})",
         "unknown field \"ERP_CustSupp_Bogus\""},
        {"an unknown column", kCustomers,
         R"({"header": {"ERP_CustSupp_CustSupp": "C2"}, "lines": [{"Nope": "x"}]})",
         "line 1, column \"Nope\": unknown column"},
        {"text for a number", kItems,
         R"({"header": {"ERP_Item_Item": "I2", "ERP_Item_BasePrice": "cheap"}})",
         "bad value \"cheap\" for the field \"ERP_Item_BasePrice\": it takes a number"},
        {"text for a number in a cell", kItems,
         R"({"header": {"ERP_Item_Item": "I2"}, "lines": [{"ComparableUoM": "CS", "10218": "x"}]})",
         "bad value \"x\" for line 1, column \"10218\""},
        {"a date that does not exist", kCustomers,
         R"({"header": {"ERP_CustSupp_CustSupp": "C2", "Test_VisitDate": "2026-02-30"}})",
         "bad value \"2026-02-30\" for the field \"Test_VisitDate\": it takes a date", true},
        {"a code the field's lookup does not find", kCustomers,
         R"({"header": {"ERP_CustSupp_CustSupp": "C2",
                        "ERP_CustSuppCustomerOptions_Salesperson": "X9"}})",
         "refused \"X9\": salesperson X9: not found"},
        {"a save the document refuses", kCustomers,
         R"({"header": {"ERP_CustSupp_CompanyName": "No code"}})",
         "the save was refused: The customer needs a code"},
        {"a save refused for a line", kCustomers,
         R"({"header": {"ERP_CustSupp_CustSupp": "C2"}, "lines": [{"Branch": "B1"}, {"Branch": "b1"}]})",
         "The branch B1 is given twice"},
        {"a code stored already", kCustomers, R"({"header": {"ERP_CustSupp_CustSupp": "c1"}})",
         "the save was refused"},
        {"a malformed JSON file", kCustomers, R"({"header": {"ERP_CustSupp_CustSupp": "C2")",
         "doc.json: parse error at line 1"},
        {"a value that is no field value", kCustomers,
         R"({"header": {"ERP_CustSupp_CustSupp": ["C2"]}})",
         "the value of \"ERP_CustSupp_CustSupp\" in \"header\" must be text"},
        {"an unknown key", kCustomers, R"({"headers": {}})",
         "unknown key \"headers\" (nearby: \"header\""},
        {"files that are no paths", kCustomers, R"({"files": ["/in/a.xml", 1]})",
         "each of \"files\" must be the path of a file"},
        {"a load without its form", kCustomers, R"({"load": {"documents": [1]}})",
         "needs \"finder\" and \"documents\""},
        {"a load of a document that is no id", kCustomers,
         R"({"load": {"finder": "ERP.Sales.LoadingForms.DNLoading", "documents": [0]}})",
         "must be a document id (from 1) or a document number"},
        {"a load key it does not know", kCustomers,
         R"({"load": [{"finder": "F", "documents": [1], "rows": 1}]})",
         "unknown key \"rows\" of load 1 of \"load\""},
        {"an unknown document", "ERP.Nowhere.Documents.Nothing", "{}",
         "cannot open the document ERP.Nowhere.Documents.Nothing: no loaded library registers it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = Doc(c.ns, c.description, c.questions);
        // Bad content in a description gives 1 here, even for an unknown field; the usage cases of
        // the earlier test give 2.
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.err, HasSubstr("calicore doc: "));
        EXPECT_THAT(run.err, HasSubstr(c.message));
        EXPECT_THAT(run.out, IsEmpty());
        // Counted after each case, not once at the end, so the trace names the case that stored
        // something. The cases share one company, and a leftover row would fail the later ones as
        // well.
        EXPECT_EQ(Count("ERP_CustSupp"), 1);
        EXPECT_EQ(Count("ERP_CustSuppBranches"), 0);
        EXPECT_EQ(Count("ERP_Item"), 1);
        EXPECT_EQ(Count("ERP_ItemsComparableUoM"), 0);
    }
}

TEST_F(HostDocTest, MessageBoxesTakeTheAnswersInOrderAndTheRestTheirDefaults) {
    // Typing the company asks whether it is a bar; typing the visits shows an information box,
    // which takes no answer; the save asks for confirmation.
    const std::string customer = R"("header": {"ERP_CustSupp_CustSupp": "c7",
        "ERP_CustSupp_CompanyName": "Enoteca", "Test_Visits": 3})";

    // The customer text is a fragment without outer braces, so the answers can be added beside the
    // header. Two answers serve three boxes: the first goes to the bar question, the information
    // box takes none, and "YES" confirms the save despite its capitals.
    const ProgramRun saved =
        Doc(kCustomers, "{" + customer + R"(, "answers": ["yes", "YES"]})", true);
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    // The boxes are listed in the order they appeared. "default" is false for both questions
    // because the description answered them, and for the information box too.
    EXPECT_EQ(Json::parse(saved.out)["boxes"], Json::parse(R"([
        {"text": "Is Enoteca a bar?", "answer": "yes", "default": false},
        {"text": "The visits are noted", "answer": "ok", "default": false},
        {"text": "Save the customer C7?", "answer": "yes", "default": false}])"));
    // Answering yes to the bar question puts "bar" into the city, which shows that the answer
    // reached the document; a no gives "shop" in the last check.
    EXPECT_THAT(Query("SELECT CustSupp, City FROM ERP_CustSupp"),
                ElementsAre(std::vector<DbValue>{"C7", "bar"}));

    // Without a second answer the save's question takes its default, No, which refuses it.
    const ProgramRun refused =
        Doc(kCustomers,
            R"({"header": {"ERP_CustSupp_CustSupp": "c8", "ERP_CustSupp_CompanyName": "Shop"},
                        "answers": ["no"]})",
            true);
    EXPECT_EQ(refused.exitCode, 1);
    // The single "no" is used up by the bar question, so nothing is left for the save. The
    // question's own text is given as the reason for the refusal.
    EXPECT_THAT(refused.err, HasSubstr("the save was refused: Save the customer C8?"));
    // Only C7 from the first part is stored; C8 must not be.
    EXPECT_EQ(Count("ERP_CustSupp"), 1);

    // An answer left over, or one the box does not offer, is a warning.
    const ProgramRun warned =
        Doc(kCustomers,
            R"({"header": {"ERP_CustSupp_CustSupp": "c9", "ERP_CustSupp_CompanyName": "Pub"},
                        "answers": ["retry", "yes", "no"], "files": ["/in/unused.xml"]})",
            true);
    // Unused input does not fail the command. "retry" is spent on the bar question although the
    // box does not offer it, "yes" confirms the save, and "no" is the one answer left over.
    ASSERT_EQ(warned.exitCode, 0) << warned.err;
    EXPECT_THAT(warned.err, HasSubstr("\"Is Pub a bar?\" has no answer \"retry\"; it took its "
                                      "default \"no\""));
    EXPECT_THAT(warned.err, HasSubstr("1 answer(s) were not used"));
    EXPECT_THAT(warned.err, HasSubstr("1 file(s) were not used"));
    // The city is "shop" because the bar question fell back to its default, no, after the answer
    // it could not take.
    EXPECT_THAT(Query("SELECT City FROM ERP_CustSupp WHERE CustSupp = 'C9'"),
                ElementsAre(std::vector<DbValue>{"shop"}));
}

}  // namespace
