// The storage, salesperson and supplier documents, run with and without a window as the
// lookups that open them and the host program run them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "erp/core/CHostMasterFrame.h"
#include "erp/core/HKLSalesPeople.h"
#include "erp/core/HKLStorages.h"
#include "erp/core/TCustSupp.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTBToolBar.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTMaster.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

namespace {

using namespace erp;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Row = std::vector<DbValue>;

// One row of the parameter table. The tests build their column lookups, SQL and control names from
// these strings, so another document of this kind is covered by a new row rather than a new test.
struct DocumentCase {
    const char* what;
    const char* ns;
    const char* table;
    const char* code;  // the key column
    const char* text;  // a column the user fills
    // The rows of the document's kind, as (code, text).
    const char* rowsSql;
};

// The supplier query filters on CustSuppType because its table also holds the customer row that
// SetUp inserts; without the filter Stored() would return that row as well and the exact
// comparisons would fail.
const DocumentCase kDocuments[] = {
    {"storage", "ERP.Inventory.Documents.Storages", "ERP_Storages", "Storage", "Description",
     "SELECT Storage, Description FROM ERP_Storages ORDER BY Storage"},
    {"salesperson", "ERP.SalesPeople.Documents.SalesPeople", "ERP_SalesPeople", "Salesperson",
     "Name", "SELECT Salesperson, Name FROM ERP_SalesPeople ORDER BY Salesperson"},
    {"supplier", "ERP.CustomersSuppliers.Documents.Suppliers", "ERP_CustSupp", "CustSupp",
     "CompanyName",
     "SELECT CustSupp, CompanyName FROM ERP_CustSupp WHERE CustSuppType = 3211265 "
     "ORDER BY CustSupp"},
};

// GoogleTest finds this overload through the argument's type and prints the namespace in failure
// output instead of the raw bytes of the struct.
void PrintTo(const DocumentCase& c, std::ostream* os) {
    *os << c.ns;
}

class MasterDataDocumentsTest : public ::testing::TestWithParam<DocumentCase> {
protected:
    void SetUp() override {
        // A customer of the code the supplier takes: another row, never the supplier's.
        company.GetConnection().Execute(
            "INSERT INTO ERP_CustSupp (CustSuppType, CustSupp, CompanyName) VALUES (?, 'A1', "
            "'Customer')",
            {static_cast<long long>(enums::CustSuppCustomer)});
        // The service is reached through a static Get(), so messages left by an earlier test could
        // otherwise fail the check in TearDown.
        CMessageBoxService::Get().ClearUnanswered();
    }
    void TearDown() override {
        // Documents are closed before the checks, so a message raised or a transaction left open
        // by the closing itself is caught too.
        manager().CloseAllDocuments();
        EXPECT_THAT(CMessageBoxService::Get().GetUnanswered(), IsEmpty());
        EXPECT_FALSE(company.GetConnection().IsInTransaction());
    }
    CTbCommandManager& manager() { return *company.GetLoader().GetCommandManager(); }
    CAbstractFormDoc* Open(const std::string& templateName) {
        return manager().RunDocument(GetParam().ns, templateName);
    }
    // Dereferences every step without a check: the document needs a master with a record, and the
    // name must be one of its columns.
    static DataObj& Column(CAbstractFormDoc* document, const char* name) {
        return *document->GetMaster()->GetRecord()->GetDataObjFromColumnName(name);
    }
    // ASSERT_TRUE needs a function returning void. A text that does not parse marks the test as
    // failed but ends only this helper, not the calling test.
    static void Set(CAbstractFormDoc* document, const char* name, const std::string& text) {
        ASSERT_TRUE(CParsedCtrl::ParseText(Column(document, name), text));
    }
    std::vector<Row> Stored() { return company.GetConnection().Query(GetParam().rowsSql); }

    ModulesCompany company{"ErpCore"};
};

// Takes one code through its whole life without a window: saved, refused twice for other
// documents, browsed, edited and deleted. The steps build on each other, since the refusals and
// the later browse need the row stored first.
TEST_P(MasterDataDocumentsTest, SavesRefusesAMissingOrTakenCodeAndDeletes) {
    const DocumentCase& c = GetParam();
    CAbstractFormDoc* document = Open("BackGround");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetFirstView(), nullptr);
    ASSERT_TRUE(document->NewRecord());
    // Typed in lower case on purpose: the stored row is expected under A1, so the key column must
    // turn the text into upper case.
    Set(document, c.code, "a1");
    Set(document, c.text, "First");
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_THAT(Stored(), ElementsAre(Row{"A1", "First"}));
    // A snapshot of the whole table with all its columns, not just the two in rowsSql, so a
    // refused save that changes anything in it shows up below.
    const auto all = company.GetConnection().Query(std::string("SELECT * FROM ") + c.table);

