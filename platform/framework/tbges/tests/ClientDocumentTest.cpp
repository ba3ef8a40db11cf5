// Client documents: attach order, the order of their events and notifications, named events,
// posted commands, message boxes and the update manager's operations.
#include "DocumentFixture.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/MessageBoxScript.h"
#include "tbges/ADMObj.h"
#include "tbges/CEventManager.h"
#include "tbges/CUpdateManager.h"
#include "tbges/CUpdateMngObject.h"
#include "tbges/HotKeyLink.h"
#include "tbges/SkippedOperations.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"

using namespace ordertest;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

using ClientDocumentTest = DocumentFixture;

// Maps "OnTest" to a handler that records the record's number.
class RecordingEvents : public CEventManager {
public:
    explicit RecordingEvents(std::string name) : m_Name(std::move(name)) {}
    void AddFunctionPointers() override {
        CEventManager::AddFunctionPointers();
        MappedFunction("OnTest", "RecordingEvents", [this](SqlRecord* record) {
            Log(m_Name + " OnTest " + dynamic_cast<TOrder*>(record)->Number.GetString());
        });
    }

private:
    std::string m_Name;
};

// Finds an order by its number.
class HKLOrders : public HotKeyLink {
public:
    HKLOrders() : HotKeyLink(RUNTIME_CLASS(TOrder), "Calicore.Test.Documents.Order") {
        // A typed code that matches no order is refused, which the lookup tests below rely on.
        MustExistData();
    }
    TOrder* GetRecord() const { return dynamic_cast<TOrder*>(m_pRecord.get()); }
    DataObj* GetDataObj() const override { return &GetRecord()->Number; }

protected:
    // The query is built with a placeholder P1, and OnPrepareQuery supplies the typed code for
    // each search, so the two must use the same parameter name.
    void OnDefineQuery(SelectionType) override {
        m_pTable->SelectAll();
        m_pTable->AddFilterParam(GetRecord()->Number, "P1");
    }
    void OnPrepareQuery(DataObj* value, SelectionType) override {
        m_pTable->SetParamValue("P1", *value);
    }
};

std::vector<std::string> ForEach(const std::vector<std::string>& names, const std::string& event) {
    std::vector<std::string> lines;
    for (const auto& n : names) lines.push_back(n + " " + event);
    return lines;
}

TEST_F(ClientDocumentTest, ClientDocumentsSeeEveryEventInAttachOrder) {
    const std::vector<std::string> all{"first", "second", "family"};
    DOrder* order = Open();
    ASSERT_EQ(order->GetClientDocs()->GetSize(), 3);
    // All three clients attach before the first one customizes, so a customize step can count on
    // the others being present. The list is built in a lambda because ElementsAreArray takes one
    // container.
    EXPECT_THAT(TheScript().log, ElementsAreArray([&] {
                    auto lines = ForEach(all, "attach");
                    const auto customize = ForEach(all, "customize");
                    lines.insert(lines.end(), customize.begin(), customize.end());
                    return lines;
                }()));

    TheScript().log.clear();
    ASSERT_TRUE(order->NewRecord());
    order->GetHeader()->Number = "N1";
    EXPECT_TRUE(order->GetFirstView()->Find<CParsedCtrl>("TT_Order_Customer")->SetUserValue("c1"));
    // Routing mode 0 before the document's own handler, mode 1 after it.
    EXPECT_THAT(TheScript().log,
                ElementsAre("first aux", "second aux", "family aux", "first typed", "second typed",
                            "family typed", "first customer", "family customer",
                            "document customer", "second customer"));

    TheScript().log.clear();
    ASSERT_TRUE(order->SaveRecord());
    // The update manager's lines come before any client's. Each of the six events then goes to all
    // three clients before the next starts, which makes 2 + 6 * 3 = 20 lines in an exact order.
    std::vector<std::string> expected{"post set unticked", "post final unticked"};
    for (const char* event :
         {"before save", "ok new", "ok transaction", "extra new", "aux", "browse"}) {
        const auto lines = ForEach(all, event);
        expected.insert(expected.end(), lines.begin(), lines.end());
    }
    EXPECT_THAT(TheScript().log, ElementsAreArray(expected));

    // Only two of the three clients get a handler, so firing the event runs two handlers and
    // returns 2. The event name is matched without regard to case, and a name nobody mapped
    // returns 0 rather than failing.
    order->GetClientDocs()->GetAt(0)->Attach(new RecordingEvents("first"));
    order->GetClientDocs()->GetAt(1)->Attach(new RecordingEvents("second"));
    TheScript().log.clear();
    EXPECT_EQ(order->FireAction("ontest", order->GetHeader()), 2);
    EXPECT_EQ(order->FireAction("OnOther", order->GetHeader()), 0);
    EXPECT_THAT(TheScript().log, ElementsAre("first OnTest N1", "second OnTest N1"));
}

