/*
 * Runs the calicore program as a separate process and checks how it starts: which libraries init
 * loads, which tables it brings up, and how command lines, databases and input files that do not
 * fit are turned down. The fixture gives each test a folder of its own, with the company at x.db,
 * so that file exists there only once the test or one of its runs has made it. A run is judged by
 * its exit code, by what it wrote and by what it left on disk: 0 is success, 1 a failure at work,
 * 2 bad use of the command line. Where stored data matters, the test opens the database itself
 * once the run has ended.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TempFolder.h"
#include "TestLibraries.h"
#include "host/LibraryManifest.h"
#include "tboledb/SqlConnection.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

using Words = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so the folder, the database and the manifests in
// it are not shared between tests.
class HostProgramTest : public ::testing::Test {
protected:
    ProgramRun Calicore(const Words& args) const {
        return ProgramRun::Of(TestLibraries::LibDir() / ".." / "bin" / "calicore", args,
                              m_Folder.Path());
    }
    std::string Db() const { return (m_Folder.Path() / "x.db").string(); }
    // Writes a manifest of the test libraries into the test's folder and returns its path. Without
    // --manifest, init loads the build's own libraries instead.
    std::string TestManifest() const {
        return TestLibraries::WriteManifest(m_Folder.Path(), TestLibraries::All()).string();
    }

    // The printed table's rows, split into words, without the heading.
    static std::vector<Words> Rows(const std::string& out) {
        // Turns the printed table into words so that column widths do not matter. A row has five
        // of them: the library's name and namespace, its release, a fourth figure, and whether
        // this run brought it up. A library without a module prints "-" in the last three, which
        // keeps its row at five words.
        std::vector<Words> rows;
        std::istringstream lines(out);
        std::string line;
        bool inTable = false;
        while (std::getline(lines, line)) {
            std::istringstream in(line);
            Words words;
            for (std::string w; in >> w;) words.push_back(w);
            // The row is tested before the flag is set, so the heading that sets it is not taken
            // as a row itself. The length test drops other lines after the heading, such as "3
            // libraries loaded", which has three words.
            if (inTable && words.size() == 5) rows.push_back(words);
            inTable = inTable || (!words.empty() && words[0] == "library");
        }
        return rows;
    }

    TempFolder m_Folder;
};

TEST_F(HostProgramTest, InitLoadsEveryLibraryOfTheBuildsManifest) {
    // The expected rows come from the manifest that the build wrote, so adding a library to the
    // build needs no change here.
    const auto manifest =
        LibraryManifest::Read(TestLibraries::LibDir() / LibraryManifest::kFileName);

    const ProgramRun first = Calicore({"init", "--db", Db()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto rows = Rows(first.out);
    // This must stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(rows.size(), manifest.size()) << first.out;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][0], manifest[i].name);
        EXPECT_EQ(rows[i][1], manifest[i].libraryNamespace);
    }
    EXPECT_THAT(first.out, HasSubstr(std::to_string(manifest.size()) + " libraries loaded"));

    const ProgramRun second = Calicore({"init", "--db", Db()});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    // Column 4 tells whether the run brought the module up. On a company that has them it must not
    // be "yes", but it may be "no" or, for a library without a module, "-".
    for (const Words& row : Rows(second.out)) EXPECT_NE(row[4], "yes") << row[0];
}

TEST_F(HostProgramTest, InitBringsEachModuleUpOnceAndReportsItsRelease) {
    const std::string manifest = TestManifest();

    const ProgramRun first = Calicore({"init", "--db", Db(), "--manifest", manifest});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_THAT(Rows(first.out),
                ElementsAre(Words{"HostTestA", TestLibraries::kNamespaceA, "3", "0", "yes"},
                            Words{"HostTestB", TestLibraries::kNamespaceB, "5", "0", "yes"},
                            Words{"HostTestPlain", TestLibraries::kNamespacePlain, "-", "-", "-"}));
    EXPECT_THAT(first.err, HasSubstr("HostTestB"));
    EXPECT_THAT(first.err, Not(HasSubstr("HostTestA")));

    const ProgramRun second = Calicore({"init", "--db", Db(), "--manifest", manifest});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    // The same releases are reported with "no" in place of "yes": the second run found the modules
    // in place and did not create them again.
    EXPECT_THAT(Rows(second.out),
                ElementsAre(Words{"HostTestA", TestLibraries::kNamespaceA, "3", "0", "no"},
                            Words{"HostTestB", TestLibraries::kNamespaceB, "5", "0", "no"},
                            Words{"HostTestPlain", TestLibraries::kNamespacePlain, "-", "-", "-"}));

    SqlConnection company;
    company.Open(Db(), false);
    // One mark per module, with the release that the table printed. A second init that marked its
    // modules again would show here as extra rows.
    EXPECT_EQ(
        company.Query("SELECT AddOnModule, DBRelease FROM TB_DBMark ORDER BY AddOnModule"),
        (std::vector<std::vector<DbValue>>{{std::string("A"), 3LL}, {std::string("B"), 5LL}}));
    EXPECT_EQ(
        company.Query(
            "SELECT name FROM sqlite_master WHERE name IN ('TA_Item', 'TB_Item') ORDER BY name"),
        (std::vector<std::vector<DbValue>>{{std::string("TA_Item")}, {std::string("TB_Item")}}));
}

TEST_F(HostProgramTest, InitFailsWithAMessageAndNoCrash) {
    struct Case {
        // The arguments are a function and not a list because some cases prepare files first. That
        // work has to happen after the loop has removed the previous database, not while the array
        // is being built.
        const char* name;
        std::function<Words()> args;
        std::string message;
    };
    const Case cases[] = {
        {"a folder that does not exist",
         [] {
             return Words{"init", "--db", "/nonexistent-dir/x.db"};
         },
         "/nonexistent-dir"},
        {"a folder as the database",
         [this] {
             return Words{"init", "--db", m_Folder.Path().string()};
         },
         "is a folder"},
        {"a file that is not a database",
         [this] {
             // 4096 letters make a file that exists and has a plausible size but does not begin
             // with SQLite's header.
             std::ofstream(Db()) << std::string(4096, 'x');
             return Words{"init", "--db", Db()};
         },
         "not a database"},
        {"a library that cannot be loaded",
         [this] {
             // The missing library comes second, after one that loads, so the message has to name
             // the entry that failed and not merely the manifest.
             const auto missing = LibraryManifest::Entry{
                 "HostTestMissing", m_Folder.Path() / "libnone.so", "Library.Test.Missing.Dbl"};
             const auto manifest =
                 TestLibraries::WriteManifest(m_Folder.Path(), {TestLibraries::A(), missing});
             return Words{"init", "--db", Db(), "--manifest", manifest.string()};
         },
         "HostTestMissing"},
        {"a database newer than the module",
         [this] {
             // The first init leaves module B at release 5. The mark is then raised to 9, so the
             // same command finds a database ahead of its library and must stop.
             const Words init{"init", "--db", Db(), "--manifest", TestManifest()};
             EXPECT_EQ(Calicore(init).exitCode, 0);
             SqlConnection company;
             company.Open(Db(), false);
             company.Execute("UPDATE TB_DBMark SET DBRelease = 9 WHERE AddOnModule = 'B'");
             return init;
         },
         "newer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, before args() is called, since args() may create the
        // file again. Removing a file that is not there is no error for std::filesystem::remove.
        std::filesystem::remove(Db());
        const ProgramRun run = Calicore(c.args());
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_THAT(run.err, HasSubstr(c.message));
        // Nothing goes to standard output on failure, not even the table's heading, so a script
        // cannot take part of a table for a result.
        EXPECT_THAT(run.out, IsEmpty());
    }
}

TEST_F(HostProgramTest, BadArgumentsPrintUsageAndChangeNothing) {
    // Each names what was wrong with the line.
    const struct {
        // The list is built in the test body because it needs Db() and TestManifest(). Building it
        // writes a manifest but no database, which the last check of the loop depends on.
        Words args;
        const char* says;
    } cases[] = {
        {{}, "usage:"},
        {{"bogus"}, "calicore: unknown command \"bogus\""},
        {{"init"}, "calicore init: --db FILE is missing"},
        {{"init", "--db"}, "calicore init: --db needs a value"},
        {{"init", "--db", Db(), "--bogus", "y"}, "unknown option \"--bogus\""},
        {{"init", "--db", Db(), "--dbb", Db()}, "unknown option \"--dbb\" (nearby: \"--db\")"},
        {{"init", "--db", Db(), "--db", Db()}, "--db is given twice"},
        {{"init", "--manifest", TestManifest()}, "--db FILE is missing"},
        {{"doc"}, "calicore doc: the NAMESPACE of a document comes first"},
        {{"doc", "--db", Db(), "--json", "x.json"}, "the NAMESPACE of a document comes first"},
        {{"doc", "ERP.Items.Documents.Items", "--db", Db()}, "a new record needs --json FILE"},
        {{"doc", "ERP.Items.Documents.Items", "--json", "x.json"}, "--db FILE is missing"},
        {{"demo"}, "calicore demo: --db FILE is missing"},
        {{"demo", "--db", Db(), "--json", "x.json"}, "unknown option \"--json\""},
        {{"list", "--db", Db(), "--key", "x"}, "calicore list: unknown option \"--key\""},
        {{"describe", "--db", Db()}, "calicore describe: the NAMESPACE of a document"},
        {{"ead", "import", "--db", Db()}, "--file IE801.xml is missing"},
    };
    for (const auto& [args, says] : cases) {
        // The cases have no names, so the trace prints the arguments themselves.
        SCOPED_TRACE(::testing::PrintToString(args));
        const ProgramRun run = Calicore(args);
        // Code 2 keeps a mistyped line apart from a command that was understood and failed, which
        // gives 1.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_THAT(run.err, HasSubstr("usage: calicore init --db FILE"));
        EXPECT_THAT(run.err, HasSubstr(says));
        EXPECT_FALSE(std::filesystem::exists(Db()));
    }
}

TEST_F(HostProgramTest, OnlyInitAndDemoCreateACompanyAndAnotherProgramsDatabaseIsRefused) {
    const std::string json = (m_Folder.Path() / "item.json").string();
    std::ofstream(json) << R"({"header": {"ERP_Item_Item": "I1"}})";
    // The JSON file is valid and exists, so the missing database is the one thing that can stop
    // these commands.
    for (const Words& args :
         {Words{"doc", "ERP.Items.Documents.Items", "--db", Db(), "--json", json},
          Words{"show", "ERP.Items.Documents.Items", "--db", Db(), "--key", "Item=I1"},
          Words{"call", "--db", Db(), "__Nothing"}}) {
        SCOPED_TRACE(args[0]);
        const ProgramRun run = Calicore(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.err, HasSubstr("does not exist (calicore init or demo creates a company)"));
        EXPECT_FALSE(std::filesystem::exists(Db())) << "a mistyped --db creates nothing";
    }

    {
        // The block ends the connection before the program is run on the file.
        SqlConnection other;
        other.Open(Db());
        other.Execute("CREATE TABLE Notes (Text TEXT)");
        // The file has to start in rollback-journal mode, or the header check at the end could not
        // tell whether the program had switched it.
        other.ExecuteScript("PRAGMA journal_mode=DELETE");
    }
    // Both a command that creates companies and one that uses them must refuse, since init would
    // otherwise add its tables to someone else's file.
    for (const Words& args : {Words{"init", "--db", Db()}, Words{"doc", "ERP.Items.Documents.Items",
                                                                 "--db", Db(), "--json", json}}) {
        SCOPED_TRACE(args[0]);
        const ProgramRun run = Calicore(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.err, HasSubstr("is not a Calicore company"));
    }
    EXPECT_EQ(SqlConnection::ReadTableNames(Db()), Words{"Notes"}) << "no company table added";
    // Bytes 18 and 19 of the header are 2 in a WAL file, 1 in a rollback-journal one.
    std::ifstream header(Db(), std::ios::binary);
    // Zeroed first: if fewer than 20 bytes can be read, byte 18 stays 0 and the check fails
    // instead of comparing leftover memory.
    char bytes[20] = {};
    header.read(bytes, sizeof bytes);
    EXPECT_EQ(bytes[18], 1) << "the file is not even switched to WAL";
}

TEST_F(HostProgramTest, InputFilesAreReadOnlyWhenRegularAndBoundedAndEchoesAreMadeHarmless) {
    // The company must exist, or the doc cases would stop at the missing database and not reach
    // their input file.
    ASSERT_EQ(Calicore({"init", "--db", Db()}).exitCode, 0);
    const auto write = [this](const std::string& name, const std::string& text) {
        const auto path = m_Folder.Path() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    };
    const std::string fifo = (m_Folder.Path() / "fifo").string();
    // No process writes to this FIFO, so a program that simply opened it for reading would wait
    // there for ever. The kind of file has to be checked first.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Far beyond the 32 levels allowed, and deep enough to exhaust the stack of a parser that
    // calls itself for each level.
    constexpr int kLevels = 50000;
    const std::string deep = write("deep.json", "{\"answers\": " + std::string(kLevels, '[') +
                                                    std::string(kLevels, ']') + "}");
    // 17 x 2^20 letters are 17,825,792 bytes, above the bound of 16 MiB, which is 16,777,216.
    const std::string big = write(
        "big.json", "{\"header\": {\"ERP_Item_Item\": \"" + std::string(17u << 20, 'x') + "\"}}");
    // The file holds the JSON escape for the ESC character, so the field name contains the real
    // byte once it is parsed. The message must show it as the four characters \x1b.
    const std::string escape =
        write("escape.json", "{\"header\": {\"ERP_Item_Item\": \"I1\", \"\\u001b[2J\": 1}}");
    const std::string items = "ERP.Items.Documents.Items";
    struct Case {
        const char* name;
        Words args;
        std::string message;
    };
    // /dev/zero has no end, so reading it until end of file would not finish. It is tried both as
    // the JSON and as the manifest, which init reads.
    const Case cases[] = {
        {"a JSON nested 50,000 levels",
         {"doc", items, "--db", Db(), "--json", deep},
         "nests deeper than 32 levels"},
        {"a device as the JSON file",
         {"doc", items, "--db", Db(), "--json", "/dev/zero"},
         "/dev/zero: it is not a regular file"},
        {"a FIFO as the JSON file",
         {"doc", items, "--db", Db(), "--json", fifo},
         "it is not a regular file"},
        {"a JSON file above the bound",
         {"doc", items, "--db", Db(), "--json", big},
         "it is larger than 16 MiB"},
        {"a device as the manifest",
         {"init", "--db", Db(), "--manifest", "/dev/zero"},
         "the library manifest /dev/zero: it is not a regular file"},
        {"an escape code echoed from the input",
         {"doc", items, "--db", Db(), "--json", escape},
         "unknown field \"\\x1b[2J\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = Calicore(c.args);
        // The command line itself is well formed here, so the code is 1 and not the 2 of bad use.
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.err, HasSubstr(c.message));
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << "no raw escape reaches the terminal";
    }
    SqlConnection company;
    company.Open(Db(), false);
    // The escape case names a valid item, I1, before its unknown field. The empty table shows that
    // the item was not stored on the way to the error.
    EXPECT_EQ(company.Query("SELECT COUNT(*) FROM ERP_Item"),
              (std::vector<std::vector<DbValue>>{{0LL}}));
}

TEST_F(HostProgramTest, InitRestoresADroppedKeyAndAStartUpWithNothingToDoTakesNoWriteLock) {
    ASSERT_EQ(Calicore({"init", "--db", Db()}).exitCode, 0);
    {
        SqlConnection company;
        company.Open(Db(), false);
        // Done outside the program, so the company still looks up to date by its release marks and
        // init has to notice the missing index by itself.
        company.Execute("DROP INDEX PK_ERP_Item");
    }
    const ProgramRun again = Calicore({"init", "--db", Db()});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_THAT(again.out, HasSubstr("1 index restored"));

    SqlConnection writer;
    writer.Open(Db(), false);
    // Read from SQLite's own catalogue, so the index is there in fact and not merely reported as
    // restored.
    EXPECT_EQ(writer.Query("SELECT COUNT(*) FROM sqlite_master WHERE name = 'PK_ERP_Item'"),
              (std::vector<std::vector<DbValue>>{{1LL}}));
    // Another process holds the write lock: a call still starts, and fails only on its own.
    ASSERT_TRUE(writer.BeginTransaction());
    const ProgramRun call = Calicore({"call", "--db", Db(), "__NoSuchFunction"});
    // Released before the checks. The transaction wrote nothing, so there is nothing to keep.
    writer.Rollback();
    // Code 2 with the function's name shows that the program got past its start-up and failed on
    // the unknown function. A start-up that wanted the write lock would have failed on the
    // database instead.
    EXPECT_EQ(call.exitCode, 2) << call.err;
    EXPECT_THAT(call.err, HasSubstr("__NoSuchFunction"));
}

}  // namespace
