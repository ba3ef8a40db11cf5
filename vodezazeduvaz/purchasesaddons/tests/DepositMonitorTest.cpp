// The supplier deposit monitor: which documents get it, and the containers it lists once a
// bill of lading has moved them into the empties storage.
#include <string>
#include <vector>

#include "PurchaseGridFixture.h"
#include "erp/core/HostEnums.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CSlaveFrame.h"
#include "tbges/CBaseApp.h"
#include "tbges/CClientDocArray.h"
#include "tbges/CompanyInfo.h"
#include "vodezazeduvaz/purchasesaddons/CDDepositoVodezAzeduvaz.h"
#include "vodezazeduvaz/purchasesaddons/CDDepositoVodezAzeduvazBodyEdit.h"
#include "vodezazeduvaz/purchasesaddons/CDDepositoVodezAzeduvazView.h"
#include "vodezazeduvaz/purchasesaddons/CDReturnSupp.h"
#include "vodezazeduvaz/purchasesaddons/DBTDepositoVodezAzeduvaz.h"
#include "vodezazeduvaz/purchasesaddons/DepositoVodezAzeduvazIds.h"
#include "vodezazeduvaz/purchasesaddons/PurchasesGridIds.h"

namespace {

using cratespurchaseshooks::CDDepositoVodezAzeduvaz;
using cratespurchaseshooks::CDDepositoVodezAzeduvazView;

// The list is read when FindData(true) is called or when the document is saved. A test that
// changes the stock or the header does one of the two before it looks at the list.
class DepositMonitorTest : public PurchaseGridFixture {
protected:
    // The result is null when the document has no monitor. The test on background documents relies
    // on that.
    static CDDepositoVodezAzeduvaz* MonitorOf(CAbstractFormDoc* document) {
        return dynamic_cast<CDDepositoVodezAzeduvaz*>(
            document->GetClientDoc(RUNTIME_CLASS(CDDepositoVodezAzeduvaz)));
    }
    // Each row becomes one text of item and balance, so a single comparison checks the items,
    // their quantities and their order. std::to_string writes six decimals, so a balance of 2
    // reads CRATE=2.000000.
    static std::vector<std::string> Listed(CDDepositoVodezAzeduvaz* monitor) {
        std::vector<std::string> items;
        auto* rows = monitor->GetDBTDepositoVodezAzeduvaz();
        for (int i = 0; i < rows->GetRowCount(); ++i)
            items.push_back(rows->GetStorageVuoti(i)->Item.GetString() + "=" +
                            std::to_string(rows->GetStorageVuoti(i)->BalanceQty.GetValue()));
        return items;
    }
};

// A stock row of the empties storage in the period of `date`.
void Stock(const char* item, const char* specificator, const DataDate& date, double received) {
    erp::TItemsStorageQty row;
    CompanyInfo* company = AfxGetCompanyInfo();
    // Stock is kept by fiscal year and period, so both are worked out from the date with the
    // company's own calendar. A row meant for a document has to be given a date in the same period
    // as that document's.
    row.FiscalYear = company->GetFiscalYear(date, 0);
    row.FiscalPeriod = company->GetFiscalPeriodNo(date);
    row.Item = item;
    row.Storage = "VUOTI";
    row.Specificator = specificator;
    row.SpecificatorType = DataEnum(erp::enums::SpecificatorSupplier);
    // This is the only quantity set, so the balance listed for the row equals it: 6 received is
    // listed as 6.
    row.DeliveredQty = received;
    InsertRecord(row);
}

// The same document is opened twice, once with a window and once in the background, so the way of
// opening is the only difference between having a monitor and having none.
TEST_F(DepositMonitorTest, OnlyDocumentsRunByAUserGetTheMonitor) {
    for (const char* ns : {kBillsOfLading, kInvoices}) {
        SCOPED_TRACE(ns);
        CAbstractFormDoc* window = manager().RunDocument(ns);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(MonitorOf(window), nullptr);
        EXPECT_EQ(MonitorOf(window)->GetName(), "CDDepositoVodezAzeduvaz");
        EXPECT_EQ(MonitorOf(OpenBackGround(ns)), nullptr);
        manager().CloseAllDocuments();
    }
}

TEST_F(DepositMonitorTest, ASavedBillListsTheSuppliersContainersInTheEmptiesStorage) {
    // The delivery reason brings the received containers into stock.
    for (const char* code : {"CARV", "ACQ"}) {
        erp::TInventoryReasons reason;
        reason.Reason = code;
        reason.Phase1ReceivedAction = DataEnum(erp::enums::InventoryActionIncrease);
        reason.StoragePhase1 = "VUOTI";
        reason.SpecificatorTypePhase1 = DataEnum(erp::enums::SpecificatorSupplier);
        // The specificator is the supplier of the bills below. The monitor lists a supplier's
        // stock by it, so containers booked under another code would not appear.
        reason.SpecificatorPhase1 = "S1";
        StoreReason(reason);
    }
    // Saving this bill is what moves the stock. Its line of 2 CT of BEER brings in 2 crates, the
    // CRATE=2.000000 expected at the end.
    erp::DPurchaseDoc* posted = OpenBackGround();
    ASSERT_NE(posted, nullptr);
    Fill(posted, {{"BEER", "PZ", 24, "CT", 2}});
    posted->GetHeader()->Reason = "ACQ";
    ASSERT_TRUE(posted->ADMSaveDocument()) << posted->GetMessages()->ToString();
    // The next bill of the supplier, entered by a user, shows them.
    auto* bill = dynamic_cast<erp::DPurchaseDoc*>(manager().RunDocument(kBillsOfLading));
    ASSERT_NE(bill, nullptr);
    CDDepositoVodezAzeduvaz* monitor = MonitorOf(bill);
    ASSERT_NE(monitor, nullptr);
    // The second bill gets no lines, so what its monitor lists can only come from the bill saved
    // before.
    Fill(bill, {});
    monitor->GetDBTDepositoVodezAzeduvaz()->FindData(true);
    EXPECT_EQ(Listed(monitor), std::vector<std::string>{"CRATE=2.000000"});
}

// The one-way bottle, the supplier's goods, another supplier's crates and another period's
// kegs stand in the same storage.
TEST_F(DepositMonitorTest, OnlyTheSuppliersReturnableContainersOfTheDocumentDatesPeriodAreListed) {
    const DataDate today = AfxGetApplicationDate();
    // A date in the previous month, taken to lie in another fiscal period. In January it steps
    // back to December of the year before: 10 January 2026 gives 15 December 2025. Day 15 exists
    // in every month, so the date is valid whatever today is.
    const DataDate earlier(15, today.Month() == 1 ? 12 : today.Month() - 1,
                           today.Month() == 1 ? today.Year() - 1 : today.Year());
    // Every row has a quantity of its own, so a wrong one in the list can be told by its number.
    // Crates are stocked for both suppliers: 7 would mean that S2's were listed, and 13 that the
    // two were added up.
    Stock("BOTTLE", "S1", today, 9);
    Stock("BEER", "S1", today, 8);
    Stock("CRATE", "S2", today, 7);
    Stock("CRATE", "S1", today, 6);
    Stock("KEG", "S1", earlier, 5);
    Stock("PALLET", "S1", today, 4);
    auto* bill = dynamic_cast<erp::DPurchaseDoc*>(manager().RunDocument(kBillsOfLading));
    ASSERT_NE(bill, nullptr);
    CDDepositoVodezAzeduvaz* monitor = MonitorOf(bill);
    ASSERT_NE(monitor, nullptr);
    Fill(bill, {});
    bill->GetHeader()->DocumentDate = today;
    monitor->GetDBTDepositoVodezAzeduvaz()->FindData(true);
    EXPECT_EQ(Listed(monitor), (std::vector<std::string>{"CRATE=6.000000", "PALLET=4.000000"}));
    // Only the date changes before the second reading. KEG alone is then expected, which also
    // shows that FindData replaces the earlier rows and does not add to them.
    bill->GetHeader()->DocumentDate = earlier;
    monitor->GetDBTDepositoVodezAzeduvaz()->FindData(true);
    EXPECT_EQ(Listed(monitor), std::vector<std::string>{"KEG=5.000000"});
}

TEST_F(DepositMonitorTest, AReturnToASupplierGetsItAfterItsGrid) {
    CAbstractFormDoc* window = manager().RunDocument("ERP.Sales.Documents.ReturnToSupplier");
    ASSERT_NE(window, nullptr);
    CClientDocArray* clientDocs = window->GetClientDocs();
    // The search stops at the array's size when the grid is not there. The check on grid + 1 then
    // fails, as it does when the grid is the last entry, so the access after it stays within the
    // array.
    int grid = 0;
    while (grid < clientDocs->GetSize() &&
           !dynamic_cast<cratespurchaseshooks::CDReturnSupp*>(clientDocs->GetAt(grid)))
        ++grid;
    ASSERT_LT(grid + 1, clientDocs->GetSize());
    EXPECT_NE(dynamic_cast<CDDepositoVodezAzeduvaz*>(clientDocs->GetAt(grid + 1)), nullptr);
}

// The user went back to the bill's window: the button finds the monitor's and brings it in
// front, with no second window.
TEST_F(DepositMonitorTest, ASecondCommandBringsTheOpenWindowForward) {
    CAbstractFormDoc* bill = manager().RunDocument(kBillsOfLading);
    ASSERT_NE(bill, nullptr);
    CDDepositoVodezAzeduvaz* monitor = MonitorOf(bill);
    ASSERT_NE(monitor, nullptr);
    // The views are counted against this starting number, so the test does not depend on how many
    // windows the bill opens by itself.
    const size_t before = bill->GetViews().size();
    ASSERT_TRUE(AfxSendCommand(bill, cratespurchaseshooks::ID_DEPOSITO_VUOTI_ACQ));
    ASSERT_EQ(bill->GetViews().size(), before + 1);
    CAbstractFormView* view = monitor->GetCurrView();
    ASSERT_NE(dynamic_cast<CDDepositoVodezAzeduvazView*>(view), nullptr);
    EXPECT_EQ(bill->GetActiveFrame(), view->GetFrame());

    bill->GetMasterFrame()->ActivateFrame();
    // The second command proves something only if the monitor's window is no longer the active
    // one, so this is checked first.
    ASSERT_EQ(bill->GetActiveFrame(), bill->GetMasterFrame());
    ASSERT_TRUE(AfxSendCommand(bill, cratespurchaseshooks::ID_DEPOSITO_VUOTI_ACQ));
    EXPECT_EQ(bill->GetViews().size(), before + 1);
    // The same view pointer, together with the unchanged count, shows that the window was reused
    // and not closed and opened again.
    EXPECT_EQ(monitor->GetCurrView(), view);
    EXPECT_EQ(bill->GetActiveFrame(), view->GetFrame());
}

TEST_F(DepositMonitorTest, TheWindowShowsTheListReadOnlyAndASaveReadsItAgain) {
    auto* bill = dynamic_cast<erp::DPurchaseDoc*>(manager().RunDocument(kBillsOfLading));
    ASSERT_NE(bill, nullptr);
    CDDepositoVodezAzeduvaz* monitor = MonitorOf(bill);
    ASSERT_NE(monitor, nullptr);
    Fill(bill, {});
    // This first reading has to be empty, so that the crate found after the save can only come
    // from a new reading. FindData is not called again in this test.
    monitor->GetDBTDepositoVodezAzeduvaz()->FindData(true);
    EXPECT_TRUE(Listed(monitor).empty());
    // The bill's own date is used so that the stock falls in the period the monitor reads.
    Stock("CRATE", "S1", bill->GetHeader()->DocumentDate, 3);
    ASSERT_TRUE(bill->ADMSaveDocument()) << bill->GetMessages()->ToString();
    EXPECT_EQ(Listed(monitor), std::vector<std::string>{"CRATE=3.000000"});

    // The handler is called directly here, since the command that leads to the window has its own
    // test. The save has already filled the list, so the grid has a row to show.
    monitor->OnClientDocMonitorDeposito();
    ASSERT_NE(monitor->GetCurrView(), nullptr);
    auto* grid = dynamic_cast<cratespurchaseshooks::CDDepositoVodezAzeduvazBodyEdit*>(
        monitor->GetCurrView()->FindControl(cratespurchaseshooks::IDC_DEPOSITO_VODEZAZEDUVAZ_GRID));
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> names, titles;
    for (const auto& column : grid->GetColumns()) {
        names.push_back(column->GetName());
        titles.push_back(column->GetTitle());
        // Row 0 is the CRATE row, so the cells tested really exist and are refused because they
        // are read-only.
        EXPECT_FALSE(grid->IsCellEditable(0, *column)) << column->GetName();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Item", "Description", "vInitialQty", "vReceivedQty",
                                               "vIssuedQty", "QtaSaldo"}));
    EXPECT_EQ(titles, (std::vector<std::string>{"Vuoto", "Descrizione", "Inventario", "Consegnato",
                                                "Reso", "Qta.Saldo"}));
    ASSERT_EQ(grid->GetRowCount(), 1);
    EXPECT_EQ(grid->GetCellText(0, cratespurchaseshooks::IDC_DEPOSITO_VODEZAZEDUVAZ_ITEM), "CRATE");
    // The expected text is produced by DataQty itself, so the check does not depend on how
    // quantities are formatted.
    EXPECT_EQ(grid->GetCellText(0, cratespurchaseshooks::IDC_DEPOSITO_VODEZAZEDUVAZ_BALANCE),
              DataQty(3).FormatData());
    // A refused row is reported as -1, so the user cannot add to the list either.
    EXPECT_EQ(grid->AddRow(), -1);
}

TEST_F(DepositMonitorTest, TheMonitorsWindowTemplateIsTheLibrarysOwnSlaveTemplate) {
    int found = 0;
    for (const auto& t : AfxGetBaseApp()->GetTemplates()) {
        if (t->GetViewClass() != RUNTIME_CLASS(CDDepositoVodezAzeduvazView)) continue;
        ++found;
        EXPECT_EQ(t->GetNamespace().ToString(), "Library.Calicore.VodezAzeduvaz.PurchasesAddOns");
        EXPECT_EQ(t->GetFrameClass(), RUNTIME_CLASS(CSlaveFrame));
        EXPECT_NE(t->GetResourceModule(), nullptr);
    }
    // Counting the matches catches a template that was not registered as well as one registered
    // twice. Without it the loop would pass when nothing matched.
    EXPECT_EQ(found, 1);
}

}  // namespace
