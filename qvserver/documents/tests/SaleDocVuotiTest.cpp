// The empties-only sales documents: what they change of the host's delivery note,
// accompanying invoice and return from customer.
#include <gtest/gtest.h>

#include <string>

#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/TSaleDoc.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/documents/DAccInvoiceVuoti.h"
#include "qvserver/documents/DDNVuoti.h"
#include "qvserver/documents/DReturnsCustVuoti.h"
#include "qvserver/documents/DocumentsIds.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CClientDoc.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

namespace {

// Counts the changes of the header's inventory reason it hears of, as a library's client
// document would react to them.
class ReasonListener : public CClientDoc {
public:
    // The handler captures this, so the listener has to stay at one address for as long as its
    // message map can be called; the test creates it with new for that document.
    ReasonListener() {
        BeginMessageMap().Control(EN_VALUE_CHANGED, erp::ids::SaleDocInventoryReason,
                                  [this] { ++heard; });
    }
    int heard = 0;
};

// These namespaces select the document that Run opens; the test cases then check the runtime class
// that really came up.
constexpr const char* kDeliveryNotes = "Calicore.QVServer.Documents.DeliveryNotes";
constexpr const char* kAccInvoice = "Calicore.QVServer.Documents.AccInvoice";
constexpr const char* kReturns = "Calicore.QVServer.Documents.ReturnsFromCustomer";

// Each test starts with customer C1 and the inventory reasons RESOV and OTHER. The module's
// parameters are not inserted here: a test that needs them calls Parameters itself, before it
// opens a document.
class SaleDocVuotiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reports left from earlier work are dropped, so the check in TearDown covers this test
        // alone.
        ApplicationContext::Get().ClearAssertionReports();
        erp::TCustSupp customer;
        customer.CustSupp = "C1";
        customer.CompanyName = "Customer one";
        Insert(customer);
        Reason("RESOV", "Reso vuoti su vendita");
        Reason("OTHER", "Other reason");
    }
    void TearDown() override {
        // Documents are closed before the reports are read, so an assertion raised while closing
        // also fails the test.
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }

    static void Insert(const SqlRecord& record) { InsertRecord(record); }
    static void Reason(const char* code, const char* description) {
        erp::TInventoryReasons reason;
        reason.Reason = code;
        reason.Description = description;
        Insert(reason);
    }
    // Inserts the row with key 1 and never updates it, so a test calls this once; the test that
    // later empties the reason edits the stored row instead.
    static void Parameters(const char* returnOnSaleReason) {
        hubtables::TCalicoreDefault parameters;
        parameters.Default_Id = 1;
        parameters.ReturnOnSaleReason = returnOnSaleReason;
        Insert(parameters);
    }
    static erp::DSaleDoc* Run(const char* ns, const char* templateName = "Default") {
        // The cast gives null when the opened document is not a sales document, and also when
        // nothing was opened, so callers assert on the result before they use it.
        return dynamic_cast<erp::DSaleDoc*>(AfxGetTbCmdManager()->RunDocument(ns, templateName));
    }
    // A new document for C1, saved; its type as read back after the save.
    static DWORD SaveNew(erp::DSaleDoc* document) {
        // EXPECT is used rather than ASSERT because the function returns a value, and the fatal
        // assertions of GoogleTest compile only in functions returning void.
        EXPECT_TRUE(document->NewRecord());
        document->GetHeader()->CustSupp = "C1";
        EXPECT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
        // The identifier is not set here, so a value other than zero shows that the save numbered
        // the document.
        EXPECT_NE(document->GetHeader()->SaleDocId, 0);
        return document->GetHeader()->DocumentType.GetValue();
    }

    // As a fixture member the company is built before SetUp and destroyed after TearDown, so the
    // documents are closed while it still exists.
    ModulesCompany company{"HubForms"};
};

TEST_F(SaleDocVuotiTest, DeliveryNoteAndAccompanyingInvoiceShowOnlyTheHeaderAndTheEmpties) {
    struct Case {
        const char* ns;
        const CRuntimeClass* documentClass;
        const char* title;
        DWORD storedType;
    };
    const Case cases[] = {
        {kDeliveryNotes, RUNTIME_CLASS(hubforms::DDNVuoti), "Inserimento vuoti DDT",
         erp::enums::SaleDocDeliveryNote},
        {kAccInvoice, RUNTIME_CLASS(hubforms::DAccInvoiceVuoti),
         "Inserimento vuoti Fatture Accompagnatorie", erp::enums::SaleDocAccompanyingInvoice},
    };
    // The first document stays open while the second one runs; TearDown closes both.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ns);
        erp::DSaleDoc* document = Run(c.ns);
        ASSERT_NE(document, nullptr);
        EXPECT_TRUE(document->GetRuntimeClass() == c.documentClass);
        EXPECT_EQ(document->GetTitle(), c.title);
        CTBToolBar* toolbar = document->GetMasterFrame()->GetToolBar();
        EXPECT_FALSE(toolbar->HasButton(33131));
        EXPECT_FALSE(toolbar->HasButton(33135));
        auto* tabs = dynamic_cast<CTabManager*>(
            document->GetFirstView()->FindControl(erp::ids::SaleDocTabManager));
        ASSERT_NE(tabs, nullptr);
        // Both checks are needed: a tab could be disabled and still be the active one, which would
        // leave it in view.
        for (const UINT id : hubforms::HiddenSaleDocTabs) {
            EXPECT_FALSE(tabs->IsDialogEnabled(id)) << id;
            EXPECT_NE(tabs->GetActiveDialogId(), id);
        }
        // The host's data, numbering and save are kept.
        EXPECT_EQ(SaveNew(document), c.storedType);
    }
}