// Library by library in load order: each library's exact attach, then its family attach.
TEST_F(ClientDocumentTest, EachLoadedLibraryAttachesInLoadOrder) {
    OrderAddOn second;
    // The fixture has already registered its own add-on as the Documents library, so this one
    // loads second and repeats the same three client classes under another library name.
    CLoadedAddOns::Get().Register(&second, CTBNamespace("Library.Calicore.Test.Second"));
    DOrder* order = Open("BackGround");
    // The registry was given a pointer to the local add-on. It is withdrawn before the first
    // assertion, because a failed ASSERT returns at once and would leave that pointer behind.
    CLoadedAddOns::Get().Unregister(&second);
    ASSERT_NE(order, nullptr);
    std::vector<std::string> attached;
    for (int i = 0; i < order->GetClientDocs()->GetSize(); ++i) {
        const CClientDoc* client = order->GetClientDocs()->GetAt(i);
        // The library part of the namespace tells apart clients of the same class, for example
        // "CDFirst Documents" and "CDFirst Second".
        attached.push_back(client->GetName() + " " +
                           client->GetNamespace().GetObjectName(CTBNamespace::LIBRARY));
        EXPECT_EQ(client->GetServerDoc(), order);
        EXPECT_TRUE(client->IsInUnattendedMode());
    }
    EXPECT_THAT(attached,
                ElementsAre("CDFirst Documents", "CDSecond Documents", "CDFamily Documents",
                            "CDFirst Second", "CDSecond Second", "CDFamily Second"));
}

TEST_F(ClientDocumentTest, ClientDocumentsAddTheirTabsButtonsAndEditLocks) {
    DOrder* order = Open();
    auto* tabs = order->GetFirstView()->Find<CTabManager>("OrderTabs");
    ASSERT_NE(tabs, nullptr);
    // A client's dialog goes after the document's own, so with three dialogs it has index 2.
    EXPECT_EQ(tabs->GetDialogCount(), 3);
    EXPECT_EQ(tabs->GetDialogId(2), IDD_CLIENT);
    EXPECT_TRUE(order->GetMasterFrame()->GetToolBar()->HasButton(ID_CLIENT_BUTTON));

    Fill(order, "N1", {{"CRATE", 1}});
    ASSERT_TRUE(order->SaveRecord());
    TheScript().log.clear();
    ASSERT_TRUE(order->EditRecord());
    EXPECT_THAT(TheScript().log, ElementsAre("first controls for edit", "second controls for edit",
                                             "family controls for edit"));
    EXPECT_TRUE(order->GetHeader()->Number.IsReadOnly());
    order->Escape();
    EXPECT_TRUE(order->NewRecord());
    EXPECT_FALSE(order->GetHeader()->Number.IsReadOnly()) << "a new record may take a number";
}

