// Sale orders loaded into a purchase order by the purchase side's form: the order gets their
// goods without their prices, and recalculates its empties once per load, carrying nothing of
// theirs; the notice comes once, when the grid has rows and the notice is not disabled.
#include <memory>
#include <string>
#include <vector>

#include "erp/purchases/DBTPurchaseOrdDetails.h"
#include "erp/purchases/DPurchaseOrder.h"
#include "erp/purchases/FDSaleToPurchaseOrderLoading.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "erp/purchases/TPurchaseOrder.h"
#include "erp/sales/DBTLoadableDocuments.h"
#include "erp/sales/DBTSaleOrdDetails.h"
#include "erp/sales/DSalesOrder.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "erp/sales/TSalesOrder.h"
#include "tbgenlib/CMessageBoxService.h"
#include "vodezazeduvaz/purchaseordersaddons/CDPurchaseOrd.h"
#include "vodezazeduvaz/purchaseordersaddons/CDPurchaseOrdLoaders.h"
#include "vodezazeduvaz/purchasesaddons/tests/PurchaseGridFixture.h"

namespace {

using cratespurchaseordershooks::CDPurchaseOrd;

// Runs the grid fixture on the purchase order's client document. Each test saves sale orders,
// opens the loading form with or without a purchase order as its caller, and starts the batch.
// Message boxes raised meanwhile are answered and collected in boxes.
class SaleToPurchaseOrderLoadingTest : public EmptiesGridFixture<CDPurchaseOrd> {
protected:
    SaleToPurchaseOrderLoadingTest() : EmptiesGridFixture("CratesPurchaseOrdersHooks") {}

    static constexpr const char* kForm = "ERP.Purchases.LoadingForms.SaleToPurchaseOrderLoading";
    static constexpr const char* kNotice = "Aggiornata la situazione vuoti.";

    // The base fixture goes first because the master data and the customer are written into the
    // environment it prepares.
    void SetUp() override {
        EmptiesGridFixture::SetUp();
        purchasegrid::MasterData();
        emptiestest::Customer("C1");
        // The responder answers IDOK to each box, so no test waits for a user, and keeps the text
        // for later checks. SetResponder hands back the earlier responder, which TearDown needs.
        previous = CMessageBoxService::Get().SetResponder(
            [this](const MessageBoxRequest& request) -> std::optional<int> {
                boxes.push_back(request.text);
                return IDOK;
            });
    }
    // The lambda captures this fixture, so the earlier responder must be back in place before the
    // fixture is destroyed.
    void TearDown() override {
        CMessageBoxService::Get().SetResponder(previous);
        EmptiesGridFixture::TearDown();
    }

    // A sale order of C1 saved through its document, with `packs` cases CT of BEER a line.
    long SaleOrder(const std::vector<double>& packs) {
        auto* order = dynamic_cast<erp::DSalesOrder*>(
            manager().RunDocument("ERP.Sales.Documents.SaleOrder", "BackGround"));
        // A document that can't be opened or put in new mode gives id 0 here, without a test
        // failure of its own.
        if (!order || !order->NewRecord()) return 0;
        order->GetHeader()->CustSupp = "C1";
        for (const double n : packs) {
            auto* line = dynamic_cast<erp::TSaleOrdDetails*>(order->GetLinesDBT()->AddRecord());
            line->Item = "BEER";
            line->UoM = "PZ";
            // A case holds 12 pieces, so 3 packs give a quantity of 36. With 0 packs the quantity
            // is 0 and the packs unit stays blank, which makes a line without a container.
            line->Qty = 12 * n;
            line->PacksUoM = n > 0 ? "CT" : "";
            line->Packs = n;
            // The sale price is not zero, so an empty UnitValue on the purchase line later proves
            // that the price was left behind.
            line->UnitValue = 1.5;
        }
        EXPECT_TRUE(order->SaveRecord()) << order->GetMessages()->ToString();
        // The id is copied out before the document is closed, since the header is reached through
        // it.
        const long id = order->GetHeader()->SaleOrdId;
        manager().CloseDocument(order);
        return id;
    }
    // A new purchase order of S1, with its window or without.
    erp::DPurchaseOrder* NewOrder(bool window) {
        // The mode decides where a test looks for the notice: with a window it is expected in
        // boxes, in the background it is counted on the order itself.
        auto* order = dynamic_cast<erp::DPurchaseOrder*>(manager().RunDocument(
            "ERP.Purchases.Documents.PurchaseOrder", window ? "Default" : "BackGround"));
        if (!order || !order->NewRecord()) return nullptr;
        order->GetHeader()->Supplier = "S1";
        return order;
    }
    // The form opened from `caller` (on its own without one), C1's orders listed and ticked.
    erp::FDSaleToPurchaseOrderLoading* Form(CAbstractFormDoc* caller) {
        auto* form = dynamic_cast<erp::FDSaleToPurchaseOrderLoading*>(
            manager().RunDocument(kForm, "BackGround", caller));
        if (!form) return nullptr;
        // The customer has to be set before ListDocuments, which fills the rows that the loop then
        // ticks. Orders of C1 left from earlier loads in the same test are listed and ticked too.
        form->Customer = "C1";
        form->ListDocuments();
        for (int i = 0; i < form->GetDocumentsDBT()->GetSize(); ++i)
            form->GetDocumentsDBT()->GetDocument(i)->l_Selected = true;
        return form;
    }
    // The pointers lead to the order's own rows, so they must not be used once the order is
    // closed.
    static std::vector<erp::TPurchaseOrdDetails*> Lines(erp::DPurchaseOrder* order) {
        std::vector<erp::TPurchaseOrdDetails*> lines;
        for (int i = 0; i < order->GetLinesDBT()->GetSize(); ++i)
            lines.push_back(order->GetLinesDBT()->GetLine(i));
        return lines;
    }

