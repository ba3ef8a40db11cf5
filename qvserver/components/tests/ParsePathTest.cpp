// Reading a folder from the logistics paths file.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TempFolder.h"
#include "qvserver/components/ApplicationFolder.h"
#include "qvserver/components/ParsePath.h"

namespace {

using hubparts::ParsePath;

// ParsePath must show this text to the letter, accents and line breaks included, since the tests
// compare the whole box.
const char* const kInvalidPath =
    "Percorso non valido in Paths.ini.\nLa procedura potrebbe non essere più in grado di operare "
    "correttamente.\nVerificare il file.";

class ParsePathTest : public ::testing::Test {
protected:
    // The folder setting is shared by the whole process, so TearDown empties it again and no later
    // test reads from a deleted temporary folder.
    void SetUp() override { hubparts::SetCalicoreFolder(folder.Path()); }
    void TearDown() override { hubparts::SetCalicoreFolder({}); }

    void WritePaths(const std::string& text) {
        folder.Write("LogisticaAcquisti/Files/Paths.ini", text);
    }

    TempFolder folder;
};

TEST_F(ParsePathTest, TheFirstLineOfTheWholeKeyGivesItsTrimmedValue) {
    // FtpSfaOld comes first to show that a key must match whole, not as a prefix. The value of
    // FtpSfa loses its blanks, carriage return and closing backslash, and the leading backslashes
    // of Export stay. An empty value stays empty even when a separator is asked for.
    WritePaths(
        "FtpSfaOld=/srv/old\n"
        "  FtpSfa = /srv/ftp\\ \r\n"
        "FtpSfa=/srv/second\n"
        "Export\t= \\\\server\\share\\\n"
        "Empty =  \n");
    const struct {
        const char* key;
        bool separator;
        const char* value;
    } cases[] = {
        {"FtpSfa", false, "/srv/ftp"},          {"FtpSfa", true, "/srv/ftp/"},
        {"FtpSfaOld", false, "/srv/old"},       {"FtpSf", false, ""},
        {"Export", false, "\\\\server\\share"}, {"Empty", true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParsePath(c.key, c.separator, "Paths.ini"), c.value) << c.key;
    // Only the key that is in no line asks for a box.
    EXPECT_EQ(TempFolder::Boxes(), std::vector<std::string>{kInvalidPath});
}

TEST_F(ParsePathTest, ALineWithoutEqualsOrAMissingFileGivesNothingAfterABox) {
    // The first line holding the key ends the search even though it has no equals sign, so /late
    // is not reached.
    WritePaths("FtpSfa\nFtpSfa=/late\n");
    EXPECT_EQ(ParsePath("FtpSfa", true, "Paths.ini"), "");
    EXPECT_EQ(TempFolder::Boxes(), std::vector<std::string>{kInvalidPath});

    ApplicationContext::Get().ClearLog();
    EXPECT_EQ(ParsePath("FtpSfa", true, "Other.ini"), "");
    ASSERT_EQ(TempFolder::Boxes().size(), 1u);
    EXPECT_NE(
        TempFolder::Boxes()[0].find("Impossibile aprire il file:" +
                                    (folder.Path() / "LogisticaAcquisti/Files/Other.ini").string()),
        std::string::npos);
}

TEST_F(ParsePathTest, AFileNameMustStayInTheLogisticsFolder) {
    // This file lies one level above the folder read, so an accepted "../Paths.ini" would return
    // /outside instead of nothing.
    folder.Write("LogisticaAcquisti/Paths.ini", "FtpSfa=/outside\n");
    for (const char* file : {"../Paths.ini", "Files/Paths.ini", "..", "", "..\\Paths.ini"}) {
        ApplicationContext::Get().ClearLog();
        EXPECT_EQ(ParsePath("FtpSfa", false, file), "") << file;
        ASSERT_EQ(TempFolder::Boxes().size(), 1u) << file;
        EXPECT_EQ(TempFolder::Boxes()[0], std::string("Nome di file non valido: ") + file);
    }
}

TEST(CalicoreFolderTest, TheSettingComesBeforeTheEnvironmentAndTheWorkingFolder) {
    const char* saved = std::getenv("CALICORE_HOME");
    // The text is copied at once, because the pointer from getenv may not survive the setenv and
    // unsetenv calls below. Afterwards the pointer serves just to tell an unset variable from a
    // set one.
    const std::string previous = saved ? saved : "";
    hubparts::SetCalicoreFolder({});

    unsetenv("CALICORE_HOME");
    EXPECT_EQ(hubparts::GetCalicoreFolder(), std::filesystem::current_path());
    setenv("CALICORE_HOME", "/opt/calicore", 1);
    EXPECT_EQ(hubparts::GetCalicoreFolder(), "/opt/calicore");
    hubparts::SetCalicoreFolder("/srv/calicore");
    EXPECT_EQ(hubparts::GetCalicoreFolder(), "/srv/calicore");

    hubparts::SetCalicoreFolder({});
    if (saved)
        setenv("CALICORE_HOME", previous.c_str(), 1);
    else
        unsetenv("CALICORE_HOME");
}

}  // namespace
