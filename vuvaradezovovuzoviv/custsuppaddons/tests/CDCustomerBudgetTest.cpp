// A customer shown is not a customer changed: only a change of its budget rows marks it. A
// row's attachment is a file of the attachments folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "erp/core/DCustomers.h"
#include "erp/core/TCustSupp.h"
#include "tbges/AttachmentsFolder.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "vuvaradezovovuzoviv/custsuppaddons/CDCustomerBudget.h"
#include "vuvaradezovovuzoviv/custsuppaddons/DBTCustomerBudget.h"
#include "vuvaradezovovuzoviv/dbl/TCustomerBudget.h"

namespace {

// Takes one background document through browse, edit and a new budget row, reading the modified
// flag after each step, so a client document that touched the record while loading would fail
// before any row is added.
TEST(CDCustomerBudgetTest, OpeningACustomerLeavesItUnchangedAndANewRowMarksIt) {
    ModulesCompany company{"PactPartiesHooks"};
    erp::TCustSupp stored;
    stored.CustSupp = "C001";
    // The customer is written straight through its table, so the document later finds a stored
    // record instead of creating one.
    SqlTable table(&stored);
    table.Open(true);
    table.AddNew(false);
    table.Update();
    auto* customers = dynamic_cast<erp::DCustomers*>(AfxGetTbCmdManager()->RunDocument(
        "ERP.CustomersSuppliers.Documents.Customers", "BackGround"));
    ASSERT_NE(customers, nullptr);
    // The key goes into the document's own record first, because BrowseRecord has no argument and
    // must find the customer by it.
    customers->GetCustomer()->CustSupp = "C001";
    ASSERT_TRUE(customers->BrowseRecord());
    EXPECT_FALSE(customers->IsModified());
    ASSERT_TRUE(customers->EditRecord());
    EXPECT_FALSE(customers->IsModified());
    auto* budget = dynamic_cast<pactpartieshooks::CDCustomerBudget*>(
        customers->GetClientDoc(RUNTIME_CLASS(pactpartieshooks::CDCustomerBudget)));
    // Fatal, since the next line dereferences the pointer.
    ASSERT_NE(budget, nullptr);
    budget->GetBudgetDBT()->AddRecord();
    EXPECT_TRUE(customers->IsModified());
    AfxGetTbCmdManager()->CloseAllDocuments();
}

// A row's attachment is a file of the company's attachments folder, and only of it.
TEST(CDCustomerBudgetTest, AnAttachmentIsAFileOfTheCompanysAttachmentsFolder) {
    ModulesCompany company{"PactPartiesHooks"};
    // The expected folder sits beside the database file, so it follows wherever the test company
    // is created.
    const std::filesystem::path folder = company.GetDatabasePath().parent_path() / "Attachments";
    EXPECT_EQ(AfxGetAttachmentsFolder(), folder);
    pacttables::TCustomerBudget row;
    // Both kinds of separator lead to the same file, while an empty name, a step up to the parent,
    // an absolute path and a drive path each give an empty path.
    for (const auto& [name, file] : std::vector<std::pair<std::string, std::filesystem::path>>{
             {"accordi/c001.pdf", folder / "accordi/c001.pdf"},
             {"accordi\\c001.pdf", folder / "accordi/c001.pdf"},
             {"", {}},
             {"../c001.pdf", {}},
             {"/etc/passwd", {}},
             {"C:\\c001.pdf", {}}}) {
        row.FileNotes = name;
        EXPECT_EQ(pactpartieshooks::CDCustomerBudget::GetAttachmentPath(row), file) << name;
    }
}

}  // namespace
