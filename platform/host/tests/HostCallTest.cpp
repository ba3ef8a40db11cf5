// "calicore call" on a company with a crate in stock and a priced wine.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TempFolder.h"
#include "TestLibraries.h"
#include "tboledb/SqlConnection.h"

using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

using Json = nlohmann::json;
using Words = std::vector<std::string>;

// Drives the built calicore program through its "call" command and judges it by exit code,
// standard output and standard error. Before each test, SetUp creates a company with the init
// command and writes a few rows into it by SQL, so the expected results can be traced back to
// those rows. Call assembles the command line and hands it to Calicore, which runs it. A
// successful call is read as JSON from the output; a refused one must leave the output empty and
// explain itself on the error stream.
class HostCallTest : public ::testing::Test {
protected:
    // init has to come first, because the inserts go into the tables it makes. A failed assertion
    // here also keeps the test body from running.
    void SetUp() override {
        const ProgramRun init = Calicore({"init", "--db", Db()});
        ASSERT_EQ(init.exitCode, 0) << init.err;
        SqlConnection company;
        company.Open(Db(), false);
        company.Execute("INSERT INTO ERP_Item (Item, BaseUoM) VALUES ('CRATE', 'NR')");
        company.Execute(
            "INSERT INTO ERP_Item (Item, BaseUoM, BasePrice, IsGood) VALUES ('WINE', 'PZ', 6, 1)");
        // The specificator type is stored as a packed number, 103 * 65536 + 0 = 6750208, which a
        // call can write as "103:0". The quantity 10 is what the on-hand function must return.
        company.Execute(
            "INSERT INTO ERP_ItemsStorageQty (FiscalYear, FiscalPeriod, Item, Storage, "
            "Specificator, SpecificatorType, OpeningQty) VALUES (2026, 3, 'CRATE', 'S1', 'C1', "
            "6750208, 10)");
        company.Execute("INSERT INTO ERP_SaleDoc (SaleDocId, CustSupp) VALUES (1, 'C1')");
    }

    ProgramRun Calicore(const Words& args) const {
        return ProgramRun::Of(TestLibraries::LibDir() / ".." / "bin" / "calicore", args,
                              m_Folder.Path());
    }
    // The order matters: options stand before the function name, and the words after it are the
    // function's own arguments. Db() is added here, so callers leave it out.
    ProgramRun Call(const Words& options, const std::string& function, const Words& args) const {
        Words words{"call", "--db", Db()};
        words.insert(words.end(), options.begin(), options.end());
        words.push_back(function);
        words.insert(words.end(), args.begin(), args.end());
        return Calicore(words);
    }
    std::string Db() const { return (m_Folder.Path() / "company.db").string(); }

    static inline const std::string kOnHand = "__VuotiVenditeValuation_OnHandToDateByStorage";
    static inline const Words kState{"--state", "__VuotiStorageValuation_Create"};
    static inline const std::string kDeliveryNotes = "ERP.Sales.Documents.DeliveryNotes";
    // Seven words, one per argument. The tests below replace entries by index, so index 0 must
    // stay the date and index 3 the unit value.
    static inline const Words kNetPrice{"2026-03-10", "NOBODY", "WINE", "0", "", "0", "0"};

    TempFolder m_Folder;
};

