#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <link.h>

#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "TestLibraries.h"
#include "host/HostError.h"
#include "host/LibraryLoader.h"
#include "host/tests/libs/records/THostDoc.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CBaseApp.h"
#include "tboledb/AddOnFieldsCatalog.h"
#include "tboledb/SqlConnection.h"
#include "testing/TestCompany.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;

namespace {

class LibraryLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { ApplicationContext::Get().ClearLog(); }

    static std::vector<std::string> LogLines(const std::string& prefix) {
        std::vector<std::string> lines;
        for (const auto& line : ApplicationContext::Get().GetLog())
            if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        return lines;
    }

    static std::vector<std::string> CatalogTables(SqlConnection& connection) {
        std::vector<std::string> tables;
        for (const auto& entry : connection.GetCatalog().GetEntries())
            tables.push_back(entry.tableName + " " + entry.recordClass->m_lpszLibrary);
        return tables;
    }

    TestCompany m_Company;
};

// What the library's start-up hands the command manager: its load address.
const void* ModuleBase(const LoadedLibrary& library) {
    link_map* map = nullptr;
    if (dlinfo(library.GetHandle(), RTLD_DI_LINKMAP, &map) != 0 || !map) return nullptr;
    return reinterpret_cast<const void*>(map->l_addr);
}

TEST_F(LibraryLoaderTest, LibrariesLoadSideBySideAndEachAnswersForItself) {
    LibraryLoader loader;
    loader.Load(TestLibraries::All(), &m_Company.GetConnection());

    const auto& libraries = loader.GetLibraries();
    ASSERT_EQ(libraries.size(), 3u);
    AddOnInterfaceObj* a = libraries[0]->GetAddOn();
    AddOnInterfaceObj* b = libraries[1]->GetAddOn();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(libraries[2]->GetAddOn(), nullptr);
    EXPECT_EQ(a->AOI_DatabaseRelease(), 3);
    EXPECT_EQ(b->AOI_DatabaseRelease(), 5);

    EXPECT_EQ(CRuntimeClass::AllNamed("AddOnInterface").size(), 2u);
    EXPECT_EQ(CRuntimeClass::FromName("Library.Test.A.Dbl:AddOnInterface"), a->GetRuntimeClass());
    EXPECT_EQ(CRuntimeClass::FromName("Library.Test.B.Dbl:AddOnInterface"), b->GetRuntimeClass());
    EXPECT_NE(a->GetRuntimeClass(), b->GetRuntimeClass());

    std::vector<std::pair<std::string, int>> modules;
    for (const auto& m : loader.GetDatabaseModules())
        modules.emplace_back(m.library.ToString(), m.release);
    EXPECT_THAT(modules, ElementsAre(Pair(TestLibraries::kNamespaceA, 3),
                                     Pair(TestLibraries::kNamespaceB, 5)));
}

TEST_F(LibraryLoaderTest, RegistrationRunsInTheHostsOrderWithAnUntouchedNamespace) {
    LibraryLoader loader;
    loader.Load({TestLibraries::A()}, &m_Company.GetConnection());

    const std::string ns = TestLibraries::kNamespaceA;
    EXPECT_THAT(LogLines("A "),
                ElementsAre("A AOI_InitDLL", "A AOI_BeginRegistration " + ns,
                            "A AOI_RegisterTemplates 0 " + ns, "A AOI_RegisterTables " + ns,
                            "A AOI_RegisterHotLinks " + ns, "A AOI_RegisterFunctions " + ns,
                            "A AOI_RegisterParsedControls " + ns, "A AOI_RegisterFormatters " + ns,
                            "A AOI_EndRegistration " + ns));
}

