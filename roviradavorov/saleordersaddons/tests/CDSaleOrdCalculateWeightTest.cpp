// Weights of sale-order lines, calculated before the save, and the order's totals.
#include <gtest/gtest.h>

#include "erp/sales/DBTSaleOrdDetails.h"
#include "erp/sales/DSalesOrder.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "erp/sales/TSalesOrder.h"
#include "qvserver/dbl/TSaleOrdDetailsAddOn.h"
#include "roviradavorov/salesaddons/tests/WeightCases.h"

namespace {

using weightcases::Cases;
using weightcases::WeightCase;

// Runs the shared weight cases through real sale orders, with the sale-order hooks library loaded,
// and compares what the save stored.
class CDSaleOrdCalculateWeightTest : public weightcases::WeightsFixture {
protected:
    CDSaleOrdCalculateWeightTest() : WeightsFixture("HaulSaleOrdersHooks") {}

    static void AddLine(erp::DSalesOrder* order, const WeightCase& c) {
        auto* line = dynamic_cast<erp::TSaleOrdDetails*>(order->GetLinesDBT()->AddRecord());
        line->Item = "BEER";
        line->Qty = 12;
        order->DoItemChanged(line);
        line->PacksUoM = c.packsUoM;
        line->Packs = c.packs;
        // Starting weights of 1, 2 and 3 are placeholders that differ from one another, so a value
        // the hook leaves alone or replaces can be told apart in the stored line.
        line->NetWeight = 1;
        line->GrossWeight = 2;
        line->GrossVolume = 3;
        auto* extra = AddOnFieldsOf<hubtables::TSaleOrdDetailsAddOn>(line);
        ASSERT_NE(extra, nullptr);
        // The pallet and the number of pallets are add-on fields of the line, so they are set
        // through the add-on record.
        extra->Pallet = c.pallet;
        extra->PalletNo = c.pallets;
    }
    erp::DSalesOrder* NewOrder() {
        auto* order = dynamic_cast<erp::DSalesOrder*>(
            AfxGetTbCmdManager()->RunDocument("ERP.Sales.Documents.SaleOrder", "BackGround"));
        // Reported with EXPECT because the method returns a value; callers must check for null
        // themselves.
        EXPECT_NE(order, nullptr);
        if (!order) return nullptr;
        EXPECT_TRUE(order->NewRecord());
        order->GetHeader()->CustSupp = "C1";
        return order;
    }
};

TEST_F(CDSaleOrdCalculateWeightTest, SaleOrderLinesAreWeighedWhenSaved) {
    for (const WeightCase& c : Cases()) {
        // Set before the save, since the hook reads the parameters each time it calculates.
        SetPalletWeights(c.palletWeights);
        erp::DSalesOrder* order = NewOrder();
        ASSERT_NE(order, nullptr);
        AddLine(order, c);
        ASSERT_TRUE(order->SaveRecord()) << order->GetMessages()->ToString();
        // Each case saves its own order, so the line is picked by the id of that order.
        ExpectWeights(
            "SELECT NetWeight, GrossWeight, GrossVolume FROM ERP_SaleOrdDetails "
            "WHERE SaleOrdId = " +
                std::to_string(order->GetHeader()->SaleOrdId),
            c);
        AfxGetTbCmdManager()->CloseDocument(order);
    }
}

// The totals must be the sums of the recalculated lines: 90 + 50 = 140 net, 100 + 60 = 160 gross
// and 0.15 + 3 = 3.15 in volume. The starting weights given by AddLine would sum to 2, 4 and 6.
TEST_F(CDSaleOrdCalculateWeightTest, TheOrderTotalsFollowTheLinesWeights) {
    SetPalletWeights(false);
    erp::DSalesOrder* order = NewOrder();
    ASSERT_NE(order, nullptr);
    AddLine(order, Cases()[0]);  // 90, 100, 0.15
    AddLine(order, Cases()[3]);  // 50, 60, 3
    ASSERT_TRUE(order->SaveRecord()) << order->GetMessages()->ToString();
    // No WHERE is needed, as this test saves a single order.
    ExpectWeights("SELECT TotalNetWeight, TotalGrossWeight, TotalGrossVolume FROM ERP_SalesOrder",
                  {"totals", "", 0, "", 0, false, 140, 160, 3.15});
}

}  // namespace
