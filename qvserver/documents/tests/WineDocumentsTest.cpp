// The wine codes and denominations documents, twins tested together.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qvserver/dbl/TDenomination.h"
#include "qvserver/dbl/TWineCodes.h"
#include "qvserver/documents/DDenomination.h"
#include "qvserver/documents/DWineCodes.h"
#include "qvserver/documents/DocumentsIds.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTBToolBar.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

namespace {

// Holds what differs between the two documents, so that every test body is written once and run
// for each. The browse member is a plain function pointer, so a lambda assigned to it cannot
// capture anything.
struct Twin {
    const char* ns;
    UINT code, description, notes;
    // The master block's browser, the stored codes in its order.
    std::vector<std::string> (*browse)(CAbstractFormDoc*);
};

// Lists the codes through the query that the document's own master block prepares, so the result
// shows that block's order and not one chosen by the test. Document and Record are deduced from
// the two member pointers, and the document passed must really be of type Document.
template <class Document, class Record>
std::vector<std::string> Browse(CAbstractFormDoc* document, DataStr Record::*code,
                                auto(Document::*dbt)() const) {
    // The table is bound to this record, so each MoveNext refills it and the code is read from the
    // record, not from the table.
    Record record;
    SqlTable table(&record);
    table.Open();
    (dynamic_cast<Document*>(document)->*dbt)()->OnPrepareBrowser(&table);
    table.Query();
    std::vector<std::string> codes;
    for (; !table.IsEOF(); table.MoveNext()) codes.push_back((record.*code).GetString());
    return codes;
}

const Twin kTwins[] = {
    {"Calicore.QVServer.Documents.WineCodes", hubforms::IDC_WINE_CODE,
     hubforms::IDC_WINE_CODE_DESCRIPTION, hubforms::IDC_WINE_CODE_NOTES,
     [](CAbstractFormDoc* d) {
         return Browse(d, &hubtables::TWineCodes::WineCode, &hubforms::DWineCodes::GetDBTWineCodes);
     }},
    {"Calicore.QVServer.Documents.Denomination", hubforms::IDC_DENOMINATION,
     hubforms::IDC_DENOMINATION_DESCRIPTION, hubforms::IDC_DENOMINATION_NOTES,
     [](CAbstractFormDoc* d) {
         return Browse(d, &hubtables::TDenomination::Denomination,
                       &hubforms::DDenomination::GetDBTDenomination);
     }},
};

class WineDocumentsTest : public ::testing::TestWithParam<Twin> {
protected:
    void SetUp() override {
        ApplicationContext::Get().ClearAssertionReports();
        document = AfxGetTbCmdManager()->RunDocument(GetParam().ns);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use the
        // document without checking it again; TearDown still runs.
        ASSERT_NE(document, nullptr);
    }
    void TearDown() override {
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }
    // Gives null when the control is absent or of another kind; the callers use the result
    // directly, so the id must belong to the current twin.
    CParsedCtrl* Control(UINT id) const {
        return dynamic_cast<CParsedCtrl*>(document->GetFirstView()->FindControl(id));
    }
    // Fills the fields through the controls, as a user would, so the controls' own rules on input
    // apply before those of the save.
    bool SaveNew(const char* code, const char* description) {
        EXPECT_TRUE(document->NewRecord());
        // For an empty code the result of typing is ignored, because that case is about the
        // refusal at save time.
        EXPECT_TRUE(Control(GetParam().code)->SetUserValue(code) || !*code);
        EXPECT_TRUE(Control(GetParam().description)->SetUserValue(description));
        EXPECT_TRUE(Control(GetParam().notes)->SetUserValue("note"));
        const bool saved = document->SaveRecord();
        // After a refused save the document is still on the unsaved record; Escape leaves it so
        // that the next step can start. The messages are read by the caller after this.
        if (!saved) document->Escape();
        return saved;
    }

