// A customer's loan contracts in force on its "Contratti" tab, the number's lookup following
// the current row, and the plants window opened on the customer's first branch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/core/DCustomers.h"
#include "erp/core/TCustSupp.h"
#include "rizezudu/components/ADMMovimentiRizezuduObj.h"
#include "rizezudu/custsuppaddons/CDContrattiRizezudu.h"
#include "rizezudu/custsuppaddons/CDManagementImpianti.h"
#include "rizezudu/custsuppaddons/DBTContractList.h"
#include "rizezudu/custsuppaddons/LendPartiesHooksIds.h"
#include "rizezudu/dbl/HKLContratti.h"
#include "rizezudu/dbl/TBranchPlants.h"
#include "rizezudu/dbl/TContracts.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CTBToolBar.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

namespace {

using namespace lendpartieshooks;

// The tests fill this by position, so the order of the members matters: {2, "K2", date, false,
// true} is a contract that is not disabled but already rendered, and flags left out stay false.
struct Contract {
    long id;
    const char* number;
    DataDate date;
    bool disabled = false;
    bool rendered = false;
};

// GoogleTest builds a new fixture for each test, so the company exists before SetUp stores the
// customers C001 and C002, and goes only after TearDown has closed the documents.
class LendPartiesHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both services are reached through Get() and not owned by the fixture, so they are
        // emptied first; otherwise what an earlier test left there would fail the checks in
        // TearDown.
        ApplicationContext::Get().ClearAssertionReports();
        CMessageBoxService::Get().ClearUnanswered();
        for (const char* code : {"C001", "C002"}) {
            erp::TCustSupp customer;
            customer.CustSupp = code;
            customer.CompanyName = code;
            Store(customer);
        }
    }
    void TearDown() override {
        // Documents are closed before the checks, so that a transaction left open, an assertion or
        // a message box caused by the closing itself is caught too.
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_FALSE(company.GetConnection().IsInTransaction());
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
        EXPECT_TRUE(CMessageBoxService::Get().GetUnanswered().empty());
    }
    static void Store(const SqlRecord& record) {
        // The table works on a clone, which leaves the caller's record untouched; the clone is
        // declared first so that it is destroyed after the table that points to it.
        const auto copy = record.Clone();
        SqlTable table(copy.get());
        table.Open(true);
        table.AddNew(false);
        table.Update();
    }
    // The contracts document writes these; the tab only reads them.
    static void StoreContract(const char* customer, const Contract& c) {
        lendtables::TContracts row;
        row.Contract_Id = c.id;
        row.Customer = customer;
        row.ContractNo = c.number;
        row.ContractDate = c.date;
        row.IsDisabled = c.disabled;
        row.IsRendered = c.rendered;
        // A return date is given only to a rendered contract and is the same for each, 1 March
        // 2025, which the grid shows as "01/03/2025".
        if (c.rendered) row.ReturnDate = DataDate(1, 3, 2025);
        Store(row);
    }
    erp::DCustomers* OpenCustomer(const char* code) {
        auto* customers = dynamic_cast<erp::DCustomers*>(
            AfxGetTbCmdManager()->RunDocument("ERP.CustomersSuppliers.Documents.Customers"));
        EXPECT_NE(customers, nullptr);
        // BrowseRecord takes no argument: the code to look for is put in the document's own record
        // beforehand.
        customers->GetCustomer()->CustSupp = code;
        EXPECT_TRUE(customers->BrowseRecord());
        return customers;
    }
    template <class T>
    static T* ClientDoc(CAbstractFormDoc* document) {
        return dynamic_cast<T*>(document->GetClientDoc(RUNTIME_CLASS(T)));
    }

    ModulesCompany company{"LendPartiesHooks"};
};

