#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "TestLibraries.h"
#include "host/HostError.h"
#include "host/LibraryManifest.h"

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

namespace {

std::filesystem::path Write(const TempFolder& folder, const std::string& text) {
    const auto path = folder.Path() / "calicore.manifest";
    std::ofstream(path) << text;
    return path;
}

TEST(LibraryManifestTest, ReadsTheLibrariesInOrderWithTheirFilesBesideTheManifest) {
    const TempFolder folder;
    const auto entries = LibraryManifest::Read(
        Write(folder,
              "HubTables\tlibHubTables.so\tLibrary.Calicore.QVServer.Dbl\n"
              "\n"
              "Other\t/opt/lib/libOther.so\tLibrary.Calicore.Rizezudu.Dbl\r\n"));

    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "HubTables");
    EXPECT_EQ(entries[0].file, folder.Path() / "libHubTables.so");
    EXPECT_EQ(entries[0].libraryNamespace, "Library.Calicore.QVServer.Dbl");
    EXPECT_EQ(entries[1].file, "/opt/lib/libOther.so");
    EXPECT_EQ(entries[1].libraryNamespace, "Library.Calicore.Rizezudu.Dbl");
}

TEST(LibraryManifestTest, AMalformedLineIsNamedByItsNumber) {
    for (const std::string bad : {"Hub\tlibHub.so", "Hub\t\tLibrary.Calicore.QVServer.Dbl",
                                  "Hub\tlibHub.so\tLibrary.Calicore.QVServer.Dbl\textra"}) {
        SCOPED_TRACE(bad);
        const TempFolder folder;
        const auto path =
            Write(folder, "Good\tlibGood.so\tLibrary.Calicore.QVServer.Dbl\n" + bad + "\n");
        EXPECT_THAT([&] { LibraryManifest::Read(path); },
                    ThrowsMessage<HostError>(HasSubstr(path.string() + ":2:")));
    }
}

TEST(LibraryManifestTest, AMissingManifestIsNamed) {
    const TempFolder folder;
    const auto path = folder.Path() / "none.manifest";
    EXPECT_THAT([&] { LibraryManifest::Read(path); },
                ThrowsMessage<HostError>(HasSubstr(path.string())));
}

// The test program sits in the build's tests/ folder, beside bin/, so both roads lead to lib/.
TEST(LibraryManifestTest, DefaultIsInTheLibFolderOfTheEnvironmentOrOfTheProgram) {
    const std::string libDir = TestLibraries::LibDir().string();
    EXPECT_EQ(LibraryManifest::DefaultPath(), TestLibraries::LibDir() / "calicore.manifest");

    unsetenv("CALICORE_LIB_DIR");
    const auto fromProgram = LibraryManifest::DefaultPath();
    setenv("CALICORE_LIB_DIR", libDir.c_str(), 1);
    EXPECT_EQ(
        std::filesystem::weakly_canonical(fromProgram),
        std::filesystem::weakly_canonical(std::filesystem::path(libDir) / "calicore.manifest"));
}

}  // namespace
