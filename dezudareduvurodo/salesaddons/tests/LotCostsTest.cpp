// A sales line shows the net costs of its inventory lot when the user gives it an item or a
// lot; a lot without a record leaves what was shown.
#include <gtest/gtest.h>

#include "SaleLinesGrid.h"

#include "dezudareduvurodo/dbl/TPianoSaleDocDetailAddOn.h"
#include "dezudareduvurodo/salesaddons/CDLotSaleDoc.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/TSaleDocDetail.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/ColumnInfo.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CTbCommandManager.h"
#include "testing/ModulesCompany.h"

namespace {

// Each test gets a fresh fixture, and with it its own company and lots.
class LotCostsTest : public ::testing::Test {
protected:
    // Two lots of the same item with different costs, so a lookup by item alone could not pass for
    // one by item and lot.
    void SetUp() override {
        company.GetConnection().ExecuteScript(
            "INSERT INTO ERP_Lots (Item, Lot, CostNet, CostNetNet) VALUES "
            "('A1', 'L1', 1.5, 1.25), ('A1', 'L2', 2.5, 2.25)");
    }
    // Runs before the company member is destroyed, so documents close while their connection still
    // exists. It also covers a test cut short by a failed ASSERT.
    void TearDown() override { AfxGetTbCmdManager()->CloseAllDocuments(); }

    ModulesCompany company{"TradeSalesHooks"};
};

// Delivery notes and invoices stand for the family: neither is a return to supplier, yet both must
// carry the CDLotSaleDoc client document.
TEST_F(LotCostsTest, EverySalesDocumentShowsItsLinesLotCosts) {
    for (const char* ns : {"ERP.Sales.Documents.DeliveryNotes", "ERP.Sales.Documents.Invoice"}) {
        SCOPED_TRACE(ns);
        auto* document = dynamic_cast<erp::DSaleDoc*>(AfxGetTbCmdManager()->RunDocument(ns));
        ASSERT_NE(document, nullptr);
        ASSERT_NE(document->GetClientDoc(RUNTIME_CLASS(tradesaleshooks::CDLotSaleDoc)), nullptr);
        ASSERT_TRUE(document->NewRecord());
        CBodyEdit* grid = tradesalestest::SaleLinesGrid(*document);
        ASSERT_NE(grid, nullptr);
        // Checks the position as well as the name: LotCostNet must be the last column but one.
        EXPECT_EQ(grid->GetColumns()[grid->GetColumns().size() - 2]->GetName(), "LotCostNet");
        EXPECT_EQ(grid->GetColumn(42086u)->GetTitle(), "Costo Netto-Netto");
        auto* line = dynamic_cast<erp::TSaleDocDetail*>(document->GetLinesDBT()->AddRecord());
        auto* shown = AddOnFieldsOf<tradetables::TPianoSaleDocDetailAddOn>(line);
        line->Item = "A1";
        line->Lot = "L2";
        // Item and lot are both filled in before the message, because the lookup needs the pair:
        // A1 with L2 gives 2.5 and 2.25.
        document->OnCmdMsg(erp::ids::SaleLineLot, EN_VALUE_CHANGED);
        EXPECT_DOUBLE_EQ(shown->l_LotCostNet, 2.5);
        EXPECT_DOUBLE_EQ(shown->l_LotCostNetNet, 2.25);
        // No record of that lot: what was shown stays.
        line->Lot = "L9";
        document->OnCmdMsg(16311, EN_VALUE_CHANGED);
        EXPECT_DOUBLE_EQ(shown->l_LotCostNet, 2.5);
        line->Lot = "L1";
        // The lot went back to L1 without a message of its own, so the item's message alone has to
        // fetch the new costs. The net-net value moves from 2.25 to 1.25.
        document->OnCmdMsg(erp::ids::SaleLineItem, EN_VALUE_CHANGED);
        EXPECT_DOUBLE_EQ(shown->l_LotCostNetNet, 1.25);
        // Closes this document before the loop runs the next kind.
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

}  // namespace
