// Weights of sale-order lines, calculated before the save, and the order's totals.
#include <gtest/gtest.h>

#include "erp/core/TCustSupp.h"
#include "erp/sales/DBTSaleOrdDetails.h"
#include "erp/sales/DSalesOrder.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "erp/sales/TSalesOrder.h"
#include "qvserver/dbl/TSaleOrdDetailsAddOn.h"
#include "roviradavorov/salesaddons/tests/WeightCases.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CTbCommandManager.h"
#include "testing/ModulesCompany.h"

namespace {

using weightcases::Cases;
using weightcases::WeightCase;

class CDSaleOrdCalculateWeightTest : public ::testing::Test {
protected:
    void SetUp() override {
        AfxSetApplicationDate(DataDate(10, 3, 2026));
        weightcases::MasterData();
        erp::TCustSupp customer;
        customer.CustSupp = "C1";
        customer.CompanyName = "Bar";
        weightcases::Insert(customer);
        ApplicationContext::Get().ClearAssertionReports();
    }
    void TearDown() override {
        AfxGetTbCmdManager()->CloseAllDocuments();
        AfxSetApplicationDate(DataDate::Today());
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }
    static void AddLine(erp::DSalesOrder* order, const WeightCase& c) {
        auto* line = dynamic_cast<erp::TSaleOrdDetails*>(order->GetLinesDBT()->AddRecord());
        line->Item = "BEER";
        line->Qty = 12;
        order->DoItemChanged(line);
        line->PacksUoM = c.packsUoM;
        line->Packs = c.packs;
        line->NetWeight = 1;
        line->GrossWeight = 2;
        line->GrossVolume = 3;
        auto* extra = dynamic_cast<hubtables::TSaleOrdDetailsAddOn*>(
            line->GetAddOnFields(RUNTIME_CLASS(hubtables::TSaleOrdDetailsAddOn)));
        ASSERT_NE(extra, nullptr);
        extra->Pallet = c.pallet;
        extra->PalletNo = c.pallets;
    }
    void SetPalletWeights(bool on) {
        company.GetConnection().Execute(
            "UPDATE QV_SaleDefault SET PalletManagement = ?, IsPalletWeight = ?",
            {static_cast<long long>(on), static_cast<long long>(on)});
    }
    erp::DSalesOrder* NewOrder() {
        auto* order = dynamic_cast<erp::DSalesOrder*>(
            AfxGetTbCmdManager()->RunDocument("ERP.Sales.Documents.SaleOrder", "BackGround"));
        EXPECT_NE(order, nullptr);
        if (!order) return nullptr;
        EXPECT_TRUE(order->NewRecord());
        order->GetHeader()->CustSupp = "C1";
        return order;
    }

    ModulesCompany company{"HaulSaleOrdersHooks"};
};

TEST_F(CDSaleOrdCalculateWeightTest, SaleOrderLinesAreWeighedWhenSaved) {
    for (const WeightCase& c : Cases()) {
        SetPalletWeights(c.palletWeights);
        erp::DSalesOrder* order = NewOrder();
        ASSERT_NE(order, nullptr);
        AddLine(order, c);
        ASSERT_TRUE(order->SaveRecord()) << order->GetMessages()->ToString();
        const auto weights = company.GetConnection().Query(
            "SELECT NetWeight, GrossWeight, GrossVolume FROM ERP_SaleOrdDetails WHERE SaleOrdId "
            "= " +
            std::to_string(order->GetHeader()->SaleOrdId))[0];
        EXPECT_NEAR(std::get<double>(weights[0]), c.net, 1e-9) << c.name;
        EXPECT_NEAR(std::get<double>(weights[1]), c.gross, 1e-9) << c.name;
        EXPECT_NEAR(std::get<double>(weights[2]), c.volume, 1e-9) << c.name;
        AfxGetTbCmdManager()->CloseDocument(order);
    }
}

TEST_F(CDSaleOrdCalculateWeightTest, TheOrderTotalsFollowTheLinesWeights) {
    SetPalletWeights(false);
    erp::DSalesOrder* order = NewOrder();
    ASSERT_NE(order, nullptr);
    AddLine(order, Cases()[0]);  // 90, 100, 0.15
    AddLine(order, Cases()[3]);  // 50, 60, 3
    ASSERT_TRUE(order->SaveRecord()) << order->GetMessages()->ToString();
    const auto totals = company.GetConnection().Query(
        "SELECT TotalNetWeight, TotalGrossWeight, TotalGrossVolume FROM ERP_SalesOrder")[0];
    EXPECT_NEAR(std::get<double>(totals[0]), 140, 1e-9);
    EXPECT_NEAR(std::get<double>(totals[1]), 160, 1e-9);
    EXPECT_NEAR(std::get<double>(totals[2]), 3.15, 1e-9);
}

}  // namespace
