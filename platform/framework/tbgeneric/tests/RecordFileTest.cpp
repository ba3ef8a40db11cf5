// The record files of the customs: their field formats and the line file they are written
// with.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tbgeneric/CLineFile.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/FixedWidthFields.h"
#include "tbgeneric/WrittenFiles.h"

namespace {

namespace fs = std::filesystem;

// Lengths count characters, not UTF-8 bytes: "é" takes two bytes, yet Zero puts two zeros before
// it to reach three. Blank pads on the right, Zero on the left, and both cut at the end. An empty
// text shows another difference: Zero fills it up, Blank leaves it empty.
TEST(FixedWidthFieldsTest, PadCutAndWriteNumbersAndDatesAsTheFilesWantThem) {
    struct Case {
        const char* what;
        std::string field;
        std::string expected;
    } cases[] = {
        {"zero: shorter", FixedWidthFields::Zero("7", 3), "007"},
        {"zero: exact", FixedWidthFields::Zero("123", 3), "123"},
        {"zero: longer is cut", FixedWidthFields::Zero("12345", 3), "123"},
        {"zero: empty", FixedWidthFields::Zero("", 5), "00000"},
        {"zero: an accented letter is one character", FixedWidthFields::Zero("é", 3), "00é"},
        {"blank: shorter", FixedWidthFields::Blank("01234567890", 16), "01234567890     "},
        {"blank: exact", FixedWidthFields::Blank("ABCD", 4), "ABCD"},
        {"blank: longer is cut", FixedWidthFields::Blank("IT00CONSIGNEE0000001", 18),
         "IT00CONSIGNEE00000"},
        {"blank: empty stays empty", FixedWidthFields::Blank("", 18), ""},
        {"blank: CR and LF become blanks", FixedWidthFields::Blank("a\r\nb", 6), "a  b  "},
        {"blank: an accented letter is one character", FixedWidthFields::Blank("città", 6),
         "città "},
        {"blank: cut between characters", FixedWidthFields::Blank("ààà", 2), "àà"},
        {"quantity 12.5", FixedWidthFields::Quantity(12.5), "12.500"},
        {"quantity 0", FixedWidthFields::Quantity(0), "0.000"},
        {"quantity large", FixedWidthFields::Quantity(1234567.25), "1234567.250"},
        {"date", FixedWidthFields::Date(DataDate(5, 3, 2026)), "20260305"},
        {"empty date", FixedWidthFields::Date(DataDate()), ""},
        {"repeat", FixedWidthFields::Repeat("\t", 3), "\t\t\t"},
        {"repeat none", FixedWidthFields::Repeat("\t", -1), ""},
    };
    // EXPECT_EQ lets the loop go on after a failure, and `what` tells which case it was.
    for (const Case& c : cases) EXPECT_EQ(c.field, c.expected) << c.what;
}

// Gives each test a folder of its own, so that Entries counts just what the test and its line
// files leave there.
class LineFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array.
        char pattern[] = "/tmp/linefile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        // The overloads with an error code do not throw on a file system error, so a failed
        // clean-up does not fail the test. The permissions come first because a folder its owner
        // cannot write to cannot be emptied.
        std::error_code ignored;
        fs::permissions(dir, fs::perms::owner_all, ignored);
        fs::remove_all(dir, ignored);
    }
    static std::string Read(const fs::path& path) {
        // Binary mode brings line ends and Latin-1 bytes to the comparison unchanged.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    size_t Entries() const {
        // The empty braces become the end iterator; entries inside subfolders are not counted.
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir), {}));
    }
    fs::path dir;
};

