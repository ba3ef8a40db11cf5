// "calicore list" and "calicore describe" on a seeded demo company, against the documents the
// manifest's libraries register; and the names near an unknown one, which a user reads to
// correct a description.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TempFolder.h"
#include "TestLibraries.h"
#include "host/LibraryLoader.h"
#include "host/LibraryManifest.h"
#include "tbges/CBaseApp.h"

using ::testing::HasSubstr;

namespace {

using Json = nlohmann::json;
using Words = std::vector<std::string>;

// Runs the built program as a child process against one seeded company shared by the suite. The
// tests only read from it or expect a refusal, so they need no order among themselves.
class CatalogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_pFolder = new TempFolder;
        const ProgramRun seed = Run({"demo", "--seed"});
        ASSERT_EQ(seed.exitCode, 0) << seed.err;
    }
    static void TearDownTestSuite() {
        delete s_pFolder;
        s_pFolder = nullptr;
    }
    // The output goes through files of `outputs` (the suite's folder by default): runs at once
    // each take a folder of their own.
    static ProgramRun Run(Words args, const std::string& description = "",
                          const TempFolder* outputs = nullptr) {
        // `args` is a copy, so the caller's list stays as it was while each run is pointed at the
        // suite's database, whatever folder its output goes to.
        args.insert(args.end(), {"--db", (s_pFolder->Path() / "company.db").string()});
        if (!description.empty()) {
            // Numbered, so that each description gets a file of its own. A description of "{}" is
            // not empty text and is still passed on.
            const auto json = s_pFolder->Path() / ("in-" + std::to_string(++s_nFiles) + ".json");
            std::ofstream(json) << description;
            args.insert(args.end(), {"--json", json.string()});
        }
        return ProgramRun::Of(TestLibraries::LibDir() / ".." / "bin" / "calicore", args,
                              (outputs ? outputs : s_pFolder)->Path());
    }

    static TempFolder* s_pFolder;
    // Counted without a lock: runs started at once must pass no description, as the parallel
    // describes below do.
    static inline int s_nFiles = 0;
};

TempFolder* CatalogTest::s_pFolder = nullptr;

// The documents the manifest's libraries register, loaded in this process.
std::set<std::string> Registered() {
    // This is the expected side of the comparison with "calicore list". It is read from the
    // application object of the test process, not from the program's output, and the names are
    // copied out as strings while `loader` is still alive.
    std::set<std::string> registered;
    LibraryLoader loader;
    loader.LoadManifest(TestLibraries::LibDir() / LibraryManifest::kFileName);
    // Templates whose namespace is of another type are left out, since the list is compared with
    // this set for equality.
    for (const auto& docTemplate : AfxGetBaseApp()->GetTemplates())
        if (docTemplate->GetNamespace().GetType() == CTBNamespace::DOCUMENT)
            registered.insert(docTemplate->GetNamespace().ToString());
    return registered;
}

// A class's or namespace's name standing for a title: one word joined from several
// ("SalesDocDeleting"), or with an underscore or a digit.
bool IsBareIdentifier(const std::string& title) {
    // Both tests must hold. "SalesDocDeleting" is one word and has "sD" inside, so it is caught;
    // "Customers" is one word without such a joint and passes as a title; "Sales orders" fails the
    // first test because of its blank.
    return std::regex_match(title, std::regex("[A-Za-z_][A-Za-z0-9_]*")) &&
           std::regex_search(title, std::regex("[a-z][A-Z]|[_0-9]"));
}

// A tab, button or command named by its id: a number, or a text holding one ("Host button
// 33133").
bool NamedById(const std::string& name) {
    // Four digits in a row make an id, so "Page 12" passes and "Host button 33133" does not. A
    // title holding a year would be caught too.
    return std::regex_search(name, std::regex("[0-9]{4,}"));
}