// The expected type is written as a literal, not taken from the host's enums as for the other two
// documents, so a change of the stored value fails here.
TEST_F(SaleDocVuotiTest, AnEmptiesReturnIsStoredWithItsOwnType) {
    erp::DSaleDoc* document = Run(kReturns);
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->GetRuntimeClass() == RUNTIME_CLASS(hubforms::DReturnsCustVuoti));
    EXPECT_EQ(document->GetTitle(), "Reso vuoti da Cliente");
    EXPECT_EQ(SaveNew(document), 9699346u);
}

TEST_F(SaleDocVuotiTest, ANewReturnWithAWindowProposesTheReturnOnSaleReason) {
    // The row has to be there before NewRecord, since the proposed reason is read from it.
    Parameters("RESOV");
    auto* document = dynamic_cast<hubforms::DReturnsCustVuoti*>(Run(kReturns));
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->NewRecord());
    // Nothing in the test has set the reason yet, so RESOV can only come from the proposal made by
    // NewRecord.
    EXPECT_EQ(document->GetHeader()->InventoryReason.GetString(), "RESOV");
    auto* description = dynamic_cast<CParsedCtrl*>(
        document->GetFirstView()->FindControl(hubforms::IDC_RETURN_REASON_DESCRIPTION));
    ASSERT_NE(description, nullptr);
    // The description shown is the one SetUp stored for RESOV, which proves that the control was
    // refreshed together with the proposed code.
    EXPECT_EQ(description->GetWindowText(), "Reso vuoti su vendita");

    // A stored return keeps the reason it was saved with.
    document->GetHeader()->CustSupp = "C1";
    // The proposal is overridden in the record itself, not through the control.
    document->GetHeader()->InventoryReason = "OTHER";
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_EQ(document->GetHeader()->InventoryReason.GetString(), "OTHER");
    // The parameters still name RESOV here, so a proposal wrongly repeated on edit would replace
    // OTHER.
    ASSERT_TRUE(document->EditRecord());
    EXPECT_EQ(document->GetHeader()->InventoryReason.GetString(), "OTHER");
    EXPECT_EQ(description->GetWindowText(), "Other reason");
}

TEST_F(SaleDocVuotiTest, NoProposalWithoutAWindowOrWithoutAReasonInTheParameters) {
    Parameters("RESOV");
    // The parameters do hold a reason in this half, so the template without a window is the sole
    // cause of the empty reason.
    erp::DSaleDoc* unattended = Run(kReturns, "BackGround");
    ASSERT_NE(unattended, nullptr);
    ASSERT_TRUE(unattended->NewRecord());
    EXPECT_TRUE(unattended->GetHeader()->InventoryReason.IsEmpty());
    // The unattended document is closed before the parameters change, so the second half works on
    // a newly opened one.
    AfxGetTbCmdManager()->CloseAllDocuments();

    hubtables::TCalicoreDefault parameters;
    // The table is bound to the parameters record: Query fills it from the stored row, and Update
    // writes back the field cleared in between.
    SqlTable table(&parameters);
    table.Open(true);
    table.SelectAll();
    table.Query();
    table.Edit();
    parameters.ReturnOnSaleReason.Clear();
    table.Update();
    // This one runs with the default template, so now only the missing reason can prevent the
    // proposal.
    erp::DSaleDoc* document = Run(kReturns);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->NewRecord());
    EXPECT_TRUE(document->GetHeader()->InventoryReason.IsEmpty());
}

// The proposed reason counts as a chosen one: the document's client documents hear of it as of
// the user's change of the reason.
TEST_F(SaleDocVuotiTest, TheProposedReasonIsAnnouncedAsAChangedReason) {
    Parameters("RESOV");
    auto* document = dynamic_cast<hubforms::DReturnsCustVuoti*>(Run(kReturns));
    ASSERT_NE(document, nullptr);
    auto* listener = new ReasonListener;
    // The listener is added after opening but before NewRecord, so it is in place when the reason
    // is proposed.
    document->GetClientDocs()->Add(listener);
    ASSERT_TRUE(document->NewRecord());
    // The count must be exactly one: zero would mean a silent proposal, two a repeated
    // announcement.
    EXPECT_EQ(listener->heard, 1);
    document->GetHeader()->CustSupp = "C1";
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    ASSERT_TRUE(document->EditRecord());
    EXPECT_EQ(listener->heard, 1) << "a stored return keeps its reason unannounced";
}

}  // namespace