TEST_F(LineFileTest, WritesTheLinesAsGivenInLatin1AndReportsTheFile) {
    const fs::path path = dir / "out.txt";
    // The list of written files belongs to the whole program, so the mark limits Since to what
    // this test adds.
    const size_t mark = WrittenFiles::Get().GetCount();
    CLineFile file;
    ASSERT_TRUE(
        file.Open(path, CLineFile::modeCreate | CLineFile::modeWrite | CLineFile::typeText));
    EXPECT_TRUE(file.WriteString("Città\tCRLF\r\n"));
    EXPECT_TRUE(file.WriteString("€\n"));
    EXPECT_TRUE(file.WriteString("plain\r\n"));
    // Nothing is visible under the name before the close.
    EXPECT_FALSE(fs::exists(path));
    ASSERT_TRUE(file.Close()) << file.GetError();
    // "à" becomes the single byte E0, and the euro sign, which Latin-1 lacks, becomes a question
    // mark. Line ends stay as given, even the lone LF in a text file.
    EXPECT_EQ(Read(path), "Citt\xE0\tCRLF\r\n?\nplain\r\n");
    // Bytes as written, not as passed in: 12 for the first line, 2 for the second and 7 for the
    // third.
    EXPECT_EQ(file.GetLength(), 21u);
    const auto written = WrittenFiles::Get().Since(mark);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].path, path);
    EXPECT_EQ(written[0].size, 21u);
    // The final file is the only entry, so no aside file remains after the close.
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(LineFileTest, AFailureLeavesNoPartialFileAndAnEarlierFileAsItWas) {
    const fs::path path = dir / "kept.txt";
    // The temporary stream closes at the end of this statement, so "earlier" is on disk before the
    // line file opens.
    std::ofstream(path, std::ios::binary) << "earlier";
    {
        // Dropped without a close.
        CLineFile file;
        ASSERT_TRUE(file.Open(path));
        file.WriteString("new");
    }
    EXPECT_EQ(Read(path), "earlier");
    EXPECT_EQ(Entries(), 1u);

    // The folder goes while the file is written: the close fails and says why.
    const fs::path sub = dir / "sub";
    fs::create_directory(sub);
    CLineFile gone;
    ASSERT_TRUE(gone.Open(sub / "x.txt"));
    gone.WriteString("line\r\n");
    // An open file can be unlinked here, so the folder goes while `gone` is still writing and the
    // failure shows at the close.
    fs::remove_all(sub);
    EXPECT_FALSE(gone.Close());
    EXPECT_NE(gone.GetError().find("x.txt"), std::string::npos) << gone.GetError();
    EXPECT_FALSE(fs::exists(sub));

    // A folder that cannot be written: the open fails.
    CLineFile missing;
    EXPECT_FALSE(missing.Open(dir / "none" / "x.txt"));
    EXPECT_FALSE(missing.GetError().empty());
    // After a failed open, writing and closing just return false.
    EXPECT_FALSE(missing.WriteString("x"));
    EXPECT_FALSE(missing.Close());
    EXPECT_EQ(Entries(), 1u);
}

// A writer killed between its open and its close leaves its aside file: the next writer of
// the file removes it, and never one of a process still running.
TEST_F(LineFileTest, AnAsideFileOfAWriterNoLongerRunningGoesWithTheNextWrite) {
    // The child ends at once and is waited for, which leaves the id of a process that no longer
    // exists. Without the wait it would stay a zombie and its id would still be taken.
    const pid_t ended = fork();
    ASSERT_GE(ended, 0);
    // _exit skips the exit handlers and buffers the child inherited from the test program.
    if (ended == 0) _exit(0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    const fs::path path = dir / "out.txt";
    // An aside file is named after its target, then ".part-", the writer's process id and a
    // number. That is enough to tell whose it is.
    const fs::path left = dir / ("out.txt.part-" + std::to_string(ended) + "-1");
    // Carries this process's own id, so its writer counts as still running.
    const fs::path running = dir / ("out.txt.part-" + std::to_string(getpid()) + "-999999");
    const fs::path other = dir / ("other.txt.part-" + std::to_string(ended) + "-1");
    for (const fs::path& aside : {left, running, other}) std::ofstream(aside) << "half";
    CLineFile file;
    ASSERT_TRUE(file.Open(path));
    EXPECT_TRUE(file.WriteString("whole\r\n"));
    ASSERT_TRUE(file.Close()) << file.GetError();
    EXPECT_EQ(Read(path), "whole\r\n");
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(other)) << "another file's aside files are its own writer's";
}

}  // namespace
