// A customer shown is not a customer changed: only a change of its budget rows marks it.
#include <gtest/gtest.h>

#include "erp/core/DCustomers.h"
#include "erp/core/TCustSupp.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "vuvaradezovovuzoviv/custsuppaddons/CDCustomerBudget.h"
#include "vuvaradezovovuzoviv/custsuppaddons/DBTCustomerBudget.h"

namespace {

TEST(CDCustomerBudgetTest, OpeningACustomerLeavesItUnchangedAndANewRowMarksIt) {
    ModulesCompany company{"PactPartiesHooks"};
    erp::TCustSupp stored;
    stored.CustSupp = "C001";
    SqlTable table(&stored);
    table.Open(true);
    table.AddNew(false);
    table.Update();
    auto* customers = dynamic_cast<erp::DCustomers*>(AfxGetTbCmdManager()->RunDocument(
        "ERP.CustomersSuppliers.Documents.Customers", "BackGround"));
    ASSERT_NE(customers, nullptr);
    customers->GetCustomer()->CustSupp = "C001";
    ASSERT_TRUE(customers->BrowseRecord());
    EXPECT_FALSE(customers->IsModified());
    ASSERT_TRUE(customers->EditRecord());
    EXPECT_FALSE(customers->IsModified());
    auto* budget = dynamic_cast<pactpartieshooks::CDCustomerBudget*>(
        customers->GetClientDoc(RUNTIME_CLASS(pactpartieshooks::CDCustomerBudget)));
    ASSERT_NE(budget, nullptr);
    budget->GetBudgetDBT()->AddRecord();
    EXPECT_TRUE(customers->IsModified());
    AfxGetTbCmdManager()->CloseAllDocuments();
}

}  // namespace
