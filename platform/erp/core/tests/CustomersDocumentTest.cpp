// The customer document, run with and without a window as the libraries run it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "erp/core/DCustomers.h"
#include "erp/core/TSalesPeople.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTBToolBar.h"
#include "tbgenlib/MessageBoxScript.h"
#include "tbgenlib/WinDefs.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

namespace {

using namespace erp;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the customer document in a company of its own, with one known salesperson, S1. After each
// test it checks that no message box went unanswered and that no transaction was left open.
class CustomersDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        TSalesPeople salesperson;
        salesperson.Salesperson = "S1";
        salesperson.Name = "Anna";
        auto copy = salesperson.Clone();
        SqlTable table(copy.get());
        table.Open(true);
        table.AddNew(false);
        table.Update();
        // The service is shared by the whole process, so a box left by an earlier test would fail
        // the check in TearDown.
        CMessageBoxService::Get().ClearUnanswered();
    }
    void TearDown() override {
        // Documents are closed before the checks, so a box or a transaction that comes from
        // closing is caught too.
        manager().CloseAllDocuments();
        EXPECT_THAT(CMessageBoxService::Get().GetUnanswered(), IsEmpty());
        EXPECT_FALSE(company.GetConnection().IsInTransaction());
    }
    CTbCommandManager& manager() { return *company.GetLoader().GetCommandManager(); }
    // Opens the document from a template: the tests use "BackGround" for a run without a window
    // and "Default" for one with a view. The result is null if the document is not a DCustomers.
    DCustomers* Open(const std::string& templateName,
                     const std::string& ns = "ERP.CustomersSuppliers.Documents.Customers") {
        return dynamic_cast<DCustomers*>(manager().RunDocument(ns, templateName));
    }
    std::vector<std::vector<DbValue>> Rows(const std::string& sql) {
        return company.GetConnection().Query(sql);
    }
    static void AddBranch(DCustomers* document, const char* branch, const char* name) {
        // AddRecord returns the row in its general type, and the cast gives access to the branch
        // fields. The row stays in the document until SaveRecord.
        auto* row = dynamic_cast<TCustSuppBranches*>(document->GetBranchesDBT()->AddRecord());
        row->Branch = branch;
        row->CompanyName = name;
    }

    ModulesCompany company{"ErpCore"};
};

TEST_F(CustomersDocumentTest, ACustomerSavedWithoutAWindowIsReopenedWithItsOptionsAndBranches) {
    DCustomers* document = Open("BackGround");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetFirstView(), nullptr);
    ASSERT_TRUE(document->NewRecord());
    document->GetCustomer()->CustSupp = "c100";
    document->GetCustomer()->CompanyName = "Bar Centrale";
    document->GetCustomer()->Notes = "closed on Mondays";
    document->GetCustomerOptionsDBT()->GetOptions()->Salesperson = "S1";
    // Added out of order and in lower case, to show that the rows come back sorted and in upper
    // case.
    AddBranch(document, "b2", "Bar Centrale - Porto");
    AddBranch(document, "B1", "Bar Centrale - Piazza");
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    // Closing drops the data in memory, so what is read later must come from the database.
    manager().CloseDocument(document);

    // The test never sets the type: the document fills in customer, 3211264. The code c100 is
    // stored as C100.
    EXPECT_THAT(
        Rows("SELECT CustSuppType, CustSupp, CompanyName, Notes FROM ERP_CustSupp"),
        ElementsAre(std::vector<DbValue>{3211264LL, "C100", "Bar Centrale", "closed on Mondays"}));
    EXPECT_THAT(Rows("SELECT CustSuppType, CustSupp, Salesperson FROM ERP_CustSuppCustomerOptions"),
                ElementsAre(std::vector<DbValue>{3211264LL, "C100", "S1"}));

    // The same document also opens by its full name, with the "Document." prefix.
    document = Open("BackGround", "Document.ERP.CustomersSuppliers.Documents.Customers");
    ASSERT_NE(document, nullptr);
    // Setting the key and then browsing loads the customer together with its options and branches.
    document->GetCustomer()->CustSupp = "C100";
    ASSERT_TRUE(document->BrowseRecord());
    EXPECT_EQ(document->GetCustomer()->CompanyName.GetString(), "Bar Centrale");
    EXPECT_EQ(document->GetCustomerOptionsDBT()->GetOptions()->Salesperson.GetString(), "S1");
    DBTCustSuppBranches* branches = document->GetBranchesDBT();
    ASSERT_EQ(branches->GetSize(), 2);
    EXPECT_EQ(branches->GetBranch(0)->Branch.GetString(), "B1") << "sorted by branch";
    // The test never gave the branches an owner; the document copies the customer's code into each
    // row.
    EXPECT_EQ(branches->GetBranch(1)->CustSupp.GetString(), "C100");

    ASSERT_TRUE(document->EditRecord());
    // Row 0 is B1 because the rows are sorted, so B2 is the one that remains.
    ASSERT_TRUE(branches->DeleteRecord(0));
    // The salesperson was the only option set. Once it is cleared the options hold no data, and
    // saving deletes their row.
    document->GetCustomerOptionsDBT()->GetOptions()->Salesperson.Clear();
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_THAT(Rows("SELECT Branch FROM ERP_CustSuppBranches"),
                ElementsAre(std::vector<DbValue>{"B2"}));
    EXPECT_THAT(Rows("SELECT COUNT(*) FROM ERP_CustSuppCustomerOptions"),
                ElementsAre(std::vector<DbValue>{0LL}))
        << "options without data are not kept";
}