    struct Refusal {
        const char* code;
        std::string message;
    };
    // The empty code tests the missing key; A1 is the code the first save has just stored.
    const Refusal refusals[] = {
        {"", std::string("The ") + c.what + " needs a code"},
        {"A1", std::string("The ") + c.what + " A1 already exists"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.message);
        CAbstractFormDoc* other = Open("BackGround");
        ASSERT_TRUE(other->NewRecord());
        Set(other, c.code, r.code);
        Set(other, c.text, "Second");
        EXPECT_FALSE(other->SaveRecord());
        EXPECT_THAT(other->GetMessages()->ToString(), HasSubstr(r.message));
        // A refused save must leave the document in NEW, so that the user can correct the code and
        // save again.
        EXPECT_EQ(other->GetFormMode(), CAbstractFormDoc::NEW);
        EXPECT_EQ(company.GetConnection().Query(std::string("SELECT * FROM ") + c.table), all);
        manager().CloseDocument(other);
    }

    // A fresh document finds the row from the key alone, again typed in lower case, which shows
    // that browsing converts the code as saving does.
    document = Open("BackGround");
    Set(document, c.code, "a1");
    ASSERT_TRUE(document->BrowseRecord());
    EXPECT_EQ(Column(document, c.text).FormatData(), "First");
    ASSERT_TRUE(document->EditRecord());
    Set(document, c.text, "Changed");
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_THAT(Stored(), ElementsAre(Row{"A1", "Changed"}));
    ASSERT_TRUE(document->DeleteRecord()) << document->GetMessages()->ToString();
    EXPECT_THAT(Stored(), IsEmpty());
    // For the supplier, this proves that the delete goes by type and code together: both rows had
    // the code A1, and only the customer's remains.
    EXPECT_THAT(company.GetConnection().Query("SELECT CompanyName FROM ERP_CustSupp"),
                ElementsAre(Row{"Customer"}))
        << "the customer of the same code is left alone";
}

// Works through the toolbar and the controls, as a user would, instead of calling the document's
// methods. The frame must be the host's own and carry each of the host's buttons.
TEST_P(MasterDataDocumentsTest, OpensWithTheHostFrameAndControlsNamedAfterTheColumns) {
    const DocumentCase& c = GetParam();
    CAbstractFormDoc* document = Open("Default");
    ASSERT_NE(document, nullptr);
    ASSERT_NE(document->GetFirstView(), nullptr);
    CBaseFrame* frame = document->GetMasterFrame();
    EXPECT_TRUE(frame->IsKindOf(RUNTIME_CLASS(CHostMasterFrame)));
    for (const UINT button : ids::HostToolbarButtons)
        EXPECT_TRUE(frame->GetToolBar()->HasButton(button)) << button;

    // Controls are named table, underscore, column: the storage code, for example, is
    // ERP_Storages_Storage. Renaming a column therefore also changes the name by which its control
    // is found.
    const std::string prefix = std::string(c.table) + "_";
    auto* code = document->GetFirstView()->Find<CParsedCtrl>(prefix + c.code);
    auto* text = document->GetFirstView()->Find<CParsedCtrl>(prefix + c.text);
    ASSERT_NE(code, nullptr);
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(frame->GetToolBar()->Press(ID_EXTDOC_NEW));
    EXPECT_TRUE(code->SetUserValue("b2"));
    EXPECT_TRUE(text->SetUserValue("Typed"));
    ASSERT_TRUE(frame->GetToolBar()->Press(ID_EXTDOC_SAVE));
    EXPECT_THAT(Stored(), ElementsAre(Row{"B2", "Typed"}));
    ASSERT_TRUE(frame->GetToolBar()->Press(ID_EXTDOC_EDIT));
    // SetUserValue returns false when the control refuses the input, which is expected for the key
    // in edit mode, while the text column still accepts a change.
    EXPECT_FALSE(code->SetUserValue("B3")) << "the code is fixed once stored";
    EXPECT_TRUE(text->SetUserValue("Retyped"));
}

// Runs both parameterized tests for each of the three documents, six tests in all.
INSTANTIATE_TEST_SUITE_P(Documents, MasterDataDocumentsTest, ::testing::ValuesIn(kDocuments));

TEST(MasterDataLookupsTest, TheStorageAndSalespersonLookupsOpenTheirDocuments) {
    ModulesCompany company{"ErpCore"};
    CTbCommandManager& manager = *company.GetLoader().GetCommandManager();
    HKLStorages storages;
    HKLSalesPeople salesPeople;
    // The list type is spelled out because the two addresses have different types and only convert
    // to a common pointer when the element type is given.
    for (const HotKeyLink* lookup :
         std::initializer_list<const HotKeyLink*>{&storages, &salesPeople}) {
        SCOPED_TRACE(lookup->GetAddOnFlyNamespace());
        EXPECT_NE(manager.RunDocument(lookup->GetAddOnFlyNamespace(), "BackGround"), nullptr);
    }
    // This test does not use the fixture, so it closes its documents itself before the company
    // goes out of scope.
    manager.CloseAllDocuments();
}

}  // namespace