TEST_F(ClientDocumentTest, APostedCommandRunsAfterTheCurrentHandlerAndIsDroppedWithItsDocument) {
    DOrder* order = Open();
    ASSERT_TRUE(order->GetMasterFrame()->GetToolBar()->Press(ID_CLIENT_BUTTON));
    // The superset check ignores order and extra lines, so the place of "first posted" is tested
    // separately: it must come later than "second button end", when the handlers of the button
    // have finished.
    EXPECT_THAT(TheScript().log,
                ::testing::IsSupersetOf({"first button", "first button end", "second button end"}));
    const auto& log = TheScript().log;
    const auto posted = std::find(log.begin(), log.end(), "first posted");
    ASSERT_NE(posted, log.end());
    EXPECT_GT(posted - log.begin(),
              std::find(log.begin(), log.end(), "second button end") - log.begin());

    DOrder* closing = Open();
    TheScript().log.clear();
    // The command is still waiting when its document closes. Pump then has a command whose target
    // view is gone, and the empty log shows that no handler ran.
    AfxPostCommand(closing->GetFirstView(), ID_POSTED);
    manager.CloseDocument(closing);
    CCommandBus::Get().Pump();
    EXPECT_THAT(TheScript().log, IsEmpty());
}

TEST_F(ClientDocumentTest, AMessageBoxWithoutAWindowGoesToTheMessageListAndTakesItsDefault) {
    // The handler lets the save go on only on IDYES. Without a window nobody can answer, the box
    // returns something else, and the save is refused with the question kept as a message.
    TheScript().answers["first before save"] = [](CAbstractFormDoc*) {
        return AfxTBMessageBox("Save the order without a customer?",
                               MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
    };

    ADMObj* adm = manager.RunADMDocument(ADMOrderObj::admADMOrderObj, "BackGround",
                                         "Calicore.Test.Documents.Order");
    ASSERT_NE(adm, nullptr);
    DOrder* unattended = dynamic_cast<DOrder*>(adm->GetDocument());
    Fill(unattended, "N1", {});
    EXPECT_FALSE(adm->ADMSaveDocument());
    EXPECT_TRUE(adm->ADMIsAborted());
    ASSERT_EQ(unattended->GetMessages()->GetMessages().size(), 1u);
    EXPECT_EQ(unattended->GetMessages()->GetMessages()[0].text,
              "Save the order without a customer?");
    // The icon passed to the box carries over to the level of the message: MB_ICONEXCLAMATION
    // arrives as a warning.
    EXPECT_EQ(unattended->GetMessages()->GetMessages()[0].type, CMessages::MSG_WARNING);

    MessageBoxScript script;
    // The same handler is still in place; this time the box is shown and the script answers it
    // with IDYES, so the save goes through.
    script.Expect("without a customer", IDYES);
    DOrder* windowed = Open();
    Fill(windowed, "N2", {});
    EXPECT_TRUE(windowed->SaveRecord());
    EXPECT_THAT(script.GetUnused(), IsEmpty());
    EXPECT_EQ(Count("TT_Order"), 1u);
}

TEST_F(ClientDocumentTest, TheUpdateManagerPreparesItsOperationsBeforeEachSaveWithTheUsersTicks) {
    DOrder* order = Open("BackGround");
    Fill(order, "N1", {{"CRATE", 1}});
    TheScript().log.clear();
    ASSERT_TRUE(order->SaveRecord());
    EXPECT_EQ(order->GetUpdateManager()->GetCaption("post"), "Post the order");
    EXPECT_TRUE(order->GetUpdateManager()->IsChecked("Post"));

    ASSERT_TRUE(order->EditRecord());
    // The user's choice is set during the edit, before the save prepares the operations, and must
    // survive that preparation.
    order->GetUpdateManager()->SetUserChoice("Post", false);
    TheScript().log.clear();
    TheScript().answers["first before save"] = [](CAbstractFormDoc* document) {
        Log(document->GetUpdateManager()->IsChecked("Post") ? "saving ticked" : "saving unticked");
        return true;
    };
    ASSERT_TRUE(order->SaveRecord());
    // The operation is first ticked by its own preparation, then the user's choice changes it, and
    // only then do the clients' checks run, so a check sees the final value. The rest of the
    // save's events are left out of the comparison.
    EXPECT_THAT(std::vector<std::string>(TheScript().log.begin(), TheScript().log.begin() + 5),
                ElementsAre("post set ticked", "post change", "post final unticked",
                            "first before save", "saving unticked"));

    ASSERT_TRUE(order->EditRecord());
    TheScript().log.clear();
    ASSERT_TRUE(order->SaveRecord());
    // In the save above the second line was "post change". With no user choice that line is
    // missing and the final one moves up to index 1.
    EXPECT_EQ(TheScript().log.at(1), "post final ticked") << "a choice holds for one save";
}

// A caller that saves the order again for its own sake leaves "Post" out of that save: even
// a user's tick gives way, and the mark says why it is unticked until the next save.
TEST_F(ClientDocumentTest, AnOperationSkippedForOneSaveIsUntickedAndSaysSoForThatSaveOnly) {
    DOrder* order = Open("BackGround");
    Fill(order, "N1", {{"CRATE", 1}});
    ASSERT_TRUE(order->SaveRecord());
    CUpdateManager* operations = order->GetUpdateManager();
    EXPECT_FALSE(IsOperationSkipped(*operations, "Post"));
    // Reports the state as seen from inside the save, for example "unticked disabled skipped" or
    // "ticked enabled". The object is searched for by its tag because the skipped mark is read
    // from the object itself.
    TheScript().answers["first before save"] = [](CAbstractFormDoc* document) {
        const CUpdateManager* m = document->GetUpdateManager();
        bool skipped = false;
        for (const auto& object : m->GetObjects())
            if (EqualNoCase(object->GetDocumentTag(), "Post"))
                skipped = object->IsSkippedForThisSave();
        Log(std::string(m->IsChecked("Post") ? "ticked" : "unticked") +
            (m->IsEnabled("Post") ? " enabled" : " disabled") + (skipped ? " skipped" : ""));
        return true;
    };
    ASSERT_TRUE(order->EditRecord());
    // The user's tick is set first and the skip asked for after it, so the test shows which of the
    // two wins in the next save.
    operations->SetUserChoice("Post", true);
    SkipOperationForNextSave(*operations, "post");
    // An unknown name is ignored, and the last check on this save confirms that no operation was
    // created for it.
    SkipOperationForNextSave(*operations, "no such operation");
    TheScript().log.clear();
    ASSERT_TRUE(order->SaveRecord());
    EXPECT_THAT(TheScript().log, ::testing::Contains("post final unticked"));
    EXPECT_THAT(TheScript().log, ::testing::Contains("unticked disabled skipped"));
    EXPECT_TRUE(IsOperationSkipped(*operations, "POST")) << "said while the save's steps run";
    EXPECT_FALSE(operations->HasOperation("no such operation"));

    ASSERT_TRUE(order->EditRecord());
    TheScript().log.clear();
    ASSERT_TRUE(order->SaveRecord());
    // Contains compares whole lines, so "ticked enabled" also proves that the line has no "
    // skipped" ending.
    EXPECT_THAT(TheScript().log, ::testing::Contains("ticked enabled"));
    EXPECT_FALSE(IsOperationSkipped(*operations, "Post"));
}

// Order A stored, and a new order whose customer control must find the code typed among the
// orders; null when the order cannot be made.
CParsedCtrl* CustomerFoundAmongOrders(TestCompany& company, DOrder* order, HKLOrders* lookup) {
    company.GetConnection().ExecuteScript(
        "INSERT INTO TT_Order (OrderId, Number, Customer, Notes, Total) VALUES (1, 'A', '', '', "
        "0)");
    if (!order->NewRecord()) return nullptr;
    auto* customer = order->GetFirstView()->Find<CParsedCtrl>("TT_Order_Customer");
    customer->ReattachHotKeyLink(order->AttachHotLink(lookup));
    return customer;
}

TEST_F(ClientDocumentTest, ACodeTypedIntoALinkedControlMustBeFoundByItsLookup) {
    DOrder* order = Open();
    auto* lookup = new HKLOrders;
    CParsedCtrl* customer = CustomerFoundAmongOrders(company, order, lookup);
    ASSERT_NE(customer, nullptr);
    TheScript().log.clear();

    MessageBoxScript script;
    // The typed "zz" is reported as "ZZ", so the control has changed it to upper case before the
    // lookup runs; "a" finds order A in the same way.
    script.Expect("ZZ: not found");
    EXPECT_FALSE(customer->SetUserValue("zz"));
    EXPECT_TRUE(order->GetHeader()->Customer.IsEmpty());
    EXPECT_TRUE(customer->SetUserValue("a"));
    EXPECT_EQ(lookup->GetRecord()->OrderId, 1) << "the lookup holds the row found";
    // Only the accepted code reaches the document's handler. The refused one left the field empty
    // and ran nothing, so the count is 1 after two entries.
    EXPECT_EQ(std::count(TheScript().log.begin(), TheScript().log.end(), "document customer"), 1);
    EXPECT_THAT(script.GetUnused(), IsEmpty());
}

TEST_F(ClientDocumentTest, ACodeTypedAndTheHandlersOfItsChangeReadOneStateOfTheCompany) {
    CParsedCtrl* customer = CustomerFoundAmongOrders(company, Open(), new HKLOrders);
    ASSERT_NE(customer, nullptr);
    // A second connection to the same database plays the other program; a delete on the company's
    // own connection would be visible to the handlers at once.
    SqlConnection other;
    other.Open(company.GetDatabasePath().string(), false);
    // Another program deletes the order once the lookup has found it, before the handlers run.
    TheScript().answers["first typed"] = [&](CAbstractFormDoc*) {
        other.Execute("DELETE FROM TT_Order WHERE Number = 'A'");
        return true;
    };
    // Starts at 0 so that a handler that never runs fails the test too, just like one that sees
    // the delete.
    size_t seen = 0;
    TheScript().answers["first customer"] = [&](CAbstractFormDoc*) {
        seen = Count("TT_Order");
        return true;
    };
    EXPECT_TRUE(customer->SetUserValue("a"));
    EXPECT_EQ(seen, 1u) << "the handlers read the state the lookup found the code in";
    EXPECT_EQ(Count("TT_Order"), 0u) << "the next action reads the other program's delete";
}

TEST_F(ClientDocumentTest, TheMessageListKeepsItsLevelsAndIsShownOnlyWhenAsked) {
    DOrder* order = Open();
    CDiagnostic* messages = order->GetMessages();
    messages->StartSession();
    messages->Add("an error", CDiagnostic::TYPE_ERROR);
    messages->Add("a warning", CDiagnostic::TYPE_WARNING);
    messages->Add("a line", CDiagnostic::TYPE_INFO);
    EXPECT_TRUE(messages->IsInSession());
    messages->EndSession();
    EXPECT_FALSE(messages->IsInSession());
    EXPECT_TRUE(messages->ErrorFound() && messages->WarningFound() && messages->HintFound());

    DOrder* background = Open("BackGround");
    EXPECT_EQ(
        background->Message("Impossibile aprire una nuova transazione.", CDiagnostic::TYPE_WARNING),
        IDOK);
    background->GetMessages()->Show();
    ASSERT_EQ(background->GetMessages()->GetMessages().size(), 1u)
        << "nothing is shown without a window";
    messages->Copy(*background->GetMessages(), 1, "", "");
    EXPECT_EQ(messages->GetMessages().size(), 4u);

    MessageBoxScript script;
    // The two warnings are neighbours in the box although "a line" was added between them, so Show
    // does not simply follow the order of arrival.
    script.Expect("an error\na warning\nImpossibile").Expect("Documento non movimentato");
    messages->Show();
    // Once shown, the messages are removed. Without a window, above, Show left the list as it was.
    EXPECT_TRUE(messages->IsEmpty());
    order->Message("Impossibile aprire una nuova transazione.\nDocumento non movimentato", 2);
    EXPECT_TRUE(messages->IsEmpty()) << "with a window the message is a box";
    EXPECT_THAT(script.GetUnused(), IsEmpty());
}

}  // namespace
