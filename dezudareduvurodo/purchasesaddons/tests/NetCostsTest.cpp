// What a purchase brings to the net costs: the inventory lots of a bill of lading, and the
// item's last and average net cost in its fiscal data and for its supplier.
#include <gmock/gmock.h>

#include "PurchasePlanFixture.h"
#include "dezudareduvurodo/dbl/TItemsFiscalDataAddOn.h"
#include "dezudareduvurodo/dbl/TPlanDiscountsTypedAddOn.h"
#include "erp/items/TItemsFiscalData.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CompanyInfo.h"
#include "testing/TestRecords.h"

namespace purchaseplantest {
namespace {

class NetCostsTest : public PurchasePlanFixture {
protected:
    void SetUp() override {
        PurchasePlanFixture::SetUp();
        Cascades(true, true, true);
        Sql("INSERT INTO ERP_Lots (Item, Lot) VALUES ('A1', 'L1'), ('A1', 'L2')");
    }
    // The item's fiscal data of March 2026, with the opening stock net of every discount.
    void FiscalData(const char* item, double openingQty, double openingValueNet,
                    double lastCostNet) {
        erp::TItemsFiscalData row;
        ASSERT_TRUE(AfxGetCompanyInfo()->SetFiscalDataFromDate(DataDate(10, 3, 2026),
                                                               row.FiscalYear, row.FiscalPeriod));
        row.Item = item;
        row.Storage = "-";
        row.OpeningQty = openingQty;
        auto* net = AddOnFieldsOf<tradetables::TItemsFiscalDataAddOn>(&row);
        net->InBookInvValueNet = openingValueNet;
        net->LastCostNet = lastCostNet;
        InsertRecord(row);
    }
    // A line with a commercial discount of `commercial` per unit, typed as in the pop-up (S1's
    // plan has none: a discount nobody typed would follow it), and its lot.
    erp::TPurchaseDocDetail* CostLine(erp::DPurchaseDoc* document, double qty, double unitValue,
                                      const char* commercial, const char* lot = "L1") {
        erp::TPurchaseDocDetail* line = Line(document, "A1", qty, unitValue);
        line->Lot = lot;
        Plan(line)->CommercialDiscount = commercial;
        AddOnFieldsOf<tradetables::TPlanDiscountsTypedAddOn>(line)->CommDiscountTyped = true;
        NetGoodsFrom(document, line);
        return line;
    }
    std::vector<double> FiscalCosts() {
        const auto rows = Query(
            "SELECT LastCostNet, NextLastCostNet, AverageCostNet FROM ERP_ItemsFiscalData "
            "WHERE Item = 'A1' ORDER BY FiscalYear DESC, FiscalPeriod DESC");
        return {std::get<double>(rows[0][0]), std::get<double>(rows[0][1]),
                std::get<double>(rows[0][2])};
    }
    std::vector<std::vector<DbValue>> Lots() {
        return Query("SELECT Lot, CostNet, CostNetNet FROM ERP_Lots ORDER BY Lot");
    }
    double SupplierCost(const char* supplier) {
        return std::get<double>(Query(std::string("SELECT LastCostNet FROM ERP_ItemSuppliers "
                                                  "WHERE Item = 'A1' AND Supplier = '") +
                                      supplier + "'")[0][0]);
    }
};

TEST_F(NetCostsTest, TheNetNetCostIsNeverBelowZeroOnceTheChargesAreIn) {
    const struct {
        double netGoods, commercial, charge, cost;
    } cases[] = {
        {10, 2, 0, 8},
        {10, 12, 0, 0},                 // the discount above the net value
        {10, 12, 1, 2},                 // the four charges make up for it
        {10, 12, 0.25, 0},              // not for all of it
        {10, 10.000001, 0, 0},          // a hair below zero is none: a cost is never below it
    };
    for (const auto& c : cases) {
        erp::TPurchaseDocDetail line;
        auto* values = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(&line);
        values->NetGoods = c.netGoods;
        values->Conai = c.charge;
        values->InlandDuty = c.charge;
        values->MarkState = c.charge;
        values->Transport = c.charge;
        EXPECT_NEAR(CDPianoPurchaseDoc::CalculateNet(values, DataMon(c.commercial)), c.cost, 1e-9)
            << c.netGoods << " - " << c.commercial << " + 4 x " << c.charge;
    }
}

TEST_F(NetCostsTest, ANewBillMovesTheCostBeforeItBackOnceAndAnEditedOneDoesNot) {
    // The cost before the bill, February's.
    FiscalData("A1", 0, 0, 7);
    Sql("UPDATE ERP_ItemsFiscalData SET FiscalPeriod = 2 WHERE Item = 'A1'");
    erp::DPurchaseDoc* document = Open();
    CostLine(document, 2, 10, "e1");
    CostLine(document, 1, 20, "e1", "L2");
    ASSERT_TRUE(document->SaveRecord());
    // Two lines of one item: the cost before the bill stays one step back.
    EXPECT_EQ(FiscalCosts(), (std::vector<double>{19, 7, (2 * 9 + 19) / 3.0}));
    EXPECT_DOUBLE_EQ(SupplierCost("S1"), 19);
    EXPECT_EQ(Lots(), (std::vector<std::vector<DbValue>>{{"L1", 10.0, 9.0}, {"L2", 20.0, 19.0}}));

    ASSERT_TRUE(document->EditRecord());
    Plan(document->GetLinesDBT()->GetLine(1))->CommercialDiscount = "e4";
    NetGoodsFrom(document, document->GetLinesDBT()->GetLine(1));
    ASSERT_TRUE(document->SaveRecord());
    EXPECT_EQ(FiscalCosts(), (std::vector<double>{16, 7, (2 * 9 + 16) / 3.0}));
}

TEST_F(NetCostsTest, TheAverageCountsTheYearsBillsOfEverySupplierOverTheOpeningStock) {
    FiscalData("A1", 4, 40, 0);
    ItemSupplier("A1", "S2");
    erp::DPurchaseDoc* first = Open();
    CostLine(first, 2, 13, "");
    ASSERT_TRUE(first->SaveRecord());
    AfxGetTbCmdManager()->CloseAllDocuments();
    erp::DPurchaseDoc* second = Open();
    second->GetHeader()->Supplier = "S2";
    CostLine(second, 0, 16, "e1");  // no quantity: charged nothing, counted nothing
    ASSERT_TRUE(second->SaveRecord());
    EXPECT_DOUBLE_EQ(FiscalCosts()[2], (40 + 26) / 6.0);
    EXPECT_DOUBLE_EQ(SupplierCost("S1"), 13);
    EXPECT_DOUBLE_EQ(SupplierCost("S2"), 15);
}

// A document of a month the item has no fiscal-data row of makes that row, as the inventory
// closing would, from the item's latest earlier month of the year; the supplier's cost is the
// line's own.
TEST_F(NetCostsTest, WithoutFiscalDataTheMonthsRowIsMadeAndTheSupplierTakesTheLinesCost) {
    Sql("UPDATE ERP_ItemSuppliers SET LastCostNet = 7 WHERE Item = 'A1' AND Supplier = 'S1'");
    erp::DPurchaseDoc* document = Open();
    CostLine(document, 2, 10, "e1");
    ASSERT_TRUE(document->SaveRecord());
    EXPECT_DOUBLE_EQ(SupplierCost("S1"), 9);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM ERP_ItemsFiscalData"),
              (std::vector<std::vector<DbValue>>{{1LL}}));
    EXPECT_DOUBLE_EQ(FiscalCosts()[0], 9);
    EXPECT_DOUBLE_EQ(FiscalCosts()[1], 0);
    EXPECT_THAT(CMessageBoxService::Get().GetUnanswered(),
                ::testing::Not(::testing::Contains(::testing::HasSubstr("non aggiornati"))));

