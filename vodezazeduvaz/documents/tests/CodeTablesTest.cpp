// The excise code tables and the library's templates: every document by its namespace, with
// and without a window, the columns find mode searches on, and the code fixed once stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tbgeneric/ApplicationContext.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CBaseApp.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/DBTMaster.h"
#include "testing/ModulesCompany.h"
#include "vodezazeduvaz/dbl/TDocumentiVerbali.h"
#include "vodezazeduvaz/dbl/TTagliContrassegni.h"
#include "vodezazeduvaz/dbl/TTipiContrassegni.h"
#include "vodezazeduvaz/dbl/TTributi.h"

namespace {

// Prefix of the names given to RunDocument, for example
// "Calicore.VodezAzeduvaz.Documents.Tributi". A template's own namespace has "Document." before
// it.
constexpr const char* kModule = "Calicore.VodezAzeduvaz.Documents.";

// Runs the documents through the command manager as the host would, and fails a test that leaves
// an assertion report behind.
class CodeTablesTest : public ::testing::Test {
protected:
    // The reports live in the application-wide context, so those left by earlier code must go or
    // TearDown would blame this test.
    void SetUp() override { ApplicationContext::Get().ClearAssertionReports(); }
    void TearDown() override {
        // Closing comes before the check, so that a report raised while a document closes also
        // counts.
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }
    // Gives null when nothing was opened or the result is no form document, so callers assert on
    // it before use.
    static CAbstractFormDoc* Open(const std::string& name, const std::string& templateName) {
        return dynamic_cast<CAbstractFormDoc*>(
            AfxGetTbCmdManager()->RunDocument(kModule + name, templateName));
    }

    // A member, so it exists before SetUp opens anything and is destroyed after TearDown has
    // closed the documents.
    ModulesCompany company{"CratesForms"};
};

TEST_F(CodeTablesTest, EveryDocumentRunsWithItsWindowAndWithoutOneUnderItsTemplateName) {
    // The names and windowless templates repeat those registered in AOI_RegisterTemplates and must
    // change together with them.
    const struct {
        const char* name;
        const char* windowless;
    } documents[] = {
        {"DistinteVodezAzeduvaz", "Unattended"}, {"VodezAzeduvazDefault", "Unattended"},
        {"DocumentiVerbali", "BackGround"},      {"TagliContrassegni", "BackGround"},
        {"TipiContrassegni", "BackGround"},      {"Tributi", "BackGround"},
    };
    for (const auto& d : documents) {
        SCOPED_TRACE(d.name);
        CAbstractFormDoc* interactive = Open(d.name, "Default");
        ASSERT_NE(interactive, nullptr);
        EXPECT_FALSE(interactive->IsInUnattendedMode());
        EXPECT_NE(interactive->GetFirstView(), nullptr);
        // The interactive document is still open here: both forms of one document must be able to
        // run side by side.
        CAbstractFormDoc* windowless = Open(d.name, d.windowless);
        ASSERT_NE(windowless, nullptr);
        EXPECT_TRUE(windowless->IsInUnattendedMode());
        std::vector<std::string> names;
        for (const auto& t : AfxGetBaseApp()->GetTemplates())
            if (t->GetNamespace().ToString() == std::string("Document.") + kModule + d.name)
                names.push_back(t->GetTemplateName());
        // Comparing whole vectors also checks the order and number of templates: "Default" comes
        // first, and a third template would fail.
        EXPECT_EQ(names, (std::vector<std::string>{"Default", d.windowless}));
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

TEST_F(CodeTablesTest, FindModeSearchesTheirColumnsAndEditModeFixesTheCode) {
    const struct {
        const char* name;
        const char* title;
        // Listed in the record's column order, since the vectors are compared element by element.
        // For "TagliContrassegni" the description is not searchable.
        std::vector<const char*> findable;
        const char* code;
    } tables[] = {
        {"DocumentiVerbali", "Documenti Verbali", {"Doc", "Description"}, "Doc"},
        {"TagliContrassegni", "Tagli Contrassegni", {"CutCode"}, "CutCode"},
        {"TipiContrassegni", "Tipi Contrassegni", {"TypeCode", "Description"}, "TypeCode"},
        {"Tributi", "Tributi", {"Tribute", "Description"}, "Tribute"},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.name);
        CAbstractFormDoc* document = Open(t.name, "Default");
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(document->GetTitle(), t.title);
        // Taken once and used through find, new and edit mode, which relies on the master keeping
        // the same record object.
        SqlRecord* record = document->GetMaster()->GetRecord();
        ASSERT_TRUE(document->EnterFindMode());
        std::vector<std::string> findable;
        for (const SqlRecord::Column& column : record->GetColumns())
            if (column.obj->IsFindable()) findable.push_back(column.name);
        // The expected names become strings so that their text is compared and not their pointers.
        EXPECT_EQ(findable, std::vector<std::string>(t.findable.begin(), t.findable.end()));
        // Find mode is left before a new record is started.
        document->Escape();

        ASSERT_TRUE(document->NewRecord());
        record->GetDataObjFromColumnName(t.code)->Assign(DataStr("C1"));
        record->GetDataObjFromColumnName("Description")->Assign(DataStr("First"));
        ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
        ASSERT_TRUE(document->EditRecord());
        // The code identifies the stored row, so editing locks it while the description stays
        // open.
        EXPECT_TRUE(record->GetDataObjFromColumnName(t.code)->IsReadOnly());
        EXPECT_FALSE(record->GetDataObjFromColumnName("Description")->IsReadOnly());
        document->Escape();

        // The same code again, or none, is refused.
        for (const char* code : {"c1", ""}) {
            // "c1" differs from the stored "C1" only in case and still counts as the same code.
            // The empty string stands for a missing code.
            ASSERT_TRUE(document->NewRecord());
            record->GetDataObjFromColumnName(t.code)->Assign(DataStr(code));
            EXPECT_FALSE(document->SaveRecord()) << code;
            document->Escape();
        }
        // Of the three attempts only the first may leave a row, so a refused save that still wrote
        // something shows up as a count above 1.
        EXPECT_EQ(company.GetConnection()
                      .Query("SELECT COUNT(*) FROM " + record->GetTableName())
                      .at(0)
                      .at(0),
                  DbValue(1LL));
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

}  // namespace
