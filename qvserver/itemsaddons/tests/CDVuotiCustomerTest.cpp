// A customer's own values for a container item.
#include "ItemsHooksFixture.h"
#include "erp/sales/DItemsCustomers.h"
#include "qvserver/dbl/TVuotiCustomer.h"
#include "qvserver/itemsaddons/CDVuotiCustomer.h"
#include "qvserver/itemsaddons/ItemsAddOnsIds.h"
#include "tbgenlib/CTabManager.h"

namespace {

using namespace hubitemshooks;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kItemsCustomers = "ERP.Items.Documents.ItemsCustomers";
// These controls follow the active-info check box: the first test finds them read-only while it is
// off and editable while it is on. The control addressed by the bare number 41424 feeds
// MaxQtaEmpty, as the 40 typed there comes back in that column.
constexpr UINT kLocked[] = {IDC_CUST_DEPOSIT_VALUE, IDC_CUST_MARKET_LIST_VALUE, IDC_CUST_IS_DEPOSIT,
                            IDC_CUST_IS_ONE_WAY, 41424};

class CDVuotiCustomerTest : public ItemsHooksFixture {
protected:
    // Opens the host document and fills both keys of a new record, leaving it unsaved so that a
    // test can look at the state before SaveRecord. An empty template name runs the document's
    // default template; "BackGround" gives a document without a view.
    erp::DItemsCustomers* NewRecord(const char* item, const std::string& templateName = "") {
        auto* document = dynamic_cast<erp::DItemsCustomers*>(
            templateName.empty() ? manager().RunDocument(kItemsCustomers)
                                 : manager().RunDocument(kItemsCustomers, templateName));
        EXPECT_TRUE(document->NewRecord());
        // With a view the keys are typed through their controls, the way a user enters them.
        // Without one there are no controls to find, so they are written straight into the record.
        if (document->GetFirstView()) {
            auto* view = document->GetFirstView();
            EXPECT_TRUE(view->Find<CParsedCtrl>("ERP_ItemCustomers_Item")->SetUserValue(item));
            EXPECT_TRUE(view->Find<CParsedCtrl>("ERP_ItemCustomers_Customer")->SetUserValue("C1"));
        } else {
            document->GetItemCustomers()->Item = item;
            document->GetItemCustomers()->Customer = "C1";
        }
        return document;
    }
    // Activates the container tab on every call before looking up the control, so it suits only a
    // document with a window whose tab is enabled.
    static CParsedCtrl* Ctrl(CAbstractFormDoc* document, UINT id) {
        return Control(document, IDC_ITEM_CUSTOMERS_TABS, IDD_VUOTI_CUSTOMER, id);
    }
    // Asks the tab manager itself and does not activate the tab, which is why it can be used on a
    // disabled one.
    static bool TabEnabled(CAbstractFormDoc* document) {
        auto* tabs = dynamic_cast<CTabManager*>(
            document->GetFirstView()->FindControl(IDC_ITEM_CUSTOMERS_TABS));
        return tabs->IsDialogEnabled(IDD_VUOTI_CUSTOMER);
    }
    // The column order here is the order of the values in each expected Row. There is no WHERE
    // clause, so a stray row for another customer or item fails the comparison too.
    std::vector<Row> Stored() {
        return Query(
            "SELECT CustSuppType, Customer, Empty, IsActiveInfo, MaxQtaEmpty, IsDeposit, "
            "IsOneWay, DepositValue, MarketListValue FROM QV_EmptyCustomer");
    }
};

// Follows one record through its life: defaults taken from the container, unlocking, saving, then
// reopening for edit and switching the flag off again.
TEST_F(CDVuotiCustomerTest, ANewRecordOfAContainerStartsFromItsValuesLockedUntilActive) {
    erp::DItemsCustomers* document = NewRecord("CRATE");
    EXPECT_TRUE(TabEnabled(document));
    auto* client =
        dynamic_cast<CDVuotiCustomer*>(document->GetClientDoc(RUNTIME_CLASS(CDVuotiCustomer)));
    const hubtables::TVuotiCustomer* data = client->GetVuotiCustomer();
    // 1.50 and 0.80 are the values the fixture gives to CRATE; nothing has been typed on the tab
    // yet.
    EXPECT_DOUBLE_EQ(data->DepositValue.GetValue(), 1.50);
    EXPECT_DOUBLE_EQ(data->MarketListValue.GetValue(), 0.80);
    EXPECT_TRUE(data->IsDeposit);
    for (UINT id : kLocked) EXPECT_FALSE(Ctrl(document, id)->IsEditable()) << id;
    ASSERT_TRUE(Ctrl(document, IDC_CUST_IS_ACTIVE_INFO)->Click());
    for (UINT id : kLocked) EXPECT_TRUE(Ctrl(document, id)->IsEditable()) << id;
    // A customer's values and maximum are never below nothing.
    for (UINT id : {IDC_CUST_DEPOSIT_VALUE, IDC_CUST_MARKET_LIST_VALUE, 41424u})
        EXPECT_FALSE(Ctrl(document, id)->SetUserValue("-1")) << id;
    // The decimal separator typed is a comma, so "1,2" must reach the table as 1.2. The market
    // list value is left alone and must be stored as the container's 0.8.
    ASSERT_TRUE(Ctrl(document, IDC_CUST_DEPOSIT_VALUE)->SetUserValue("1,2"));
    ASSERT_TRUE(Ctrl(document, 41424)->SetUserValue("40"));
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_THAT(Stored(),
                ElementsAre(Row{3211264LL, "C1", "CRATE", 1LL, 40.0, 1LL, 0LL, 1.2, 0.8}));

    ASSERT_TRUE(document->EditRecord());
    // The lock follows the saved flag: a row stored as active opens for editing with its fields
    // already unlocked.
    for (UINT id : kLocked) EXPECT_TRUE(Ctrl(document, id)->IsEditable()) << id;
    ASSERT_TRUE(Ctrl(document, IDC_CUST_IS_ACTIVE_INFO)->Click());
    for (UINT id : kLocked) EXPECT_FALSE(Ctrl(document, id)->IsEditable()) << id;
    // Switching the flag off only locks the fields. The customer's 1.2 stays, and is not replaced
    // by the container's 1.50.
    EXPECT_DOUBLE_EQ(client->GetVuotiCustomer()->DepositValue.GetValue(), 1.2) << "values kept";
}

TEST_F(CDVuotiCustomerTest, AnItemThatIsNoContainerHasTheTabDisabledAndItsRowStoredAllTheSame) {
    erp::DItemsCustomers* document = NewRecord("BEER");
    EXPECT_FALSE(TabEnabled(document));
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_FALSE(TabEnabled(document));
    // The row exists although the tab could not be used, with the inactive flag and zero in each
    // value, because BEER has no container to copy from.
    EXPECT_THAT(Stored(), ElementsAre(Row{3211264LL, "C1", "BEER", 0LL, 0.0, 0LL, 0LL, 0.0, 0.0}));
}

TEST_F(CDVuotiCustomerTest, WithoutAWindowNothingIsAttachedOrStored) {
    erp::DItemsCustomers* document = NewRecord("CRATE", "BackGround");
    auto* client =
        dynamic_cast<CDVuotiCustomer*>(document->GetClientDoc(RUNTIME_CLASS(CDVuotiCustomer)));
    // The client document is still attached here; what is missing is its table object. Saving the
    // host therefore succeeds and leaves the customer table empty.
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->GetDBTVuotiCustomer(), nullptr);
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_THAT(Stored(), IsEmpty());
}

}  // namespace