    std::vector<std::string> boxes;
    CMessageBoxService::Responder previous;
};

// The first sale order has one line of 2 cases and the second has lines of 3 and 1, so the load
// should give three lines and one crate row of 6, with a single notice.
TEST_F(SaleToPurchaseOrderLoadingTest, TwoSaleOrdersBringTheirGoodsAndOneRecalculation) {
    const long first = SaleOrder({2});
    const long second = SaleOrder({3, 1});
    // What a grid of either sale order would keep stays where it is: a customer's order
    // carries nothing into a purchase order.
    for (const long id : {first, second}) {
        // Each KEG row pairs a sale order's id with the document type that purchase orders store,
        // so a loader that looked rows up by the source id alone would wrongly bring it in.
        cratestables::TGrigliaVuotiAcqDetail typed;
        typed.Line = 1;
        typed.Document_Id = id;
        typed.DocType = DataEnum(6684687);
        typed.Supplier = "S1";
        typed.Empty = "KEG";
        typed.ManualDeliveredQty = 4;
        InsertRecord(typed);
    }
    erp::DPurchaseOrder* order = NewOrder(true);
    ASSERT_NE(order, nullptr);
    erp::FDSaleToPurchaseOrderLoading* form = Form(order);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->GetAttachedDocument(), order);
    // Here the hook comes with the form opened through the document manager, whereas the other
    // loader tests add it by hand.
    ASSERT_NE(form->GetClientDoc(RUNTIME_CLASS(cratespurchaseordershooks::CDPurchaseOrdLoaders)),
              nullptr);
    // Opening the form and listing the sale orders must not raise the notice; it belongs to the
    // load.
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(form->GetDocumentsDBT()->GetSize(), 2);
    ASSERT_TRUE(form->BatchStart());
    EXPECT_EQ(form->GetMessages()->ToString(), "");

    EXPECT_EQ(form->GetLoadedLines(), 3);
    const std::vector<erp::TPurchaseOrdDetails*> lines = Lines(order);
    ASSERT_EQ(lines.size(), 3u);
    for (const auto* line : lines) {
        EXPECT_EQ(line->Item, DataStr("BEER"));
        EXPECT_TRUE(line->UnitValue.IsEmpty());
    }
    // Index 1 is the first line of the second sale order, so this also checks that the orders are
    // loaded in sequence: 3 cases of 12 make 36.
    EXPECT_DOUBLE_EQ(lines[1]->Packs, 3);
    EXPECT_DOUBLE_EQ(lines[1]->Qty, 36);
    const CDPurchaseOrd* grid = GridOf(order);
    // All three lines use the same container, so they add up in one row: 2 + 3 + 1 = 6. A KEG row
    // from the sale orders would raise the count.
    ASSERT_EQ(grid->GetRowCount(), 1);
    EXPECT_EQ(grid->GetGrigliaVuotiAcqDetail(0)->Empty, DataStr("CRATE"));
    EXPECT_DOUBLE_EQ(grid->GetGrigliaVuotiAcqDetail(0)->DeliveredQty, 6);
    // Comparing the whole list proves both that the notice came once for two orders and that no
    // other box appeared.
    EXPECT_EQ(boxes, std::vector<std::string>{kNotice});
}

