// The branches grid of the customer document shows and stores each branch's delivery data.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "erp/core/DCustomers.h"
#include "host/LibraryLoader.h"
#include "host/LibraryManifest.h"
#include "roviradavorov/custsuppaddons/CDBranchTurns.h"
#include "roviradavorov/dbl/TTurns.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/MessageBoxScript.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/DatabaseRelease.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestCompany.h"

using ::testing::ElementsAre;
using namespace erp::customers_ids;

namespace {

// Gives each test a company with one stored turn, NORD, and fails the test if it leaves an
// assertion report behind.
class CDBranchTurnsTest : public ::testing::Test {
protected:
    void SetUp() override {
        haultables::TTurns turn;
        turn.VehicleTurn = "NORD";
        turn.Description = "Giro nord";
        SqlTable table(&turn);
        table.Open(true);
        table.AddNew(false);
        table.Update();
        // Reports raised while the company was set up are dropped here, so the check in TearDown
        // covers just the test itself and the closing of its documents.
        ApplicationContext::Get().ClearAssertionReports();
    }
    void TearDown() override {
        // The documents are closed before the reports are read, so that a report raised while
        // closing counts too.
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }

    // As a member it is built before SetUp runs, which lets SetUp store the turn in its database.
    ModulesCompany company{"HaulPartiesHooks"};
};

TEST_F(CDBranchTurnsTest, TheBranchesGridTakesTheDeliveryColumnsAndATurnMustExist) {
    CAbstractFormDoc* document = AfxGetTbCmdManager()->RunDocument(erp::kCustomersNamespace);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->NewRecord());
    auto* code = dynamic_cast<CParsedCtrl*>(document->GetFirstView()->FindControl(IDC_CUSTOMER));
    ASSERT_TRUE(code->SetUserValue("C1"));
    // The branches tab is activated before its grid is looked up and used.
    ASSERT_TRUE(document->TabDialogActivate(IDC_CUSTOMERS_TABS, IDD_BRANCHES));
    auto* grid = dynamic_cast<CBodyEdit*>(document->GetFirstView()->FindControl(IDC_BRANCHES_GRID));
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> names;
    for (const auto& column : grid->GetColumns()) names.push_back(column->GetName());
    // After the host's columns and those of the libraries loaded before.
    ASSERT_GE(names.size(), 6u);
    // The last four names are compared in the order CustomizeBodyEdit adds them, whatever number
    // of columns comes before. The size check above keeps end() - 4 inside the vector.
    EXPECT_THAT(std::vector<std::string>(names.end() - 4, names.end()),
                ElementsAre("VehicleTurn", "DayName", "PartOfDay", "Distance"));
    EXPECT_EQ(grid->GetColumn("VehicleTurn")->GetTitle(), "Giro");
    EXPECT_EQ(grid->GetColumn("DayName")->GetStyle(), 2);

    const int row = grid->AddRow();
    ASSERT_TRUE(grid->SetCellValue(row, IDC_BRANCH, "B1"));
    {
        // NORD is the one turn stored, so "sud" is refused; the message shows the code in upper
        // case although it was typed in lower case. The script lives just for this block, and the
        // cells set after it expect no message.
        MessageBoxScript boxes;
        boxes.Expect("SUD: not found");
        EXPECT_FALSE(grid->SetCellValue(row, "VehicleTurn", "sud"));
    }
    // The lower-case code finds the stored turn, and the query below reads it back as NORD.
    ASSERT_TRUE(grid->SetCellValue(row, "VehicleTurn", "nord"));
    // The text has a decimal comma: "12,5" is stored as the number 12.5.
    ASSERT_TRUE(grid->SetCellValue(row, "Distance", "12,5"));
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    // The whole result is compared, so the save must have written exactly one branch row.
    EXPECT_EQ(company.GetConnection().Query(
                  "SELECT Branch, VehicleTurn, Distance FROM ERP_CustSuppBranches"),
              (std::vector<std::vector<DbValue>>{{std::string("B1"), std::string("NORD"), 12.5}}));
}

}  // namespace

namespace {

// The loading-plan tables' library left out: its extra columns are not registered.
TEST(CDBranchTurnsWithoutTablesTest, TheBranchesGridGetsNoDeliveryColumns) {
    TestCompany company;
    std::vector<LibraryManifest::Entry> libraries;
    // Takes the libraries in manifest order up to and including the hooks library, without the
    // tables' one. The break comes after the push: from A, HaulTables, B, HaulPartiesHooks, C the
    // list becomes A, B, HaulPartiesHooks.
    for (auto& entry : LibraryManifest::Read(LibraryManifest::DefaultPath())) {
        if (entry.name != "HaulTables") libraries.push_back(entry);
        if (entry.name == "HaulPartiesHooks") break;
    }
    LibraryLoader loader;
    loader.Load(libraries, &company.GetConnection());
    // The libraries are loaded first, because the loader then supplies the modules whose tables
    // are created.
    DatabaseRelease(company.GetConnection()).Run(loader.GetDatabaseModules());
    ApplicationContext::Get().ClearAssertionReports();

    CAbstractFormDoc* document = AfxGetTbCmdManager()->RunDocument(erp::kCustomersNamespace);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->NewRecord());
    // The client document is attached all the same, so the missing columns below come from its
    // early return and not from a hook that never ran.
    EXPECT_NE(document->GetClientDoc(RUNTIME_CLASS(haulpartieshooks::CDBranchTurns)), nullptr);
    ASSERT_TRUE(document->TabDialogActivate(IDC_CUSTOMERS_TABS, IDD_BRANCHES));
    auto* grid = dynamic_cast<CBodyEdit*>(document->GetFirstView()->FindControl(IDC_BRANCHES_GRID));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetColumn("VehicleTurn"), nullptr);
    EXPECT_EQ(grid->GetColumn("Distance"), nullptr);
    // There is no fixture to do this here, so the test closes its documents itself, again before
    // it reads the reports.
    AfxGetTbCmdManager()->CloseAllDocuments();
    EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
}

}  // namespace