    ModulesCompany company{"HubForms"};
    CAbstractFormDoc* document = nullptr;
};

TEST_P(WineDocumentsTest, RecordsAreSavedListedInCodeOrderAndDeleted) {
    // The code is typed in lower case and expected as DOC in the list below, so it is converted to
    // upper case on the way.
    ASSERT_TRUE(SaveNew("doc", "Denominazione di origine")) << document->GetMessages()->ToString();
    ASSERT_TRUE(SaveNew("BB", "Second")) << document->GetMessages()->ToString();
    ASSERT_TRUE(SaveNew("AA", "First")) << document->GetMessages()->ToString();
    // The records were saved as DOC, BB, AA, so this result cannot be mere insertion order.
    EXPECT_EQ(GetParam().browse(document), (std::vector<std::string>{"AA", "BB", "DOC"}));

    // The code is fixed once stored; the rest changes.
    ASSERT_TRUE(document->EditRecord());
    // The record saved last, AA, is the current one, so the edit and the deletion below both act
    // on it.
    EXPECT_FALSE(Control(GetParam().code)->SetUserValue("AB"));
    EXPECT_TRUE(Control(GetParam().description)->SetUserValue("Primo"));
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_EQ(Control(GetParam().description)->GetWindowText(), "Primo");

    ASSERT_TRUE(document->DeleteRecord());
    EXPECT_EQ(GetParam().browse(document), (std::vector<std::string>{"BB", "DOC"}));
}

TEST_P(WineDocumentsTest, FindModeFindsARecordByAPartOfItsDescription) {
    ASSERT_TRUE(SaveNew("DOC", "Chianti Classico")) << document->GetMessages()->ToString();
    ASSERT_TRUE(SaveNew("DOCG", "Barolo")) << document->GetMessages()->ToString();
    CTBToolBar* bar = document->GetMasterFrame()->GetToolBar();
    const struct {
        const char* typed;
        const char* found;  // empty: none
    } cases[] = {{"barolo", "DOCG"}, {"Chianti", "DOC"}, {"%Classico", "DOC"}, {"Lambrusco", ""}};
    // The cases cover a match that ignores case (barolo finds Barolo), a match on the beginning
    // (Chianti), one with a wildcard typed by the user (%Classico) and no match at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(bar->Press(ID_EXTDOC_FIND));
        ASSERT_TRUE(Control(GetParam().description)->SetUserValue(c.typed));
        // The result of the press is not asserted; the form mode tells the outcome, browse when a
        // record was found and find when none was.
        bar->Press(ID_EXTDOC_QUERY);
        if (*c.found) {
            EXPECT_EQ(document->GetFormMode(), CUiDocument::BROWSE);
            EXPECT_EQ(Control(GetParam().code)->GetWindowText(), c.found);
        } else {
            EXPECT_EQ(document->GetFormMode(), CUiDocument::FIND) << "nothing found";
            document->Escape();
        }
    }
}

TEST_P(WineDocumentsTest, AnEmptyOrStoredCodeIsRefusedAndNothingChanges) {
    ASSERT_TRUE(SaveNew("AA", "First")) << document->GetMessages()->ToString();
    struct Case {
        const char* what;
        const char* code;
        const char* message;
    };
    // The code aa is stored as AA, so it must collide with the record saved above although the
    // typed text differs.
    const Case cases[] = {{"empty code", "", "needs a code"},
                          {"stored code", "aa", "already exists"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a message left by the previous case could satisfy the search below.
        document->GetMessages()->ClearMessages();
        EXPECT_FALSE(SaveNew(c.code, "Other"));
        EXPECT_NE(document->GetMessages()->ToString().find(c.message), std::string::npos)
            << document->GetMessages()->ToString();
        // The unchanged list shows that a refused save left no partial record behind.
        EXPECT_EQ(GetParam().browse(document), (std::vector<std::string>{"AA"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Twins, WineDocumentsTest, ::testing::ValuesIn(kTwins),
                         [](const auto& info) {
                             // The names follow the order of kTwins: swapping its rows would swap
                             // the names, and a third row would repeat the second name, while
                             // GoogleTest requires unique ones.
                             return info.index == 0 ? "WineCodes" : "Denomination";
                         });

}  // namespace