TEST_F(HostCallTest, AStateFunctionRunsOnAnObjectCreatedAndDisposedOfAroundIt) {
    // The date goes in day first and is printed back as 2026-03-31, and "103:0" is printed as the
    // number 6750208.
    const ProgramRun run = Call(kState, kOnHand, {"31/03/2026", "7", "CRATE", "S1", "103:0", "C1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, IsEmpty());
    // Parsing throws on any text around the JSON, so this also checks that the output holds one
    // JSON value and nothing else.
    const Json printed = Json::parse(run.out);
    EXPECT_EQ(printed["function"], kOnHand);
    EXPECT_EQ(printed["result"], 10.0);
    EXPECT_EQ(printed["outputs"]["date"], "2026-03-31");
    EXPECT_EQ(printed["outputs"]["unused"], 7);
    EXPECT_EQ(printed["outputs"]["specificatorType"], 6750208);
    EXPECT_EQ(printed["outputs"]["specificator"], "C1");
    EXPECT_EQ(printed["outputs"].size(), 6u);

    // Called by itself, the creating function prints its handle as a number, which must not be
    // zero.
    const ProgramRun create = Call({}, "__VuotiStorageValuation_Create", {});
    ASSERT_EQ(create.exitCode, 0) << create.err;
    EXPECT_GT(Json::parse(create.out)["result"].get<unsigned long long>(), 0u);
}

TEST_F(HostCallTest, AGlobalFunctionPrintsItsResultAndEveryInOutArgument) {
    const ProgramRun run = Call({}, "__OnReturnNetPrice", kNetPrice);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json printed = Json::parse(run.out);
    EXPECT_EQ(printed["result"], true);
    EXPECT_EQ(printed["outputs"]["item"], "WINE");
    // The unit value was passed as 0, so the 6 can only have been written by the function; it
    // equals the BasePrice of WINE.
    EXPECT_EQ(printed["outputs"]["unitValue"], 6.0);
    EXPECT_EQ(printed["outputs"].size(), 7u);
}

TEST_F(HostCallTest, ADocumentFunctionRunsOnTheRecordOfItsKey) {
    const std::string function = "__CDGrigliaVuoti_RapportoVuotiPlus";
    const Words args{"1", "", "", "0", "0", "0", "0", "0"};
    // The key names the sales document inserted in SetUp. Eight words go in and seven outputs are
    // expected, so one argument is not printed back.
    const ProgramRun run = Call({"--doc", kDeliveryNotes, "--key", "SaleDocId=1"}, function, args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json printed = Json::parse(run.out);
    EXPECT_TRUE(printed["result"].is_boolean());
    EXPECT_EQ(printed["outputs"].size(), 7u);

    // A well-formed key without a record is a failure, exit code 1, unlike the misuse cases
    // further down, which give 2.
    const ProgramRun missing =
        Call({"--doc", kDeliveryNotes, "--key", "SaleDocId=9"}, function, args);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_THAT(missing.err, HasSubstr("no record of " + kDeliveryNotes + " with SaleDocId=9"));
    EXPECT_THAT(missing.out, IsEmpty());
}

// The functions a user can call, each as it is called, without calling any.
TEST_F(HostCallTest, ListNamesEveryFunctionWithItsArguments) {
    const ProgramRun run = Calicore({"call", "--db", Db(), "--list"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto listed = nlohmann::json::parse(run.out);
    ASSERT_TRUE(listed.is_array());
    // Gives a null JSON value for an unlisted name, so a missing function fails the comparisons
    // below.
    const auto named = [&](const std::string& name) {
        for (const auto& function : listed)
            if (function["function"] == name) return function;
        return nlohmann::json();
    };
    EXPECT_EQ(named("__VuotiStorageValuation_Create")["returns"], "handle");
    EXPECT_EQ(named(kOnHand)["context"], true);
    EXPECT_THAT(named("__OnReturnNetPrice")["arguments"].get<std::string>(),
                HasSubstr("(date date,"));
    const ProgramRun extra = Calicore({"call", "--db", Db(), "--list", kOnHand});
    EXPECT_EQ(extra.exitCode, 2);
    EXPECT_THAT(extra.err, HasSubstr("--list takes no FUNCTION"));
}

TEST_F(HostCallTest, ACallThatDoesNotFitTheFunctionIsRefusedWithExitCodeTwo) {
    struct Case {
        Words options;
        std::string function;
        Words args;
        std::string message;
    };
    // Index 0 is reported as argument 1 and index 3 as argument 4, since messages count from one.
    Words badDate = kNetPrice;
    badDate[0] = "2026-02-30";
    Words badAmount = kNetPrice;
    badAmount[3] = "six";
    // The last two enumeration cases are one value spelled twice: 999:9 is 999 * 65536 + 9 =
    // 65470473, so both must name tag 999.
    const Case cases[] = {
        {{}, "__Nobody", {}, "no function \"__Nobody\" in the loaded libraries"},
        {{},
         "__VuotiStorageValuation_Creat",
         {},
         "(nearby: \"__VuotiStorageValuation_Create\", \"__VuotiStorageValuation_Dispose\") "
         "(calicore call --db FILE --list lists them)"},
        {{}, "__OnReturnNetPrice", {"2026-03-10"}, "__OnReturnNetPrice takes 7 arguments (date"},
        {{},
         "__OnReturnNetPrice",
         badDate,
         "argument 1 (date): \"2026-02-30\" is not a valid date"},
        {{}, "__OnReturnNetPrice", badAmount, "argument 4 (unitValue): \"six\" is not a valid"},
        {{}, kOnHand, {"2026-03-31", "0", "CRATE", "S1", "103:0", "C1"}, "works on a context"},
        {kState, "__OnReturnNetPrice", kNetPrice, "takes no context object"},
        {{"--state", "__OnReturnNetPrice"},
         kOnHand,
         {"", "0", "", "", "0", ""},
         "__OnReturnNetPrice is no function that creates a state object"},
        {kState, kOnHand, {"", "0", "", "", "103:x", ""}, "\"103:x\" is not a valid enumeration"},
        {kState, kOnHand, {"", "0", "", "", "999:9", ""}, "of the enumeration tag 999"},
        {kState, kOnHand, {"", "0", "", "", "65470473", ""}, "of the enumeration tag 999"},
        {{"--doc", kDeliveryNotes, "--key", "Bogus=1"},
         "__CDGrigliaVuoti_DoPrintPDF",
         {},
         "the document has no column \"Bogus\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function + " " + c.message);
        const ProgramRun run = Call(c.options, c.function, c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_THAT(run.err, HasSubstr(c.message));
        EXPECT_THAT(run.out, IsEmpty());
    }
    // Options that do not make a call command.
    for (const Words& args : {Words{"call", "--db", Db()}, Words{"call", "__OnReturnNetPrice"},
                              Words{"call", "--db", Db(), "--key", "SaleDocId=1", kOnHand},
                              Words{"call", "--db", Db(), "--doc", "X", "--key", "1", kOnHand}}) {
        // Run through Calicore because Call would add the database and a function. The four lines
        // lack a function, lack --db, give --key without --doc, and give a key that is not
        // Column=value.
        const ProgramRun run = Calicore(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_THAT(run.err, HasSubstr("usage: calicore"));
    }
}

}  // namespace