// A reports its single table; B's first entry is not a record, its second must still be
// entered.
TEST_F(LibraryLoaderTest, TablesAreRegisteredOnlyOnAValidConnectionAndFailuresAreReported) {
    SqlConnection neverOpened;
    struct Case {
        const char* name;
        SqlConnection* connection;
        std::optional<bool> a, b;
        std::vector<std::string> tables;
        std::vector<std::string> warnedAbout;
    };
    const Case cases[] = {
        {"open",
         &m_Company.GetConnection(),
         true,
         false,
         {"TA_Item Library.Test.A.Dbl", "TB_Item Library.Test.B.Dbl"},
         {"HostTestB"}},
        {"never opened", &neverOpened, false, false, {}, {"HostTestA", "HostTestB"}},
        {"none", nullptr, std::nullopt, std::nullopt, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApplicationContext::Get().ClearLog();
        LibraryLoader loader;
        loader.Load({TestLibraries::A(), TestLibraries::B()}, c.connection);

        EXPECT_EQ(loader.GetLibraries()[0]->GetTablesRegistered(), c.a);
        EXPECT_EQ(loader.GetLibraries()[1]->GetTablesRegistered(), c.b);
        if (c.connection) {
            EXPECT_THAT(CatalogTables(*c.connection), ElementsAreArray(c.tables));
        }
        EXPECT_EQ(AfxGetBaseApp()->GetWaitCursorCount(), 0);
        const auto warnings = LogLines("warning:");
        ASSERT_EQ(warnings.size(), c.warnedAbout.size());
        for (size_t i = 0; i < warnings.size(); ++i)
            EXPECT_THAT(warnings[i], HasSubstr(c.warnedAbout[i]));
    }
}

TEST_F(LibraryLoaderTest, ExtraColumnsComeFromEveryLoadedLibraryUntilUnloaded) {
    SqlConnection& connection = m_Company.GetConnection();
    LibraryLoader loader;
    // The host library enters THostDoc first, which builds the record while A and B are
    // not there yet to give it their columns.
    loader.Load({TestLibraries::HostRecords(), TestLibraries::A(), TestLibraries::B(),
                 TestLibraries::Plain()},
                &connection);
    ASSERT_NE(connection.GetCatalog().Find(THostDoc::GetStaticName()), nullptr);

    const CRTAddOnNewFieldsArray& sets = AddOnFieldsCatalog::For(RUNTIME_CLASS(THostDoc));
    ASSERT_EQ(sets.GetSize(), 2);
    EXPECT_STREQ(sets.GetAt(0)->GetAddOnFieldsClass()->m_lpszClassName, "TDocExtraA");
    EXPECT_EQ(sets.GetAt(0)->GetLibrary().ToString(), TestLibraries::kNamespaceA);
    EXPECT_STREQ(sets.GetAt(1)->GetAddOnFieldsClass()->m_lpszClassName, "TDocExtraB");
    EXPECT_EQ(sets.GetAt(1)->GetLibrary().ToString(), TestLibraries::kNamespaceB);
    EXPECT_EQ(AddOnFieldsCatalog::For(RUNTIME_CLASS(SqlRecord)).GetSize(), 0);

    const auto results = DatabaseRelease(connection).Run(loader.GetDatabaseModules());
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].module, "A");
    EXPECT_EQ(results[0].release, 3);
    EXPECT_EQ(results[1].module, "B");
    EXPECT_EQ(results[1].release, 5);
    std::vector<std::string> columns;
    for (const auto& row : connection.Query("SELECT name FROM pragma_table_info('TH_Doc')"))
        columns.push_back(std::get<std::string>(row[0]));
    EXPECT_THAT(columns, ElementsAre("Code", "A_Extra", "B_Extra"));

    loader.Unload();
    EXPECT_EQ(AddOnFieldsCatalog::For(RUNTIME_CLASS(THostDoc)).GetSize(), 0);
}

TEST_F(LibraryLoaderTest, EachLibraryRegistersWithTheCommandManagerWhileLoaded) {
    {
        LibraryLoader loader;
        CTbCommandManager* manager = AfxGetTbCmdManager();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager, loader.GetCommandManager());
        loader.Load(TestLibraries::All());

        ASSERT_EQ(manager->GetLibraries().size(), 3u);
        for (const auto& library : loader.GetLibraries()) {
            SCOPED_TRACE(library->GetName());
            const CTbCommandManager::Library* registered =
                manager->FindLibrary(library->GetNamespaceText());
            ASSERT_NE(registered, nullptr);
            EXPECT_EQ(registered->handle, ModuleBase(*library));
        }

        loader.Unload();
        // Each library's shutdown ran, so each was really closed.
        EXPECT_THAT(manager->GetLibraries(), IsEmpty());
        EXPECT_THAT(CRuntimeClass::AllNamed("AddOnInterface"), IsEmpty());
    }
    EXPECT_EQ(AfxGetTbCmdManager(), nullptr);
}

TEST_F(LibraryLoaderTest, LoadsWithoutACommandManager) {
    LibraryLoader loader(false);
    EXPECT_EQ(AfxGetTbCmdManager(), nullptr);
    loader.Load(TestLibraries::All(), &m_Company.GetConnection());

    ASSERT_EQ(loader.GetLibraries().size(), 3u);
    EXPECT_EQ(loader.GetLibraries()[1]->GetAddOn()->AOI_DatabaseRelease(), 5);
    EXPECT_EQ(loader.GetLibraries()[0]->GetTablesRegistered(), true);
}

TEST_F(LibraryLoaderTest, ALibraryThatCannotBeLoadedIsAClearErrorAndTheOnesBeforeStay) {
    const TempFolder folder;
    const auto notALibrary = folder.Path() / "libtext.so";
    std::ofstream(notALibrary) << "not a shared object\n";
    struct Case {
        LibraryManifest::Entry entry;
        std::string message;
    };
    const Case cases[] = {
        {{"HostTestMissing", folder.Path() / "libmissing.so", "Library.Test.Missing.Dbl"},
         "libmissing.so"},
        {{"HostTestText", notALibrary, "Library.Test.Text.Dbl"}, "libtext.so"},
        {{"HostTestAgain", TestLibraries::A().file, TestLibraries::kNamespaceA},
         "already loaded as HostTestA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.name);
        LibraryLoader loader;
        EXPECT_THAT(
            [&] {
                loader.Load({TestLibraries::A(), c.entry, TestLibraries::B()});
            },
            ::testing::ThrowsMessage<HostError>(
                ::testing::AllOf(HasSubstr(c.entry.name), HasSubstr(c.message))));
        ASSERT_EQ(loader.GetLibraries().size(), 1u);
        EXPECT_EQ(loader.GetLibraries()[0]->GetAddOn()->AOI_DatabaseRelease(), 3);
    }
}

}  // namespace