    // April after March: the last cost of March moves back in April's new row.
    document = Open(kBillOfLading, "2026-04-10");
    CostLine(document, 1, 12, "");
    ASSERT_TRUE(document->SaveRecord());
    EXPECT_EQ(Query("SELECT FiscalPeriod, LastCostNet, NextLastCostNet FROM ERP_ItemsFiscalData "
                    "ORDER BY FiscalPeriod"),
              (std::vector<std::vector<DbValue>>{{3LL, 9.0, 0.0}, {4LL, 12.0, 9.0}}));
    EXPECT_DOUBLE_EQ(SupplierCost("S1"), 12);
}

TEST_F(NetCostsTest, AnInvoiceCostsTheItemButLeavesTheLotsAlone) {
    FiscalData("A1", 0, 0, 0);
    erp::DPurchaseDoc* document = Open(kInvoice);
    CostLine(document, 1, 10, "");
    ASSERT_TRUE(document->SaveRecord());
    EXPECT_DOUBLE_EQ(FiscalCosts()[0], 10);
    // Only bills of lading count in the average.
    EXPECT_DOUBLE_EQ(FiscalCosts()[2], 0);
    EXPECT_EQ(Lots(), (std::vector<std::vector<DbValue>>{{"L1", 0.0, 0.0}, {"L2", 0.0, 0.0}}));
}

TEST_F(NetCostsTest, ARefusedBillLeavesLotsAndFiscalDataAsTheyWere) {
    FiscalData("A1", 0, 0, 7);
    Sql("CREATE TRIGGER refuse BEFORE INSERT ON QV_PurchaseAdminDiscounts "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    erp::DPurchaseDoc* document = Open();
    CostLine(document, 1, 10, "");
    EXPECT_FALSE(document->SaveRecord());
    EXPECT_EQ(Lots(), (std::vector<std::vector<DbValue>>{{"L1", 0.0, 0.0}, {"L2", 0.0, 0.0}}));
    EXPECT_EQ(FiscalCosts(), (std::vector<double>{7, 0, 0}));
}

TEST_F(NetCostsTest, AFailedWriteOfTheItemCostsIsToldAndUndoesThemAll) {
    FiscalData("A1", 0, 0, 7);
    Sql("CREATE TRIGGER refuse BEFORE UPDATE ON ERP_ItemSuppliers "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    erp::DPurchaseDoc* document = Open();
    CostLine(document, 1, 10, "");
    // The bill itself is stored; what failed after it is told, not passed over.
    EXPECT_TRUE(document->SaveRecord());
    EXPECT_EQ(FiscalCosts(), (std::vector<double>{7, 0, 0}));
    EXPECT_THAT(CMessageBoxService::Get().GetUnanswered(),
                ::testing::Contains(::testing::HasSubstr("non aggiornati")));
    CMessageBoxService::Get().ClearUnanswered();
}

}  // namespace
}  // namespace purchaseplantest
