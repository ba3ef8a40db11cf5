// "calicore demo" on an empty folder, then again on the company it made.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TempFolder.h"
#include "TestLibraries.h"
#include "tboledb/SqlConnection.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using Json = nlohmann::json;

// Runs "calicore demo" as a separate program and checks both the report it prints and the rows it
// leaves in the database. Demo and Count work on one company file in the fixture's folder, so a
// second run continues from the first. Balances picks the running crate balance out of the report,
// which lets the tests follow the stock through the steps. Beyond the plain double run, the tests
// start several demos at once, give one an output that cannot be written, and kill runs at
// successive commits, each time checking what the database holds afterwards.
class HostDemoTest : public ::testing::Test {
protected:
    ProgramRun Demo() const {
        return ProgramRun::Of(TestLibraries::LibDir() / ".." / "bin" / "calicore",
                              {"demo", "--db", Db()}, m_Folder.Path());
    }
    std::string Db() const { return (m_Folder.Path() / "company.db").string(); }
    // Opens a new connection for each count, after the program has finished. The query must give
    // an integer in its first column, as COUNT(*) does; std::get throws on another type.
    long long Count(const std::string& sql) const {
        SqlConnection company;
        company.Open(Db(), false);
        return std::get<long long>(company.Query(sql)[0][0]);
    }
    // The balances printed after the road's steps, in order.
    static std::vector<std::string> Balances(const std::string& out) {
        std::vector<std::string> balances;
        // Has to match the printed line to the letter; a changed wording gives an empty list, not
        // an error.
        const std::string heading = "empties balance of BAR01 at VUOTI: ";
        for (size_t at = out.find(heading); at != std::string::npos;
             at = out.find(heading, at + 1)) {
            const size_t from = at + heading.size();
            // The balance runs up to the line end. If the last line has no newline, find gives
            // npos and substr stops at the end of the text.
            balances.push_back(out.substr(from, out.find('\n', from) - from));
        }
        return balances;
    }

    TempFolder m_Folder;
};