// K0 is disabled and K9 belongs to C002, so neither is listed, while K2 is rendered and still
// appears. K2 comes first by its date, 1 February; K1 and K3 share 2 February, so the number puts
// K1 ahead although it was stored after K3.
TEST_F(LendPartiesHooksTest, TheTabListsTheContractsInForceByDateThenNumber) {
    StoreContract("C001", {1, "K3", DataDate(2, 2, 2025)});
    StoreContract("C001", {2, "K2", DataDate(1, 2, 2025), false, true});
    StoreContract("C001", {3, "K1", DataDate(2, 2, 2025)});
    StoreContract("C001", {4, "K0", DataDate(1, 1, 2025), true});
    StoreContract("C002", {5, "K9", DataDate(1, 1, 2025)});
    erp::DCustomers* customers = OpenCustomer("C001");
    ASSERT_TRUE(customers->TabDialogActivate(erp::customers_ids::IDC_CUSTOMERS_TABS,
                                             IDD_CONTRATTI_RIZEZUDU));
    auto* grid =
        dynamic_cast<CBodyEdit*>(customers->GetFirstView()->FindControl(IDC_CONTRATTI_RIZEZUDU));
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> rows;
    // Each row becomes its number, a space and its return date, so a contract not yet returned
    // ends in the space, as in "K1 ".
    for (int i = 0; i < grid->GetRowCount(); ++i)
        rows.push_back(grid->GetCellText(i, IDC_CONTR_NUMERO) + " " +
                       grid->GetCellText(i, IDC_CONTR_DATA_RESTITUZIONE));
    EXPECT_THAT(rows, ::testing::ElementsAre("K2 01/03/2025", "K1 ", "K3 "));
    for (const ColumnInfo* column :
         {grid->GetColumn(IDC_CONTR_NUMERO), grid->GetColumn(IDC_CONTR_NOTE)})
        EXPECT_FALSE(grid->IsCellEditable(0, *column));
    // An answer of -1 means that no row was added: the grid refuses new contracts.
    EXPECT_EQ(grid->AddRow(), -1);

    // Moving to a row puts the number's lookup on that row's contract.
    ASSERT_TRUE(grid->MoveToRow(2));
    const lendtables::TContracts* found =
        ClientDoc<CDContrattiRizezudu>(customers)->GetHKLContratti()->GetRecord();
    // Rows count from 0, so row 2 is K3, stored with id 1; checking the id as well shows that the
    // whole record was found, not just its number.
    EXPECT_EQ(found->ContractNo.GetString(), "K3");
    EXPECT_EQ(found->Contract_Id, 1);

    // A save of the customer leaves the contracts as they are.
    ASSERT_TRUE(customers->EditRecord());
    ASSERT_TRUE(customers->SaveRecord());
    // The count takes in all five stored contracts, also K0 and K9, which the tab does not list.
    EXPECT_EQ(company.GetConnection().Query("SELECT COUNT(*) FROM QV_Contracts")[0][0],
              DbValue(5LL));
}

// Branch "02" is stored before "01", so opening on "01" proves that the first branch goes by code
// and not by order of insertion. C002 has no plants: its window must still open, with an empty
// branch and a CustomerBranch of just "C002".
TEST_F(LendPartiesHooksTest, TheButtonOpensThePlantsOfTheCustomersFirstBranch) {
    for (const char* branch : {"02", "01"}) {
        lendtables::TBranchPlants plants;
        plants.Customer = "C001";
        plants.Branch = branch;
        // The combined key is the customer's code followed by the branch, here "C00102" and then
        // "C00101".
        plants.CustomerBranch = std::string("C001") + branch;
        Store(plants);
    }
    struct Case {
        const char* customer;
        const char* branch;
    };
    for (const Case c : {Case{"C001", "01"}, Case{"C002", ""}}) {
        SCOPED_TRACE(c.customer);
        erp::DCustomers* customers = OpenCustomer(c.customer);
        CAbstractFormDoc* plants = ClientDoc<CDManagementImpianti>(customers)->OnButtonClicked();
        ASSERT_NE(plants, nullptr);
        const lendtables::TBranchPlants* header =
            dynamic_cast<lendparts::ADMMovimentiRizezuduObj*>(plants)->GetHeader();
        EXPECT_EQ(header->Customer.GetString(), c.customer);
        EXPECT_EQ(header->Branch.GetString(), c.branch);
        EXPECT_EQ(header->CustomerBranch.GetString(), std::string(c.customer) + c.branch);
        // Closing here lets the second customer start with no window left over from the first.
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

TEST_F(LendPartiesHooksTest, TheCustomersWindowHasTheButton) {
    erp::DCustomers* customers = OpenCustomer("C001");
    CBaseFrame* frame = customers->GetMasterFrame();
    ASSERT_NE(frame, nullptr);
    const CTBToolBar::Button* button = frame->GetToolBar()->GetButton(IDC_MANAGER_IMPIANTI);
    // The pointers are checked with ASSERT, which ends the test at once, because the lines after
    // them dereference the button.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->image, "IMGSET_COST_ACCOUNTING");
    EXPECT_EQ(button->text, "Manager Impianti");
}

}  // namespace