TEST_F(CatalogTest, ListsEveryRegisteredDocumentAndDescribesEachAsDocAndRunTakeIt) {
    const ProgramRun list = Run({"list"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    // Parsed without exceptions: malformed output becomes a discarded value, which is no array,
    // and the assertion then prints what the program wrote.
    const Json listed = Json::parse(list.out, nullptr, false);
    ASSERT_TRUE(listed.is_array()) << list.out;
    std::set<std::string> namespaces;
    std::map<std::string, Json> kinds;
    for (const Json& entry : listed) {
        // Kept to check further down that describe gives the same kind as list.
        kinds[entry["namespace"].get<std::string>()] = entry["kind"];
        EXPECT_FALSE(entry.contains("error")) << entry.dump();
        // A missing title falls back to "_", which counts as a bare identifier, so an entry
        // without a title fails here as well.
        EXPECT_FALSE(IsBareIdentifier(entry.value("title", "_"))) << entry.dump();
        EXPECT_THAT((std::set<std::string>{"document", "batch", "wizard", "loading form"}),
                    ::testing::Contains(entry.value("kind", "")))
            << entry.dump();
        namespaces.insert(entry["namespace"].get<std::string>());
    }
    // The set drops duplicates, so the sizes agree only when no namespace is listed twice.
    EXPECT_EQ(namespaces.size(), listed.size()) << "each once";
    EXPECT_EQ(namespaces, Registered());
    // A floor, because the equality above would also hold if both sides had loaded next to
    // nothing.
    EXPECT_GT(namespaces.size(), 50u);

    // Each described as it opens, a few at a time.
    const std::vector<std::string> all(namespaces.begin(), namespaces.end());
    // Four processes at a time: ten names would run as 4, 4 and 2, the inner bound cutting the
    // last batch short. A batch is collected before the next one starts.
    for (size_t from = 0; from < all.size(); from += 4) {
        std::vector<std::future<std::pair<std::string, ProgramRun>>> batch;
        for (size_t i = from; i < std::min(from + 4, all.size()); ++i)
            batch.push_back(std::async(std::launch::async, [ns = all[i]] {
                // Each run writes into its own folder, as runs sharing one would mix their output.
                // The folder goes when the lambda returns, so only the returned result is used
                // afterwards.
                const TempFolder outputs;
                return std::pair{ns, Run({"describe", ns}, "", &outputs)};
            }));
        for (auto& running : batch) {
            const auto [ns, run] = running.get();
            SCOPED_TRACE(ns);
            // Leaving the test here is orderly: the futures come from std::async, whose
            // destructors wait for the runs still going, so none outlives the suite's folder.
            ASSERT_EQ(run.exitCode, 0) << run.err;
            const Json one = Json::parse(run.out);
            EXPECT_EQ(one["document"], ns);
            for (const char* key : {"title", "kind", "fields", "grids", "pages", "commands",
                                    "buttons", "operations", "key"})
                EXPECT_TRUE(one.contains(key)) << key;
            // One of the three is enough: a document may have no fields and still offer a grid or
            // a command.
            EXPECT_FALSE(one["fields"].empty() && one["grids"].empty() && one["commands"].empty())
                << "nothing to type or press";
            EXPECT_EQ(one["kind"], kinds.at(ns));
            for (const Json& page : one["pages"])
                EXPECT_FALSE(NamedById(page["name"].get<std::string>())) << page.dump();
            // This `list` hides the program run of the same name above; it is the key looked up in
            // the description.
            for (const char* list : {"buttons", "commands"})
                for (const Json& pressed : one[list]) {
                    const std::string text = pressed.value("text", "");
                    const std::string name = pressed.value("name", "");
                    // An image alone will do for a button without words, but something must tell
                    // the user what it is.
                    EXPECT_FALSE(text.empty() && name.empty() && pressed.value("image", "").empty())
                        << pressed.dump();
                    EXPECT_FALSE(NamedById(text) || NamedById(name)) << pressed.dump();
                }
        }
    }
}

TEST_F(CatalogTest, DescribesFieldsWithTheirItemsAndLookupsGridsPagesAndCommands) {
    const ProgramRun run = Run({"describe", "ERP.Sales.Documents.DeliveryNotes"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json note = Json::parse(run.out);
    EXPECT_EQ(note["kind"], "document");
    // Returns a copy of the first entry with that name, or null when there is none, so a wrong
    // name fails in the checks that read the result. Every entry looked through must have a
    // "name".
    const auto find = [](const Json& list, const std::string& name) {
        for (const Json& entry : list)
            if (entry["name"] == name) return entry;
        return Json();
    };
    const Json customer = find(note["fields"], "ERP_SaleDoc_CustSupp");
    EXPECT_EQ(customer["type"], "text");
    EXPECT_EQ(customer["lookup"]["table"], "ERP_CustSupp") << customer.dump();
    const Json lines = find(note["grids"], "CSaleDocBodyEditRows");
    // Asserted before the columns are read, so that a renamed grid shows the whole description
    // instead of a JSON error.
    ASSERT_FALSE(lines.is_null()) << run.out;
    EXPECT_EQ(find(lines["columns"], "Qty")["type"], "quantity");
    EXPECT_EQ(find(lines["columns"], "Item")["lookup"]["table"], "ERP_Item");
    EXPECT_FALSE(note["commands"].empty());
    EXPECT_THAT(note["key"].dump(), HasSubstr("\"SaleDocId\""));
    // Tabs by their titles: the host's that hold nothing too, and those a document disables.
    const auto pageNames = [](const Json& described) {
        // Keyed by id, so the checks do not depend on the order of the tabs. A tab that is missing
        // makes at() throw, which fails the test.
        std::map<unsigned, std::string> names;
        for (const Json& page : described["pages"])
            names[page["id"].get<unsigned>()] = page["name"].get<std::string>();
        return names;
    };
    const auto notePages = pageNames(note);
    EXPECT_EQ(notePages.at(6014), "Payment");
    EXPECT_EQ(notePages.at(6015), "Notes");
    EXPECT_EQ(notePages.at(6021), "Other data");
    const ProgramRun empties = Run({"describe", "Calicore.QVServer.Documents.DeliveryNotes"});
    ASSERT_EQ(empties.exitCode, 0) << empties.err;
    const Json emptiesNote = Json::parse(empties.out);
    EXPECT_EQ(pageNames(emptiesNote).at(6007), "Lines");
    EXPECT_EQ(pageNames(emptiesNote).at(6013), "Accompanying data");
    // An enumeration lists its items with the values stored, the host's as the libraries'.
    EXPECT_EQ(find(lines["columns"], "LineType")["items"][3],
              (Json{{"text", "Goods"}, {"value", 54 * 65536 + 3}}));
    const ProgramRun customers = Run({"describe", "ERP.CustomersSuppliers.Documents.Customers"});
    ASSERT_EQ(customers.exitCode, 0) << customers.err;
    const Json budget = find(Json::parse(customers.out)["grids"], "CustomerBudget");
    EXPECT_EQ(find(budget["columns"], "TipoCalcolo")["items"][1],
              (Json{{"text", "Articolo"}, {"value", 459669505}}));

    const ProgramRun wizard = Run({"describe", "Calicore.Rizezudu.BatchDocuments.WizardRizezudu"});
    ASSERT_EQ(wizard.exitCode, 0) << wizard.err;
    EXPECT_EQ(Json::parse(wizard.out)["kind"], "wizard");
    EXPECT_FALSE(Json::parse(wizard.out)["pages"].empty());

    // The name lacks only its final "s". The suggestion comes back with the "Document." prefix, on
    // the error stream.
    const ProgramRun unknown = Run({"describe", "ERP.Sales.Documents.DeliveryNote"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_THAT(unknown.err, HasSubstr("nearby: \"Document.ERP.Sales.Documents.DeliveryNotes\""));
}

// What a mistyped name answers: the names that exist near it, and nothing stored.
TEST_F(CatalogTest, AnUnknownNameAnswersWithTheNamesNearIt) {
    // Each case misspells one name of a different sort: field, column, grid, document, command,
    // operation. The expected texts stop before the closing bracket, so further suggestions may
    // follow the first; the last two cases check only that the unknown name is quoted.
    const struct {
        Words args;
        const char* json;
        const char* says;
    } cases[] = {
        {{"doc", "ERP.Sales.Documents.DeliveryNotes"},
         R"({"header": {"ERP_SaleDoc_CustSup": "BAR01"}})",
         "unknown field \"ERP_SaleDoc_CustSup\": the document has no control of that name or id "
         "(nearby: \"ERP_SaleDoc_CustSupp\""},
        {{"doc", "ERP.Sales.Documents.DeliveryNotes"},
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"}, "lines": [{"Item": "BIRRA66", "Qtty": 1}]})",
         "(nearby: \"Qty\""},
        {{"doc", "ERP.Sales.Documents.DeliveryNotes"},
         R"({"grid": "CSaleDocBodyEditRow", "lines": [{"Item": "BIRRA66"}]})",
         "unknown grid \"CSaleDocBodyEditRow\" (nearby: \"CSaleDocBodyEditRows\""},
        {{"doc", "ERP.Sales.Documents.DeliveryNote"},
         R"({})",
         "(nearby: \"Document.ERP.Sales.Documents.DeliveryNotes\""},
        {{"run", "Calicore.QVServer.BatchDocuments.ResoClientiVuoti"},
         R"({"commands": ["Strat"]})",
         "unknown command \"Strat\""},
        {{"doc", "ERP.Sales.Documents.DeliveryNotes"},
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"}, "operations": {"Emisione": false}})",
         "no operation \"Emisione\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        const ProgramRun run = Run(c.args, c.json);
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_THAT(run.err, HasSubstr(c.says));
    }
}

TEST_F(CatalogTest, ShowPrintsEveryGridOfTheStoredRecord) {
    const ProgramRun run =
        Run({"show", "ERP.CustomersSuppliers.Documents.Customers", "--key", "CustSupp=BAR01"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json shown = Json::parse(run.out);
    // Asserted first because reading an absent key of a const Json is undefined.
    ASSERT_TRUE(shown.contains("grids")) << run.out;
    EXPECT_GT(shown["grids"].size(), 1u) << run.out;
    bool branch = false;
    // The search covers all grids, so the test does not rely on the name of the one that holds the
    // branches; rows without a "Branch" count as empty text.
    for (const auto& [name, rows] : shown["grids"].items())
        for (const Json& row : rows) branch = branch || row.value("Branch", "") == "B1";
    EXPECT_TRUE(branch) << "the customer's branches among its grids";
}

// A time of day is typed as one: the cargo plan's time is no date.
TEST_F(CatalogTest, ACargoPlansTimeIsDescribedAsATime) {
    const ProgramRun run = Run({"describe", "Calicore.RovirAdAvorov.Documents.CargoPlan"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json plan = Json::parse(run.out);
    // Not const, so a field that is missing reads as empty text and fails the comparison below.
    // Checking a time and a date of the same document shows that the two are told apart field by
    // field.
    std::map<std::string, std::string> types;
    for (const Json& field : plan["fields"])
        types[field["name"].get<std::string>()] = field["type"].get<std::string>();
    EXPECT_EQ(types["CP_CargoPlan_CargoTime"], "time");
    EXPECT_EQ(types["CP_CargoPlan_CargoPlanDate"], "date");
}

}  // namespace
