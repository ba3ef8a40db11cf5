// Documents run by namespace and template, with or without a window, through the command
// manager; batch documents.
#include "DocumentFixture.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBatchFrame.h"
#include "tbgenlib/CMasterFormView.h"
#include "tbges/ADMObj.h"
#include "tboledb/SqlTable.h"

using namespace ordertest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Gives every order to the client documents, until stopped.
class DBatchOrders : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DBatchOrders)
public:
    DBatchOrders() { SetBatch(); }

protected:
    void OnBatchExecute() override {
        // One record object serves the whole run: each pass hands the same address to the client
        // documents, and its fields hold the current row only during that call.
        TOrder order;
        SqlTable table(&order, GetReadOnlySqlSession());
        table.Open();
        table.SelectAll();
        // Sorting makes the run repeatable, which the exact log in the batch test needs.
        table.AddSortColumn(order.OrderId);
        // The stop is looked at between records. A stop asked for during record 2 lets the clients
        // finish that record, and record 3 is then not handed out.
        for (table.Query(); !table.IsEOF() && !IsBatchStopped(); table.MoveNext())
            OnDuringBatchExecute(&order);
    }
};
IMPLEMENT_DYNCREATE(DBatchOrders, CAbstractFormDoc)

class DocumentAutomationTest : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        // The order document gets a second namespace under another application, with BackGround as
        // its registered template name.
        AfxGetBaseApp()->RegisterTemplate(
            0, RUNTIME_CLASS(DOrder), RUNTIME_CLASS(CMasterFrame), RUNTIME_CLASS(OrderView),
            CTBNamespace("Document.ERP.Test.Documents.Orders"), &addOn, "Test", 0, "BackGround");
        AfxGetBaseApp()->RegisterTemplate(
            0, RUNTIME_CLASS(DBatchOrders), RUNTIME_CLASS(CBatchFrame),
            RUNTIME_CLASS(CMasterFormView),
            CTBNamespace("Document.Calicore.Test.BatchDocuments.Orders"), &addOn, "Test", 0,
            "Default");
    }
};

TEST_F(DocumentAutomationTest, ADocumentIsRunByAnyFormOfItsNamespaceWithOrWithoutAWindow) {
    struct Case {
        const char* ns;
        const char* templateName;
        bool window;
    };
    // The cases cover the full namespace, the same without its leading "Document.", one in other
    // letter case, and one of another application. The template name asked for decides about the
    // window: Default opens one, BackGround and Unattended do not.
    const Case cases[] = {
        {"Document.Calicore.Test.Documents.Order", "Default", true},
        {"Calicore.Test.Documents.Order", "BackGround", false},
        {"calicore.test.documents.ORDER", "Unattended", false},
        {"ERP.Test.Documents.Orders", "Default", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ns);
        CAbstractFormDoc* document = manager.RunDocument(c.ns, c.templateName);
        ASSERT_NE(document, nullptr);
        EXPECT_NE(dynamic_cast<DOrder*>(document), nullptr);
        EXPECT_EQ(document->IsInUnattendedMode(), !c.window);
        EXPECT_EQ(document->GetFirstView() != nullptr, c.window);
        EXPECT_EQ(document->GetDocInvocationInfo()->GetTemplateName().empty(), false);
        manager.CloseDocument(document);
    }
    EXPECT_THAT(manager.GetOpenDocuments(), IsEmpty());

    // A document run by a document without a window has none either.
    DOrder* background = Open("BackGround");
    // Default would open a window by itself, as the first case shows; the caller without one
    // overrides that.
    CAbstractFormDoc* opened =
        manager.RunDocument("Calicore.Test.Documents.Order", "Default", background);
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->IsInUnattendedMode());
    EXPECT_EQ(opened->GetDocInvocationInfo()->GetCallerDocument(), background);
}

TEST_F(DocumentAutomationTest, AnUnknownNamespaceOrAutomationClassIsAClearError) {
    DOrder* caller = Open("BackGround");
    EXPECT_EQ(manager.RunDocument("Calicore.Test.Documents.Nothing", "Default", caller), nullptr);
    EXPECT_EQ(manager.RunADMDocument("ADMSaleDocObj", "BackGround", "Calicore.Test.Documents.Order",
                                     caller),
              nullptr);
    // This call names no caller, so its failure adds nothing to the caller's list: three failing
    // calls leave two messages.
    EXPECT_EQ(manager.RunDocument("", "BackGround"), nullptr);
    ASSERT_EQ(caller->GetMessages()->GetMessages().size(), 2u);
    EXPECT_THAT(caller->GetMessages()->GetMessages()[0].text,
                HasSubstr("Unknown document namespace: Calicore.Test.Documents.Nothing"));
    EXPECT_THAT(caller->GetMessages()->GetMessages()[1].text,
                HasSubstr("no automation interface ADMSaleDocObj"));
    // Only the caller is open. The order document named in the second call exists, but asking it
    // for a class it does not offer must not leave it open.
    EXPECT_EQ(manager.GetOpenDocuments().size(), 1u);
}