TEST_F(HostDemoTest, SeedsACompanyAndWalksTheRoadWithTheBalanceAfterEachStepEachTimeItRuns) {
    const ProgramRun first = Demo();
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_THAT(first.out, HasSubstr("stored   customer BAR01"));
    EXPECT_THAT(first.out, HasSubstr("stored   module parameters"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM QV_SaleEmpty WHERE IsEmpty = 1 AND DepositValue > 0"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ERP_ItemsComparableUoM WHERE Empty = 'CASSA12'"), 2)
        << "the beer's case and the return item's";
    // Delivered 5, 2 back, the invoice moves nothing, the note changed to 6 once invoiced keeps
    // its empties, the return gone.
    EXPECT_THAT(Balances(first.out),
                ElementsAre("CASSA12 5", "CASSA12 3", "CASSA12 3", "CASSA12 3", "CASSA12 5"))
        << first.out;
    EXPECT_THAT(first.out, HasSubstr("invoice collecting delivery note 1"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ERP_SaleDoc"), 3)
        << "the note, the invoice and the loan note";
    // The loan road: a lent good delivered to a branch, its two-row plan scheduled.
    EXPECT_THAT(first.out, HasSubstr("stored   loan parameters"));
    EXPECT_THAT(first.out, HasSubstr("movements of BAR01B1:\n    1 FRIGO FR-0001"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM QV_FreeLoanMoviments WHERE CustomerBranch = 'BAR01B1' "
                    "AND IdNumber = 'FR-0001' AND EntryId > 0"),
              1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM QV_BranchInterventions WHERE CustomerBranch = "
                    "'BAR01B1' AND Technician = 'T1'"),
              2);
    // Its loan contract, made with the note, printed after the interventions.
    EXPECT_THAT(first.out,
                ::testing::ContainsRegex("  contract [^ ]+ of [-0-9]+:\n    1 FRIGO FR-0001"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM QV_ContractDetail WHERE IdNumber = 'FR-0001'"), 1);

    // The same file again: the master data must now be reported as present, while the documents
    // are made once more.
    const ProgramRun second = Demo();
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_THAT(second.out, HasSubstr("present  item BIRRA66"));
    EXPECT_THAT(second.out, Not(HasSubstr("stored   ")));
    // The first run left 5, so the figures go 5 + 5 = 10, 10 - 2 = 8, unchanged twice, then 8 + 2
    // = 10 when the return is gone.
    EXPECT_THAT(Balances(second.out),
                ElementsAre("CASSA12 10", "CASSA12 8", "CASSA12 8", "CASSA12 8", "CASSA12 10"))
        << "the road again, on the balance the first run left";
    // Three documents per run make six, whereas the item and customer counts below must not grow
    // on a second run.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ERP_SaleDoc"), 6);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ERP_Item"), 6) << "five and the lent good";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ERP_CustSupp"), 3)
        << "two customers, the plan's supplier";
    // A second fridge goes out on loan, never the first one's serial number again.
    EXPECT_THAT(second.out, HasSubstr("FRIGO FR-0002"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM QV_FreeLoanMoviments"), 2);
    // The inner query keeps serial numbers that occur more than once, so zero means the two loans
    // used different ones.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM (SELECT IdNumber FROM QV_FreeLoanMoviments "
                    "GROUP BY IdNumber HAVING COUNT(*) > 1)"),
              0);
}

TEST_F(HostDemoTest, DemosStartedTogetherOnANewFileWaitForEachOtherAndSeedOnce) {
    constexpr int kRuns = 6;
    std::vector<std::future<ProgramRun>> runs;
    for (int i = 0; i < kRuns; ++i) {
        // Each run gets a folder of its own but the same database file, so the company is what
        // they compete for.
        const auto folder = m_Folder.Path() / ("run" + std::to_string(i));
        std::filesystem::create_directories(folder);
        // The async policy gives each run its own thread; the default policy could put the runs
        // off until get() and do them one after another. The folder is captured by copy because
        // the loop variable is gone before the thread may read it.
        runs.push_back(std::async(std::launch::async, [this, folder] {
            return ProgramRun::Of(TestLibraries::LibDir() / ".." / "bin" / "calicore",
                                  {"demo", "--db", Db(), "--seed"}, folder);
        }));
    }
    int stored = 0;
    for (auto& run : runs) {
        const ProgramRun done = run.get();
        EXPECT_EQ(done.exitCode, 0) << done.err;
        // Counts the runs that report seeding the customer. The row counts below confirm it from
        // the database, where a double seed would show as well.
        if (done.out.find("stored   customer BAR01") != std::string::npos) ++stored;
    }
    EXPECT_EQ(stored, 1) << "one run seeds, the others find the company seeded";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ERP_CustSupp WHERE CustSupp = 'BAR01'"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ERP_ItemsComparableUoM WHERE Empty = 'CASSA12'"), 2);
}

TEST_F(HostDemoTest, ADemoWhoseOutputCannotBeWrittenSaysItsSeedsAreStored) {
    // On Linux, writes to /dev/full fail as if the disk were full, which gives a reliable output
    // error.
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    const ProgramRun run = ProgramRun::Of(TestLibraries::LibDir() / ".." / "bin" / "calicore",
                                          {"demo", "--db", Db(), "--seed"}, m_Folder.Path(), full);
    close(full);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_THAT(run.err, HasSubstr("the output could not be written (what the command stored "
                                   "stays stored)"));
    // The failed output must not undo the seed: the customer is still there after exit code 3.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ERP_CustSupp WHERE CustSupp = 'BAR01'"), 1);
}

TEST_F(HostDemoTest, ADemoKilledAtAnyCommitLeavesACompanyTheNextDemoCompletes) {
    // Killed just before its first commit (the company's tables), then before each later one
    // (the seed, each document and its postings), until a run goes through whole.
    const auto program = TestLibraries::LibDir() / ".." / "bin" / "calicore";
    int killedRuns = 0;
    // Round n kills a fresh run before its nth commit. The limit of 100 only ends the loop should
    // no run ever get through.
    for (int commit = 1; commit <= 100; ++commit) {
        SCOPED_TRACE("killed before commit " + std::to_string(commit));
        const auto folder = m_Folder.Path() / ("kill" + std::to_string(commit));
        std::filesystem::create_directories(folder);
        const std::string db = (folder / "company.db").string();
        // The child process inherits this setting from the test's environment. It must be removed
        // before the follow-up demo, which would otherwise be killed too.
        setenv("CALICORE_TEST_KILL", ("commit:" + std::to_string(commit)).c_str(), 1);
        const ProgramRun killed = ProgramRun::Of(program, {"demo", "--db", db}, folder);
        unsetenv("CALICORE_TEST_KILL");
        // Exit code 0 means the run finished before reaching that commit number, so there are no
        // more commits to try.
        if (killed.exitCode == 0) break;
        ASSERT_EQ(killed.exitCode, -1) << killed.err;
        ++killedRuns;

        // Runs on the database the killed demo left behind, and has to complete it without repair
        // or warning.
        const ProgramRun next = ProgramRun::Of(program, {"demo", "--db", db}, folder);
        ASSERT_EQ(next.exitCode, 0) << next.err;
        EXPECT_THAT(next.err, Not(HasSubstr("warning")));
        EXPECT_EQ(Balances(next.out).size(), 5u) << "the whole road walked";
        SqlConnection company;
        company.Open(db, false);
        const auto count = [&](const std::string& sql) {
            return std::get<long long>(company.Query(sql)[0][0]);
        };
        EXPECT_EQ(count("SELECT COUNT(*) FROM ERP_CustSupp WHERE CustSupp = 'BAR01'"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM ERP_ItemsComparableUoM WHERE Empty = 'CASSA12'"), 2)
            << "every beverage with its crate";
        EXPECT_EQ(count("SELECT COUNT(*) FROM QV_SaleEmptyDue"), 0) << "no posting left due";
        // Finds headers that have no detail row, which a kill between storing a header and storing
        // its lines would leave.
        EXPECT_EQ(count("SELECT COUNT(*) FROM ERP_SaleDoc d WHERE NOT EXISTS (SELECT 1 FROM "
                        "ERP_SaleDocDetail l WHERE l.SaleDocId = d.SaleDocId)"),
                  0)
            << "a document without its lines";
    }
    // Guards the test itself: if the kill setting had no effect, the first run would exit with 0
    // and the loop would have checked nothing.
    EXPECT_GE(killedRuns, 10) << "the seed and the road's documents each commit";
}

}  // namespace