TEST_F(SaleToPurchaseOrderLoadingTest, TheNoticeComesOnlyWithGridRowsAndWhileNotDisabled) {
    // Each case gives the packs on the sale order, the state of the setting, and the grid rows and
    // notices expected. The second case shows that disabling the notice still leaves the grid
    // recalculated.
    const struct {
        const char* name;
        double packs;
        bool disabled;
        int rows, notices;
    } cases[] = {
        {"cases of BEER", 2, false, 1, 1},
        {"the notice disabled", 2, true, 1, 0},
        {"no container on the sale order", 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The setting is written before the order and the form are opened, so both work with the
        // value of this case.
        company.GetConnection().Execute("UPDATE QV_PurchaseDefault SET DisableImportMsg = ?",
                                        {DbValue(c.disabled ? 1LL : 0LL)});
        // Sale orders of earlier cases remain and could be ticked again; without their lines they
        // add nothing to this case's count.
        company.GetConnection().Execute("DELETE FROM ERP_SaleOrdDetails");
        SaleOrder({c.packs});
        erp::DPurchaseOrder* order = NewOrder(false);
        ASSERT_NE(order, nullptr);
        erp::FDSaleToPurchaseOrderLoading* form = Form(order);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->BatchStart());
        EXPECT_EQ(GridOf(order)->GetRowCount(), c.rows);
        EXPECT_EQ(purchasegrid::Occurrences(order, kNotice), c.notices);
        // Closes the order and the form of this case, so the next one starts with new documents.
        manager().CloseAllDocuments();
    }
}

// Run on its own, the form opens the purchase order, new for the supplier given or the stored
// one named, and saves it after the load; without a supplier it stores nothing.
TEST_F(SaleToPurchaseOrderLoadingTest, OnItsOwnTheFormSavesTheOrderItFilled) {
    SaleOrder({2});
    company.GetConnection().Execute("UPDATE QV_PurchaseDefault SET DisableImportMsg = 1");
    erp::FDSaleToPurchaseOrderLoading* refused = Form(nullptr);
    ASSERT_NE(refused, nullptr);
    // The result is not checked here; the refusal is proved by the message and by the empty order
    // table.
    refused->BatchStart();
    EXPECT_THAT(refused->GetMessages()->ToString(),
                ::testing::HasSubstr("Indicare il fornitore dell'ordine"));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM ERP_PurchaseOrder"),
              (std::vector<std::vector<DbValue>>{{0LL}}));

    erp::FDSaleToPurchaseOrderLoading* form = Form(nullptr);
    ASSERT_NE(form, nullptr);
    form->Supplier = "S1";
    ASSERT_TRUE(form->BatchStart());
    // Looks for the Italian negation that a failure message would be likely to contain, so the
    // load and the save are both expected to pass without one.
    EXPECT_THAT(form->GetMessages()->ToString(), ::testing::Not(::testing::HasSubstr("non ")));
    EXPECT_EQ(Query("SELECT Supplier FROM ERP_PurchaseOrder"),
              (std::vector<std::vector<DbValue>>{{"S1"}}));
    // One line of 2 cases is stored with quantity 2 x 12 = 24.
    EXPECT_EQ(Query("SELECT Item, Qty, Packs FROM ERP_PurchaseOrdDetails"),
              (std::vector<std::vector<DbValue>>{{"BEER", 24.0, 2.0}}));
    // The grid row is saved along with the order, under the purchase order's document type and
    // with the 2 crates delivered.
    EXPECT_EQ(Query("SELECT DocType, Empty, DeliveredQty FROM QV_PurchaseEmptyMovDetail"),
              (std::vector<std::vector<DbValue>>{{6684687LL, "CRATE", 2.0}}));

    // Into the stored order: its lines grow and so does its grid.
    const DbValue id = Query("SELECT PurchaseOrdId FROM ERP_PurchaseOrder")[0][0];
    erp::FDSaleToPurchaseOrderLoading* again = Form(nullptr);
    ASSERT_NE(again, nullptr);
    // The target is named by id and no supplier is given, because the stored order already has
    // one. The query returns a 64-bit value, so it is unpacked and narrowed to the form's long.
    again->TargetId = static_cast<long>(std::get<long long>(id));
    ASSERT_TRUE(again->BatchStart());
    // The same sale order is loaded a second time, so its line is appended to the first instead of
    // replacing it.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM ERP_PurchaseOrdDetails"),
              (std::vector<std::vector<DbValue>>{{2LL}}));
    // The expected result is a single row: the second load raises the crate row from 2 to 4 and
    // doesn't add another.
    EXPECT_EQ(Query("SELECT DeliveredQty FROM QV_PurchaseEmptyMovDetail"),
              (std::vector<std::vector<DbValue>>{{4.0}}));
}

}  // namespace
