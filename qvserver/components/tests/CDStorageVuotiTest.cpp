/*
 * Checks the client document that lists a customer's returnable containers beside a sales
 * document, from its attachment to the window that shows it. The list is filled in two steps:
 * SetSelection gives customer, storage and date, then FindData reads the stock rows of that
 * selection. The tests write their items, containers and quantities to a company database first
 * and reach the list through the note's client documents. After each test the documents are closed
 * and no assertion report may be left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "erp/inventory/TItemsStorageQty.h"
#include "erp/items/TItem.h"
#include "qvserver/components/CDStorageVuoti.h"
#include "qvserver/components/CDStorageVuotiView.h"
#include "qvserver/components/CStorageVuotiTabDlg.h"
#include "qvserver/components/DBTStorageVuoti.h"
#include "qvserver/dbl/TVuoti.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CClientDocArray.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

using hubparts::CDStorageVuoti;

namespace {

class CDStorageVuotiTest : public ::testing::Test {
protected:
    static constexpr const char* kDeliveryNotes = "ERP.Sales.Documents.DeliveryNotes";

    // Reports are kept for the whole application, so older ones are dropped here and TearDown
    // judges this test alone.
    void SetUp() override { ApplicationContext::Get().ClearAssertionReports(); }
    void TearDown() override {
        // Closing comes before the check so that assertions raised while documents shut down are
        // counted too.
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }

    static void Insert(const SqlRecord& record) { InsertRecord(record); }
    // Walks the whole array instead of asking for the class once, because a lookup by class could
    // not reveal a second attachment.
    static int CountStorageVuoti(CAbstractFormDoc* document) {
        int count = 0;
        for (int i = 0; i < document->GetClientDocs()->GetSize(); ++i)
            if (dynamic_cast<CDStorageVuoti*>(document->GetClientDocs()->GetAt(i))) ++count;
        return count;
    }
    // Writes the item and its container row under the same code, since the list needs both: the
    // item gives the description, the container row the two flags that decide whether it is shown.
    static void Container(const char* code, bool isEmpty, bool oneWay) {
        erp::TItem item;
        item.Item = code;
        item.Description = std::string("Item ") + code;
        Insert(item);
        hubtables::TVuoti vuoto;
        vuoto.Empty = code;
        vuoto.IsEmpty = isEmpty;
        vuoto.IsOneWay = oneWay;
        Insert(vuoto);
    }
    static void Stock(const char* item, const char* storage, const char* customer, int year,
                      int period, double inventory, double delivered, double returned) {
        erp::TItemsStorageQty row;
        row.FiscalYear = year;
        row.FiscalPeriod = period;
        row.Item = item;
        row.Storage = storage;
        row.Specificator = customer;
        row.InventoryQty = inventory;
        row.DeliveredQty = delivered;
        row.ReturnedQty = returned;
        Insert(row);
    }

    ModulesCompany company{"HubParts"};
};

TEST_F(CDStorageVuotiTest, ADeliveryNoteOpenedWithAWindowGetsExactlyOne) {
    CAbstractFormDoc* note = AfxGetTbCmdManager()->RunDocument(kDeliveryNotes);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(CountStorageVuoti(note), 1);
    auto* client = dynamic_cast<CDStorageVuoti*>(note->GetClientDoc(RUNTIME_CLASS(CDStorageVuoti)));
    ASSERT_NE(client, nullptr);
    ASSERT_NE(client->GetDBTStorageVuoti(), nullptr);
    // The list is for consultation; its rows are not meant to be edited from the document.
    EXPECT_TRUE(client->GetDBTStorageVuoti()->IsReadOnly());
    // A delivery note has a sales header; orders and quotations answer null, never a bad cast.
    EXPECT_NE(client->GetDBTStorageVuoti()->GetHeaderDoc(), nullptr);
}

TEST_F(CDStorageVuotiTest, ADocumentOpenedUnattendedOrOfAnotherClassGetsNone) {
    // Same document as in the test above, differing just in the "Unattended" mode, so the missing
    // list can be put down to that mode.
    CAbstractFormDoc* unattended = AfxGetTbCmdManager()->RunDocument(kDeliveryNotes, "Unattended");
    ASSERT_NE(unattended, nullptr);
    EXPECT_EQ(CountStorageVuoti(unattended), 0);
    CAbstractFormDoc* entries =
        AfxGetTbCmdManager()->RunDocument("ERP.Inventory.Documents.InventoryEntries");
    ASSERT_NE(entries, nullptr);
    EXPECT_EQ(CountStorageVuoti(entries), 0);
}

TEST_F(CDStorageVuotiTest, TheListShowsTheCustomersReturnableContainersOfTheDatesPeriod) {
    Container("CRATE", true, false);
    Container("KEG", true, false);
    Container("BOTTLE1W", true, true);
    Container("BEER", false, false);
    const DataDate date(10, 3, 2026);
    // Year and period are derived from the date through the company, as stock rows are keyed by
    // them; writing them out would tie the test to one fiscal calendar.
    const int year = AfxGetCompanyInfo()->GetFiscalYear(date, 0);
    const int period = AfxGetCompanyInfo()->GetFiscalPeriodNo(date);
    Stock("CRATE", "S1", "C1", year, period, 2, 15, 5);
    Stock("KEG", "S1", "C1", year, period, 0, 3, 1);
    Stock("BOTTLE1W", "S1", "C1", year, period, 0, 9, 0);
    Stock("BEER", "S1", "C1", year, period, 0, 40, 0);
    Stock("CRATE", "S2", "C1", year, period, 0, 7, 0);
    Stock("CRATE", "S1", "C2", year, period, 0, 8, 0);
    // A row of a neighbouring period that must not be added in. Period 1 has none before it, so 2
    // is used there; period 3, for example, gives 2.
    Stock("CRATE", "S1", "C1", year, period == 1 ? 2 : period - 1, 0, 4, 0);

    CAbstractFormDoc* note = AfxGetTbCmdManager()->RunDocument(kDeliveryNotes);
    ASSERT_NE(note, nullptr);
    auto* dbt = dynamic_cast<CDStorageVuoti*>(note->GetClientDoc(RUNTIME_CLASS(CDStorageVuoti)))
                    ->GetDBTStorageVuoti();
    // Without the grid's selection nothing is read.
    EXPECT_FALSE(dbt->FindData());
    EXPECT_EQ(dbt->GetSize(), 0);

    // The customer is given in lower case although the rows carry "C1", so the selection must
    // match regardless of case.
    dbt->SetSelection(DataStr("c1"), DataStr("S1"), date);
    ASSERT_TRUE(dbt->FindData());
    // Two of the seven stock rows remain. BOTTLE1W is one-way, BEER is not a container, and the
    // other three CRATE rows differ in storage, customer or period.
    ASSERT_EQ(dbt->GetSize(), 2);
    const auto* crate = dbt->GetStorageVuoti(0);
    EXPECT_EQ(crate->Item.GetString(), "CRATE");
    EXPECT_EQ(crate->Description.GetString(), "Item CRATE");
    EXPECT_DOUBLE_EQ(crate->InventoryQty.GetValue(), 2);
    EXPECT_DOUBLE_EQ(crate->DeliveredQty.GetValue(), 15);
    EXPECT_DOUBLE_EQ(crate->ReturnedQty.GetValue(), 5);
    // Inventory plus delivered minus returned: 2 + 15 - 5 = 12.
    EXPECT_DOUBLE_EQ(crate->BalanceQty.GetValue(), 12);
    EXPECT_EQ(dbt->GetStorageVuoti(1)->Item.GetString(), "KEG");
}

TEST_F(CDStorageVuotiTest, TheMonitorCommandOpensTheListsWindowBesideTheDocument) {
    using hubparts::IDC_STORAGE_VUOTI_TABBER;
    using hubparts::IDD_STORAGE_VUOTI_TAB;
    CAbstractFormDoc* note = AfxGetTbCmdManager()->RunDocument(kDeliveryNotes);
    ASSERT_NE(note, nullptr);
    // The tab cannot be activated before the command, which shows that the command is what opens
    // the window.
    EXPECT_FALSE(note->TabDialogActivate(IDC_STORAGE_VUOTI_TABBER, IDD_STORAGE_VUOTI_TAB));
    EXPECT_TRUE(note->OnCmdMsg(hubparts::ID_STORAGE_VUOTI_MONITOR, 0));
    EXPECT_TRUE(note->TabDialogActivate(IDC_STORAGE_VUOTI_TABBER, IDD_STORAGE_VUOTI_TAB));
    EXPECT_TRUE(note->GetMessages()->IsEmpty());

    // A document driven by a batch opens no window.
    CAbstractFormDoc* batch = AfxGetTbCmdManager()->RunDocument(kDeliveryNotes);
    ASSERT_NE(batch, nullptr);
    // Opened with a window exactly like the first note, so the batch flag is the one difference.
    // The answer of the command is left unchecked; what counts is that no tab appears.
    batch->SetBatch(true);
    batch->OnCmdMsg(hubparts::ID_STORAGE_VUOTI_MONITOR, 0);
    EXPECT_FALSE(batch->TabDialogActivate(IDC_STORAGE_VUOTI_TABBER, IDD_STORAGE_VUOTI_TAB));
}

}  // namespace
