// Writing an entry of a paths file, and the system's text for an error code.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "TempFolder.h"
#include "qvserver/components/ShowSystemErrorMessage.h"
#include "qvserver/components/WritePath.h"

namespace {

using hubparts::WritePath;

// The paths file is written under the working folder, so each case works in its own.
class WritePathTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
    }
    void TearDown() override { std::filesystem::current_path(previous); }

    TempFolder folder;
    std::filesystem::path previous;
};

TEST_F(WritePathTest, TheKeysFirstLineIsReplacedAndAMissingKeyIsAdded) {
    folder.Write("ini/Paths.ini", "FtpSfaOld=/srv/old\n  FtpSfa = /srv/ftp\r\nFtpSfa=/second\n");
    ASSERT_TRUE(WritePath("FtpSfa", "/srv/new", "Paths.ini"));
    ASSERT_TRUE(WritePath("Export", "/srv/export", "Paths.ini"));
    EXPECT_EQ(folder.Read("ini/Paths.ini"),
              "FtpSfaOld=/srv/old\nFtpSfa = /srv/new\nFtpSfa=/second\nExport = /srv/export\n");

    ASSERT_TRUE(WritePath("FtpSfa", "/srv/ftp", "Fresh.ini"));
    EXPECT_EQ(folder.Read("ini/Fresh.ini"), "FtpSfa = /srv/ftp\n");
}

TEST_F(WritePathTest, ANameLeavingTheFolderOrAnUnwritableFileWritesNothing) {
    for (const char* file : {"../Paths.ini", "sub/Paths.ini", "..", "", "..\\Paths.ini"})
        EXPECT_FALSE(WritePath("FtpSfa", "/srv", file)) << file;
    EXPECT_FALSE(WritePath("", "/srv", "Paths.ini"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Paths.ini"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "ini" / "Paths.ini"));

    // A folder where the file should be: the write fails and leaves it.
    std::filesystem::create_directories(folder.Path() / "ini" / "Busy.ini");
    EXPECT_FALSE(WritePath("FtpSfa", "/srv", "Busy.ini"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "ini" / "Busy.ini"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "ini" / "Busy.ini.tmp"));
}

TEST(ShowSystemErrorMessageTest, ShowsTheSystemsTextOfTheCodeOrOfTheLastError) {
    TempFolder folder;  // collects the boxes
    const std::string denied = std::strerror(EACCES);
    EXPECT_EQ(hubparts::ShowSystemErrorMessage(MB_ICONSTOP, EACCES),
              static_cast<int>(denied.size()));

    const std::string missing = std::strerror(ENOENT);
    errno = ENOENT;
    EXPECT_EQ(hubparts::ShowSystemErrorMessage(MB_OK, 0), static_cast<int>(missing.size()));
    EXPECT_EQ(TempFolder::Boxes(), (std::vector<std::string>{denied, missing}));
}

}  // namespace