TEST_F(DocumentAutomationTest, TheAutomationClassAloneFindsItsDocument) {
    DOrder* caller = Open("BackGround");
    // No namespace is given, so the class name has to lead to the document; a class that no
    // template's document offers gives null and a message to the caller.
    ADMObj* adm = manager.RunADMDocument(ADMOrderObj::admADMOrderObj, "BackGround", caller);
    ASSERT_NE(adm, nullptr);
    // The first template of that name whose document offers it.
    EXPECT_NE(dynamic_cast<DOrder*>(adm->GetDocument()), nullptr);
    EXPECT_EQ(adm->GetDocument()->GetDocInvocationInfo()->GetCallerDocument(), caller);
    EXPECT_EQ(manager.RunADMDocument("ADMNobodysObj", "BackGround", caller), nullptr);
    EXPECT_THAT(caller->GetMessages()->ToString(),
                HasSubstr("No document has the automation interface ADMNobodysObj"));
}

TEST_F(DocumentAutomationTest, AutomationFindsEditsAndDeletesARecordByItsKey) {
    ADMObj* adm = manager.RunADMDocument(ADMOrderObj::admADMOrderObj, "BackGround",
                                         "Calicore.Test.Documents.Order");
    auto* orders = dynamic_cast<ADMOrderObj*>(adm);
    ASSERT_NE(orders, nullptr);
    ASSERT_TRUE(adm->ADMNewDocument());
    orders->GetHeader()->Number = "N1";
    ASSERT_TRUE(adm->ADMSaveDocument());
    ASSERT_TRUE(adm->ADMNewDocument());

    // The header of the new document doubles as the search key: the number is set there and
    // ADMEditDocument looks the order up by it.
    orders->GetHeader()->Number = "NONE";
    EXPECT_FALSE(adm->ADMEditDocument());
    EXPECT_TRUE(adm->ADMIsAborted());
    orders->GetHeader()->Number = "N1";
    ASSERT_TRUE(adm->ADMEditDocument());
    // A successful call clears the mark that the failed one set.
    EXPECT_FALSE(adm->ADMIsAborted());
    orders->GetHeader()->Customer = "C9";
    ASSERT_TRUE(adm->ADMSaveDocument());
    EXPECT_THAT(Rows("SELECT Customer FROM TT_Order"), ElementsAre(std::vector<DbValue>{"C9"}));

    orders->GetHeader()->Number = "N1";
    ASSERT_TRUE(adm->ADMFetchDocument());
    ASSERT_TRUE(adm->ADMDeleteDocument());
    EXPECT_EQ(Count("TT_Order"), 0u);
    manager.CloseADMDocument(adm);
    EXPECT_THAT(manager.GetOpenDocuments(), IsEmpty());
}

TEST_F(DocumentAutomationTest, ABatchRunsItsClientDocumentsAroundEveryRecordUntilStopped) {
    company.GetConnection().ExecuteScript(
        "INSERT INTO TT_Order (OrderId, Number, Customer, Notes, Total) VALUES (1, 'A', '', '', "
        "0), (2, 'B', '', '', 0), "
        "(3, 'C', '', '', 0)");
    CAbstractFormDoc* batch = manager.RunDocument("Calicore.Test.BatchDocuments.Orders");
    ASSERT_NE(batch, nullptr);
    EXPECT_TRUE(batch->CanEditControls()) << "its selections can be typed while it does not run";
    TheScript().log.clear();
    // Stops the batch from inside a client's handler, where the controls are locked because the
    // batch is running.
    TheScript().answers["second during 2"] = [](CAbstractFormDoc* document) {
        EXPECT_FALSE(document->CanEditControls());
        document->StopBatch();
        return true;
    };
    ASSERT_TRUE(batch->GetMasterFrame()->GetToolBar()->Press(ID_EXTDOC_BATCH_START));
    // Nothing is logged for order 3, yet the closing events still run after a stop.
    EXPECT_THAT(TheScript().log,
                ElementsAre("first before batch", "second before batch", "first during 1",
                            "second during 1", "first during 2", "second during 2",
                            "first after batch", "second after batch"));

    // Resets the log and the answers together, so the earlier stop does not act on the next run.
    TheScript() = {};
    TheScript().answers["first before batch"] = [](CAbstractFormDoc*) { return false; };
    EXPECT_FALSE(batch->BatchStart());
    // A refusal by the first client ends the start at once: the second is not asked, no record is
    // handed out and no closing event follows.
    EXPECT_THAT(TheScript().log, ElementsAre("first before batch"));
}

}  // namespace
