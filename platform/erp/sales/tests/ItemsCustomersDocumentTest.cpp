// The item-customer document: saved, refused and deleted without a window, and its window
// with the tab manager that libraries add their tabs to.
#include "SalesFixture.h"
#include "erp/sales/DItemsCustomers.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTBToolBar.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/MessageBoxScript.h"
#include "tbges/CClientDoc.h"
#include "tbges/CClientDocArray.h"
#include "tbges/CLoadedAddOns.h"

namespace {

using namespace erp;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Row = std::vector<DbValue>;

// Runs the item-customer document in two ways. Without a window, the test fills the record
// directly, saves it and compares the table's rows after each save, refusal and deletion. With a
// window, an add-on registered while the document opens attaches a client document, whose tab
// joins the tab manager, and the record is then entered through the controls and the toolbar. In
// both ways the stored rows are the final proof.
constexpr const char* kItemsCustomers = "ERP.Items.Documents.ItemsCustomers";
// The dialog's constructor, the call that adds the tab and the lookups in the test have to use
// this same id.
constexpr UINT IDD_TYPICAL_DATA = 28166;

// A library's tab on the item-customer document, added by the tab manager's class name.
class CTypicalDataTab : public CTabDialog {
    DECLARE_DYNCREATE(CTypicalDataTab)
public:
    CTypicalDataTab() : CTabDialog("Informazioni tipiche", IDD_TYPICAL_DATA) {}
};
IMPLEMENT_DYNCREATE(CTypicalDataTab, CTabDialog)

class CDTypicalData : public CClientDoc {
    DECLARE_DYNCREATE(CDTypicalData)
public:
    void Customize() override {
        // The tab manager is named by its class here, while the test finds it by control id 10462
        // and compares the class name, so the two must stay in step.
        AddTabDialog(IDD_TYPICAL_DATA, RUNTIME_CLASS(CTypicalDataTab), "CItemCustomersTabManager",
                     -1, 5144);
    }
};
IMPLEMENT_DYNCREATE(CDTypicalData, CClientDoc)

class ItemsHooks : public AddOnInterfaceObj {
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override {
        // The hook gets the document being opened and attaches its client document just to one
        // that answers to this name.
        if (!document->HasClientDocToAttach("DItemsCustomers")) return;
        auto* client = new CDTypicalData;
        client->Init("CDTypicalData", library);
        clientDocs->Add(client, true);
    }
};

class ItemsCustomersDocumentTest : public SalesFixture {
protected:
    DItemsCustomers* Open(const std::string& templateName) {
        return dynamic_cast<DItemsCustomers*>(manager().RunDocument(kItemsCustomers, templateName));
    }
    // Sorted by the key, so that rows can be compared by position: stored[0] is the BEER row all
    // through the test.
    std::vector<Row> Stored() {
        return Rows(
            "SELECT Item, Customer, Price, DiscountFormula FROM ERP_ItemCustomers "
            "ORDER BY Item, Customer");
    }
};

TEST_F(ItemsCustomersDocumentTest, SavedChangedAndDeletedWhileAPairGivenTwiceOrUnknownIsRefused) {
    // The code F1 exists in the table, but under this type. The save must still refuse it as a
    // customer, which shows that finding the code is not enough.
    company.GetConnection().Execute(
        "INSERT INTO ERP_CustSupp (CustSuppType, CustSupp) VALUES (3211265, 'F1')");
    DItemsCustomers* document = Open("BackGround");
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->NewRecord());
    TItemCustomers* rec = document->GetItemCustomers();
    // Typed in lower case on purpose: the row is expected back as WINE and C2.
    rec->Item = "wine";
    rec->Customer = "c2";
    rec->Price = 5.5;
    rec->DiscountFormula = "5";
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    const auto stored = Stored();
    // The BEER row is there before this test saves anything; the duplicate case below relies on
    // it.
    EXPECT_THAT(stored, ElementsAre(Row{"BEER", "C1", 2.0, "10+5"}, Row{"WINE", "C2", 5.5, "5"}));

