/*
 * Runs the batch against a test company and checks what it leaves open: one new sales document of
 * the first active kind, or the batch itself with an error. Each case relies on a customer's flags
 * in QV_ActiveDoc, sets the customer on the batch and starts it. The command manager owns the
 * documents, so each case closes them before the next begins.
 */
#include <gtest/gtest.h>

#include <string>

#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/TSaleDoc.h"
#include "qvserver/batchdocuments/BDActiveDoc.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlConnection.h"
#include "testing/ModulesCompany.h"

using hubbatches::BDActiveDoc;

namespace {

class BDActiveDocTest : public ::testing::Test {
protected:
    // Drops reports left by earlier tests, so that the check in TearDown speaks for this test
    // alone.
    void SetUp() override { ApplicationContext::Get().ClearAssertionReports(); }
    void TearDown() override {
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }

    void Active(const char* customer, bool ddn, bool accInvoice, bool receipt) {
        company.GetConnection().Execute(
            "INSERT INTO QV_ActiveDoc (Customer, CompName, ActiveDDN, ActiveAccInvoice, "
            "ActiveReceipt) VALUES (?, 'Name', ?, ?, ?)",
            {std::string(customer), ddn ? 1 : 0, accInvoice ? 1 : 0, receipt ? 1 : 0});
    }
    // Null when the document does not open or is of another class, so callers assert on it before
    // use.
    BDActiveDoc* Batch() {
        return dynamic_cast<BDActiveDoc*>(AfxGetTbCmdManager()->RunDocument(
            "Calicore.QVServer.BatchDocuments.DocumentiAttivi", "Unattended"));
    }

    ModulesCompany company{"HubBatches"};
};

TEST_F(BDActiveDocTest, OpensTheFirstActiveKindWithTheCustomerSet) {
    struct Case {
        const char* customer;
        bool ddn, accInvoice, receipt;
        const char* documentClass;
    };
    // Kinds are tried in the order note, accompanying invoice, receipt: C1 has the first and the
    // last active and gets the note, C2 has the last two and gets the invoice.
    const Case cases[] = {
        {"C1", true, false, true, "DDN"},
        {"C2", false, true, true, "DAccompanyingInvoice"},
        {"C3", false, false, true, "DReceipt"},
    };
    // All customers are stored before the first run, so a batch that ignored its customer would
    // open the wrong kind in some case.
    for (const Case& c : cases) Active(c.customer, c.ddn, c.accInvoice, c.receipt);

    for (const Case& c : cases) {
        BDActiveDoc* batch = Batch();
        ASSERT_NE(batch, nullptr);
        batch->GetCustomer() = c.customer;
        batch->BatchStart();
        // Once it has opened the document the batch closes itself: the document is all that
        // is left open.
        const auto& open = AfxGetTbCmdManager()->GetOpenDocuments();
        // The batch pointer is not used from here on, as the batch has closed itself.
        ASSERT_EQ(open.size(), 1u) << c.customer;
        auto* opened = dynamic_cast<erp::ADMSaleDocObj*>(open.front().get());
        ASSERT_NE(opened, nullptr) << c.customer;
        EXPECT_STREQ(opened->GetDocument()->GetRuntimeClass()->m_lpszClassName, c.documentClass);
        // The batch ran unattended, and that mode must not pass to the document the user goes on
        // with.
        EXPECT_FALSE(opened->GetDocument()->IsInUnattendedMode());
        EXPECT_EQ(opened->GetDocument()->GetFormMode(), 2);  // new
        EXPECT_EQ(std::string(opened->GetHeader()->CustSupp), c.customer);
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

TEST_F(BDActiveDocTest, WithNoActiveKindOrNoCustomerNothingOpens) {
    Active("C4", false, false, false);
    struct Case {
        const char* customer;
        const char* message;
    };
    // C4 has a row with each flag off and UNKNOWN has no row at all, yet both give the same
    // message; a blank customer has a message of its own.
    for (const Case& c : {Case{"C4", "Nessun documento attivo associato"},
                          Case{"", "Indicare il cliente"},
                          Case{"UNKNOWN", "Nessun documento attivo associato"}}) {
        BDActiveDoc* batch = Batch();
        ASSERT_NE(batch, nullptr);
        batch->GetCustomer() = c.customer;
        batch->BatchStart();
        EXPECT_EQ(batch->GetOpenedDocument(), nullptr);
        // The one open document is the batch, which stays when it opened nothing, so its messages
        // can still be read.
        EXPECT_EQ(AfxGetTbCmdManager()->GetOpenDocuments().size(), 1u) << c.customer;
        // Opening nothing is the run's error.
        EXPECT_TRUE(batch->GetMessages()->ErrorFound()) << c.customer;
        EXPECT_NE(batch->GetMessages()->ToString().find(c.message), std::string::npos)
            << c.customer;
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

}  // namespace