TEST_F(CustomersDocumentTest, ASupplierOfTheSameCodeIsNotACustomer) {
    // Written by SQL, since the customer document would store the type as customer. Browsing for
    // F1 must then fail, because the document searches among customers only.
    company.GetConnection().Execute(
        "INSERT INTO ERP_CustSupp (CustSuppType, CustSupp, CompanyName) VALUES (?, 'F1', 'x')",
        {static_cast<long long>(enums::CustSuppSupplier)});
    DCustomers* document = Open("BackGround");
    document->GetCustomer()->CustSupp = "F1";
    EXPECT_FALSE(document->BrowseRecord());
}

TEST_F(CustomersDocumentTest, ASaveWithoutACodeOrWithABranchTwiceStoresNothing) {
    struct Case {
        const char* code;
        std::vector<const char*> branches;
        const char* message;
    };
    // In the second case "b1" becomes "B1" and so repeats the first row. In the third the blank
    // branch is the second one added, and the message counts rows from 1.
    const Case cases[] = {
        {"", {}, "The customer needs a code"},
        {"C1", {"B1", "b1"}, "The branch B1 is given twice"},
        {"C1", {"B1", ""}, "row 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case gets a new document, so messages from an earlier case cannot satisfy the
        // check.
        DCustomers* document = Open("BackGround");
        ASSERT_TRUE(document->NewRecord());
        document->GetCustomer()->CustSupp = c.code;
        for (const char* branch : c.branches) AddBranch(document, branch, "");
        EXPECT_FALSE(document->SaveRecord());
        EXPECT_THAT(document->GetMessages()->ToString(), ::testing::HasSubstr(c.message));
        // After a refused save the document stays in NEW mode, with its data still open to
        // correction.
        EXPECT_EQ(document->GetFormMode(), CAbstractFormDoc::NEW);
        manager().CloseDocument(document);
        EXPECT_THAT(Rows("SELECT COUNT(*) FROM ERP_CustSupp"),
                    ElementsAre(std::vector<DbValue>{0LL}));
    }
}

TEST_F(CustomersDocumentTest, ANewCustomerOfAStoredCodeIsRefusedBeforeAnyWrite) {
    // SQL stores 'c5' in lower case, past the upper-casing done by the record. The document's C5
    // must still count as the same code, so the check has to ignore case. C6 belongs to a supplier
    // only.
    company.GetConnection().Execute(
        "INSERT INTO ERP_CustSupp (CustSuppType, CustSupp, CompanyName) VALUES (?, 'c5', 'Old'), "
        "(?, 'C6', 'Supplier')",
        {static_cast<long long>(enums::CustSuppCustomer),
         static_cast<long long>(enums::CustSuppSupplier)});
    // Taken before the save attempt, to compare the table row by row afterwards.
    const auto stored = Rows("SELECT CustSuppType, CustSupp, CompanyName FROM ERP_CustSupp");
    DCustomers* document = Open("BackGround");
    ASSERT_TRUE(document->NewRecord());
    document->GetCustomer()->CustSupp = "C5";
    document->GetCustomer()->CompanyName = "New";
    document->GetCustomerOptionsDBT()->GetOptions()->Salesperson = "S1";
    AddBranch(document, "B1", "");

    EXPECT_FALSE(document->SaveRecord());
    const std::string messages = document->GetMessages()->ToString();
    EXPECT_THAT(messages, ::testing::HasSubstr("The customer C5 already exists"));
    // The refusal must come from the document's own check; the database's UNIQUE error would mean
    // that a write had been tried.
    EXPECT_THAT(messages, ::testing::Not(::testing::HasSubstr("UNIQUE")));
    EXPECT_EQ(document->GetFormMode(), CAbstractFormDoc::NEW);
    EXPECT_EQ(Rows("SELECT CustSuppType, CustSupp, CompanyName FROM ERP_CustSupp"), stored);
    // The sum of the two counts is 0 only if neither branches nor options were written.
    EXPECT_THAT(Rows("SELECT (SELECT COUNT(*) FROM ERP_CustSuppBranches) + "
                     "(SELECT COUNT(*) FROM ERP_CustSuppCustomerOptions)"),
                ElementsAre(std::vector<DbValue>{0LL}));

    // The same document is saved again after changing just the code, which shows that the refusal
    // left it usable.
    document->GetCustomer()->CustSupp = "C6";
    EXPECT_TRUE(document->SaveRecord())
        << "a supplier's code is free for a customer: " << document->GetMessages()->ToString();
}

TEST_F(CustomersDocumentTest, AUserFillsTheTabsAndTheBranchesGridAndMayPickOnlyAKnownSalesperson) {
    DCustomers* document = Open("Default");
    ASSERT_NE(document, nullptr);
    CAbstractFormView* view = document->GetFirstView();
    ASSERT_NE(view, nullptr);
    // The New button puts the document in a mode where its fields accept input, so it comes before
    // any typing.
    ASSERT_TRUE(document->GetMasterFrame()->GetToolBar()->Press(ID_EXTDOC_NEW));
    EXPECT_TRUE(view->Find<CParsedCtrl>("ERP_CustSupp_CustSupp")->SetUserValue("c7"));
    EXPECT_TRUE(view->Find<CParsedCtrl>("ERP_CustSupp_CompanyName")->SetUserValue("Enoteca"));

    MessageBoxScript script;
    // The expected box must be registered before the wrong code is typed, because it appears
    // during SetUserValue. The typed "x9" is shown in upper case.
    script.Expect("X9: not found");
    auto* salesperson = view->Find<CParsedCtrl>("ERP_CustSuppCustomerOptions_Salesperson");
    ASSERT_NE(salesperson, nullptr) << "the options tab is the first";
    EXPECT_FALSE(salesperson->SetUserValue("x9"));
    // The refused value must not reach the record, or a later save would store an unknown
    // salesperson.
    EXPECT_TRUE(document->GetCustomerOptionsDBT()->GetOptions()->Salesperson.IsEmpty());
    EXPECT_TRUE(salesperson->SetUserValue("s1"));
    // An expected box that never appeared would be listed here.
    EXPECT_THAT(script.GetUnused(), IsEmpty());

    // The grid belongs to the branches tab, so that tab is activated before the grid is looked up.
    ASSERT_TRUE(document->TabDialogActivate(customers_ids::IDC_CUSTOMERS_TABS,
                                            customers_ids::IDD_BRANCHES));
    auto* grid = view->Find<CBodyEdit>("CustSuppBranches");
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->IsKindOf(RUNTIME_CLASS(CCustSuppBranchesEdit)));
    // AddRow returns the index that SetCellValue needs to address the new row.
    const int row = grid->AddRow();
    EXPECT_TRUE(grid->SetCellValue(row, "Branch", "north"));
    ASSERT_TRUE(document->GetMasterFrame()->GetToolBar()->Press(ID_EXTDOC_SAVE));
    EXPECT_EQ(document->GetFormMode(), CAbstractFormDoc::BROWSE);
    // One joined row shows that branch and options were saved under the same code. Joining on the
    // code alone is enough, as this test stores a single customer.
    EXPECT_THAT(Rows("SELECT b.Branch, o.Salesperson FROM ERP_CustSuppBranches b "
                     "JOIN ERP_CustSuppCustomerOptions o ON o.CustSupp = b.CustSupp"),
                ElementsAre(std::vector<DbValue>{"NORTH", "S1"}));

    // Edit mode opens the record for changes, yet the key stays locked: branches and options are
    // stored under that code.
    ASSERT_TRUE(document->GetMasterFrame()->GetToolBar()->Press(ID_EXTDOC_EDIT));
    EXPECT_FALSE(view->Find<CParsedCtrl>("ERP_CustSupp_CustSupp")->SetUserValue("C8"))
        << "the code is fixed once stored";
}

}  // namespace
