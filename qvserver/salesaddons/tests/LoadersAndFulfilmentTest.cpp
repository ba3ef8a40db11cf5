// The loading forms' hook (which command a load sends the document it filled) and the
// sale-orders fulfilment's hook (the delivery note made is marked as the fulfilment's and
// posts its empties where its branch keeps them).
#include <string>
#include <vector>

#include "SalesGridFixture.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/sales/BDSaleOrdersFulfilment.h"
#include "erp/sales/DAccompanyingInvoice.h"
#include "erp/sales/DBTLoadableDocuments.h"
#include "erp/sales/DCreditNote.h"
#include "erp/sales/DReturnsFromCustomer.h"
#include "erp/sales/DSaleInvoice.h"
#include "erp/sales/DSalesOrder.h"
#include "erp/sales/FDCustQuotaLoading.h"
#include "erp/sales/FDDNLoading.h"
#include "erp/sales/FDInvoiceLoading.h"
#include "erp/sales/FDRFCLoading.h"
#include "erp/sales/FDSaleInvoiceLoading.h"
#include "erp/sales/FDSaleOrderLoading.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "erp/sales/TSalesOrder.h"
#include "qvserver/dbl/TSaleOrdDetailsAddOn.h"
#include "qvserver/salesaddons/CDDocumentsLoaders.h"
#include "qvserver/salesaddons/CDSalesGrigliaVuoti.h"
#include "tbgenlib/CCommandBus.h"