    struct Refusal {
        const char* item;
        const char* customer;
        const char* discount;
        const char* message;
    };
    // The last case repeats the stored BEER and C1 pair in lower case, so the duplicate check has
    // to ignore how the codes were typed.
    const Refusal refusals[] = {
        {"", "C2", "", "The item is required"},
        {"WINE", "", "", "The customer is required"},
        {"GIN", "C2", "", "The item GIN does not exist"},
        {"WINE", "F1", "", "The customer F1 does not exist"},
        {"WATER", "C2", "10+x", "The discount \"10+x\" is not valid"},
        {"beer", "c1", "", "The item BEER already has data for the customer C1"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.message);
        // A new document for each case, so that the messages searched come from this refusal
        // alone.
        DItemsCustomers* other = Open("BackGround");
        ASSERT_TRUE(other->NewRecord());
        other->GetItemCustomers()->Item = r.item;
        other->GetItemCustomers()->Customer = r.customer;
        other->GetItemCustomers()->DiscountFormula = r.discount;
        EXPECT_FALSE(other->SaveRecord());
        EXPECT_THAT(other->GetMessages()->ToString(), HasSubstr(r.message));
        EXPECT_EQ(Stored(), stored);
        manager().CloseDocument(other);
    }

    // The document stays on the record it saved, and rec still points to its fields, so the same
    // pair can be edited without being fetched again.
    ASSERT_TRUE(document->EditRecord());
    rec->DiscountFormula = "oops";
    EXPECT_FALSE(document->SaveRecord()) << "checked in edit mode too";
    // The refused save leaves the document in edit mode: the corrected values are saved with no
    // second EditRecord.
    rec->DiscountFormula = "";
    rec->Price = 6.0;
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_THAT(Stored(), ElementsAre(stored[0], Row{"WINE", "C2", 6.0, ""}));
    ASSERT_TRUE(document->DeleteRecord());
    EXPECT_THAT(Stored(), ElementsAre(stored[0]));
}

TEST_F(ItemsCustomersDocumentTest, ALibrarysTabJoinsTheTabManager10462) {
    ItemsHooks hooks;
    CLoadedAddOns::Get().Register(&hooks, CTBNamespace("Library.Calicore.Test.ItemsHooks"));
    DItemsCustomers* document = Open("Default");
    // Unregistered before the first assertion that could leave the test, because hooks is a local
    // object whose address the registry was given. The client document attached during the opening
    // goes on working.
    CLoadedAddOns::Get().Unregister(&hooks);
    ASSERT_NE(document, nullptr);
    CAbstractFormView* view = document->GetFirstView();
    ASSERT_NE(view, nullptr);
    auto* tabs = dynamic_cast<CTabManager*>(view->FindControl(10462));
    ASSERT_NE(tabs, nullptr);
    EXPECT_STREQ(tabs->GetRuntimeClass()->m_lpszClassName, "CItemCustomersTabManager");
    EXPECT_TRUE(tabs->HasDialog(items_customers_ids::IDD_CONDITIONS));
    EXPECT_TRUE(tabs->HasDialog(IDD_TYPICAL_DATA));
    EXPECT_TRUE(document->TabDialogEnable(10462, IDD_TYPICAL_DATA, false));
    EXPECT_TRUE(document->TabDialogEnable(10462, IDD_TYPICAL_DATA, true));
    EXPECT_TRUE(document->TabDialogActivate(10462, IDD_TYPICAL_DATA));

    ASSERT_TRUE(document->GetMasterFrame()->GetToolBar()->Press(ID_EXTDOC_NEW));
    MessageBoxScript script;
    // The expected message is set up before the value is entered, since the box comes up inside
    // SetUserValue. An empty list of unused expectations then proves that it was shown.
    script.Expect("GIN: not found");
    EXPECT_FALSE(view->Find<CParsedCtrl>("ERP_ItemCustomers_Item")->SetUserValue("gin"));
    EXPECT_THAT(script.GetUnused(), IsEmpty());
    EXPECT_TRUE(view->Find<CParsedCtrl>("ERP_ItemCustomers_Item")->SetUserValue("water"));
    EXPECT_TRUE(view->Find<CParsedCtrl>("ERP_ItemCustomers_Customer")->SetUserValue("c1"));
    // The library's tab was activated above, so the conditions tab is brought to the front before
    // the price is entered.
    ASSERT_TRUE(document->TabDialogActivate(10462, items_customers_ids::IDD_CONDITIONS));
    // Entered with a decimal comma and stored as 0.35.
    EXPECT_TRUE(view->Find<CParsedCtrl>("ERP_ItemCustomers_Price")->SetUserValue("0,35"));
    ASSERT_TRUE(document->GetMasterFrame()->GetToolBar()->Press(ID_EXTDOC_SAVE));
    EXPECT_EQ(document->GetFormMode(), CAbstractFormDoc::BROWSE)
        << document->GetMessages()->ToString();
    EXPECT_THAT(Rows("SELECT Price FROM ERP_ItemCustomers WHERE Item = 'WATER'"),
                ElementsAre(Row{0.35}));
}

}  // namespace
