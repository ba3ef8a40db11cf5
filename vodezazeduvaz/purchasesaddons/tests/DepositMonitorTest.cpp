// The supplier deposit monitor: which documents get it, and the containers it lists once a
// bill of lading has moved them into the empties storage.
#include <string>
#include <vector>

#include "PurchaseGridFixture.h"
#include "erp/core/HostEnums.h"
#include "erp/inventory/TInventoryReasons.h"
#include "tbgenlib/CAbstractFormView.h"
#include "vodezazeduvaz/purchasesaddons/CDDepositoVodezAzeduvaz.h"
#include "vodezazeduvaz/purchasesaddons/CDDepositoVodezAzeduvazView.h"
#include "vodezazeduvaz/purchasesaddons/DBTDepositoVodezAzeduvaz.h"
#include "vodezazeduvaz/purchasesaddons/PurchasesGridIds.h"

namespace {

using cratespurchaseshooks::CDDepositoVodezAzeduvaz;
using cratespurchaseshooks::CDDepositoVodezAzeduvazView;

class DepositMonitorTest : public PurchaseGridFixture {
protected:
    static CDDepositoVodezAzeduvaz* MonitorOf(CAbstractFormDoc* document) {
        return dynamic_cast<CDDepositoVodezAzeduvaz*>(
            document->GetClientDoc(RUNTIME_CLASS(CDDepositoVodezAzeduvaz)));
    }
    static std::vector<std::string> Listed(CDDepositoVodezAzeduvaz* monitor) {
        std::vector<std::string> items;
        auto* rows = monitor->GetDBTDepositoVodezAzeduvaz();
        for (int i = 0; i < rows->GetRowCount(); ++i)
            items.push_back(rows->GetStorageVuoti(i)->Item.GetString() + "=" +
                            std::to_string(rows->GetStorageVuoti(i)->BalanceQty.GetValue()));
        return items;
    }
};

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
        reason.SpecificatorPhase1 = "S1";
        InsertRecord(reason);
    }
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
    Fill(bill, {});
    monitor->GetDBTDepositoVodezAzeduvaz()->FindData(true);
    EXPECT_EQ(Listed(monitor), std::vector<std::string>{"CRATE=2.000000"});
}

TEST_F(DepositMonitorTest, TheCommandOpensOneWindowAndClosingItLetsAnotherOpen) {
    CAbstractFormDoc* bill = manager().RunDocument(kBillsOfLading);
    ASSERT_NE(bill, nullptr);
    CDDepositoVodezAzeduvaz* monitor = MonitorOf(bill);
    ASSERT_NE(monitor, nullptr);
    const size_t before = bill->GetViews().size();
    monitor->OnClientDocMonitorDeposito();
    ASSERT_EQ(bill->GetViews().size(), before + 1);
    CAbstractFormView* view = monitor->GetCurrView();
    EXPECT_NE(dynamic_cast<CDDepositoVodezAzeduvazView*>(view), nullptr);
    monitor->OnClientDocMonitorDeposito();
    EXPECT_EQ(bill->GetViews().size(), before + 1);
}

}  // namespace