namespace {

using hubsaleshooks::CDDocumentsLoaders;

TEST(DocumentsLoadersTest, EachFormAndTargetSendTheirCommandOrNone) {
    const CRuntimeClass* forms[] = {
        RUNTIME_CLASS(erp::FDDNLoading),          RUNTIME_CLASS(erp::FDInvoiceLoading),
        RUNTIME_CLASS(erp::FDSaleInvoiceLoading), RUNTIME_CLASS(erp::FDRFCLoading),
        RUNTIME_CLASS(erp::FDCustQuotaLoading),   RUNTIME_CLASS(erp::FDSaleOrderLoading)};
    const CRuntimeClass* targets[] = {
        RUNTIME_CLASS(erp::DReturnsFromCustomer), RUNTIME_CLASS(erp::DSaleInvoice),
        RUNTIME_CLASS(erp::DCreditNote), RUNTIME_CLASS(erp::DAccompanyingInvoice),
        RUNTIME_CLASS(erp::DSalesOrder)};
    // Rows: forms; columns: targets.
    const UINT expected[6][5] = {
        {28140, 28142, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 28144, 0, 0},
        {0, 0, 28145, 0, 0},     {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
    };
    for (int f = 0; f < 6; ++f)
        for (int t = 0; t < 5; ++t)
            EXPECT_EQ(CDDocumentsLoaders::CommandFor(forms[f], targets[t]), expected[f][t])
                << forms[f]->m_lpszClassName << " into " << targets[t]->m_lpszClassName;
    EXPECT_EQ(CDDocumentsLoaders::CommandFor(nullptr, RUNTIME_CLASS(erp::DSaleInvoice)), 0u);
}

class SaleOrdersFulfilmentHookTest : public SalesGridFixture {
protected:
    // An open order of C1 shipped to `branch`: 48 BEER in PZ, as 2 packs of no unit given.
    void Order(const char* branch, double inlandDuty = 0, double transport = 0) {
        erp::TSalesOrder order;
        order.SaleOrdId = 1;
        order.OrderNo = "1";
        order.OrderDate = DataDate(9, 3, 2026);
        order.CustSupp = "C1";
        order.ShipToBranch = branch;
        Insert(order);
        erp::TSaleOrdDetails line;
        line.SaleOrdId = 1;
        line.Line = 1;
        line.Item = "BEER";
        line.UoM = "PZ";
        line.Qty = 48;
        line.Packs = 2;
        auto* extras = AddOnFieldsOf<hubtables::TSaleOrdDetailsAddOn>(&line);
        extras->InlandDuty = inlandDuty;
        extras->Transport = transport;
        Insert(line);
    }
    long Fulfil() {
        auto* batch = dynamic_cast<erp::BDSaleOrdersFulfilment*>(
            manager().RunDocument("ERP.Sales.BatchDocuments.SaleOrdersFulfilment", "BackGround"));
        EXPECT_NE(batch, nullptr);
        if (!batch) return 0;
        batch->Customer = "C1";
        batch->ListOrders();
        EXPECT_EQ(batch->GetOrdersDBT()->GetSize(), 1);
        if (batch->GetOrdersDBT()->GetSize() != 1) return 0;
        batch->GetOrdersDBT()->GetDocument(0)->l_Selected = true;
        EXPECT_TRUE(batch->BatchStart());
        EXPECT_NE(batch->GetProducedId(), 0) << batch->GetMessages()->ToString();
        return batch->GetProducedId();
    }
};

// Marked as the fulfilment's, the note completes its lines at the save: the line without a
// packs unit takes the item's.
TEST_F(SaleOrdersFulfilmentHookTest, TheNoteMadeTakesTheItemsPacksUnit) {
    erp::TItemsGoodsData goods;
    goods.Item = "BEER";
    goods.PacksUoM = "CT";
    Insert(goods);
    Order("");
    const long note = Fulfil();
    EXPECT_EQ(
        Query("SELECT PacksUoM FROM ERP_SaleDocDetail WHERE SaleDocId = " + std::to_string(note)),
        (std::vector<std::vector<DbValue>>{{"CT"}}));
}

TEST_F(SaleOrdersFulfilmentHookTest, TheEmptiesGoToTheStorageOfTheBranchShippedTo) {
    const struct {
        const char* branch;
        bool branchStorage;
        const char* storage;
    } cases[] = {{"B1", true, "FIL1"}, {"B2", true, "VUOTI"}, {"B1", false, "VUOTI"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.branch) + (c.branchStorage ? " by branch" : ""));
        Query("DELETE FROM ERP_SalesOrder");
        Query("DELETE FROM ERP_SaleOrdDetails");
        SetParameter("IsBranchStorage", static_cast<long long>(c.branchStorage));
        Order(c.branch);
        const long note = Fulfil();
        EXPECT_EQ(Query("SELECT StoragePhase1 FROM QV_SaleEmptyMov WHERE Document_Id = " +
                        std::to_string(note)),
                  (std::vector<std::vector<DbValue>>{{c.storage}}));
        manager().CloseAllDocuments();
    }
}

// The note's line carries the order line's excise.
TEST_F(SaleOrdersFulfilmentHookTest, TheNoteMadeCarriesTheOrderLinesExtraColumns) {
    SetParameter("IsInlandDuty", "1");
    // The item's excise fills only what the order line leaves empty.
    emptiestest::Excise("BEER");
    Order("", 0.4, 0.1);
    const long note = Fulfil();
    EXPECT_EQ(Query("SELECT InlandDuty, Transport FROM ERP_SaleDocDetail "
                    "WHERE SaleDocId = " +
                    std::to_string(note)),
              (std::vector<std::vector<DbValue>>{{0.4, 0.1}}));
}

// The note's line names the order line it delivers; the recalculation after an order import
// takes the excise of that order line again, over what the line was given since.
TEST_F(SaleOrdersFulfilmentHookTest, TheNoteLineNamesItsOrderLineAndTakesItsExciseAgain) {
    SetParameter("IsInlandDuty", "1");
    emptiestest::Excise("BEER");
    Order("", 0.4, 0.1);
    const long note = Fulfil();
    ASSERT_EQ(Query("SELECT SaleOrdId, SaleOrdLine FROM ERP_SaleDocDetail WHERE SaleDocId = " +
                    std::to_string(note)),
              (std::vector<std::vector<DbValue>>{{1LL, 1LL}}));
    manager().CloseAllDocuments();

    erp::DSaleDoc* document = OpenBackGround();
    ASSERT_NE(document, nullptr);
    document->GetHeader()->SaleDocId = static_cast<std::int32_t>(note);
    ASSERT_TRUE(document->ADMEditDocument());
    hubtables::TSaleDocDetailAddOn* line = AddOnOf(document->GetLinesDBT()->GetDetail(0));
    ASSERT_NE(line, nullptr);
    line->InlandDuty = 0.9;
    line->Transport = 0.0;
    EXPECT_TRUE(AfxSendCommand(document, hubsaleshooks::ID_RICALCOLO_IMPORT_ORDINE));
    EXPECT_DOUBLE_EQ(line->InlandDuty, 0.4);
    EXPECT_DOUBLE_EQ(line->Transport, 0.1);
}

}  // namespace
