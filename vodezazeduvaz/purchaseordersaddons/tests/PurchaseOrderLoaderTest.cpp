// Purchase order lines loaded into a purchase document: once the loading form is back in
// browse mode, the document's grid carries the order's typed empties rows.
#include "erp/purchases/FDPurchaseOrderLoading.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "erp/purchases/TPurchaseOrder.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"
#include "vodezazeduvaz/dbl/TPurchaseOrdDetailsAddOn.h"
#include "vodezazeduvaz/purchaseordersaddons/CDPurchaseOrdLoaders.h"
#include "vodezazeduvaz/purchasesaddons/tests/PurchaseGridFixture.h"

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own while they share the
// grid helpers such as GridOf, GridRows and Fill.
class PurchaseOrderLoaderTest : public PurchaseGridFixture {};

TEST_F(PurchaseOrderLoaderTest, TheDocumentFilledFromAnOrderCarriesItsTypedRows) {
    // The stored row and the loaded document below both use this type together with id 7, and that
    // pair ties the row to the order.
    constexpr DWORD kOrderType = 6684687;
    Row crate;
    crate.Line = 1;
    crate.Document_Id = 7;
    crate.DocType = DataEnum(kOrderType);
    crate.Supplier = "S1";
    crate.Empty = "CRATE";
    // The row is marked automatic yet has a typed returned quantity of 3, so the test shows that
    // the typed figure is enough for it to be carried over.
    crate.IsAutomatic = true;
    crate.ManualReturnedQty = 3;
    InsertRecord(crate);

    erp::DPurchaseDoc* invoice = OpenBackGround(kInvoices);
    ASSERT_NE(invoice, nullptr);
    Fill(invoice, {{"BEER", "PZ", 24, "CT", 2}});
    invoice->SetLoadedDocument({DataLng(7), DataEnum(kOrderType), DataStr("O7"), DataDate()});
    erp::FDPurchaseOrderLoading form;
    auto* loader = new cratespurchaseordershooks::CDPurchaseOrdLoaders;
    form.GetClientDocs()->Add(loader);
    loader->OnGoInBrowseMode();  // no target yet: nothing sent
    EXPECT_EQ(GridRows(GridOf(invoice)).size(), 0u);

    // Attaching gives the form its target, so the same browse mode call that sent nothing above
    // now fills the grid with the one stored row.
    form.AttachTo(invoice);
    loader->OnGoInBrowseMode();
    const std::vector<Row*> rows = GridRows(GridOf(invoice));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Empty, DataStr("CRATE"));
    EXPECT_DOUBLE_EQ(rows[0]->ManualReturnedQty, 3);
}

// The form itself: the order's line comes with its order and position and the excise typed on
// it (not the item's), and once the form is back in browse mode the document's grid carries the
// order's typed rows.
TEST_F(PurchaseOrderLoaderTest, AnOrdersLinesComeWithTheirPositionExciseAndTypedRows) {
    emptiestest::Excise("BEER");
    erp::TPurchaseOrder order;
    order.PurchaseOrdId = 7;
    order.OrderNo = "O7";
    order.Supplier = "S1";
    InsertRecord(order);
    erp::TPurchaseOrdDetails line;
    line.PurchaseOrdId = 7;
    // Position 3 on an order with a single line keeps the stored position distinct from the row
    // index 0 and from a fresh count starting at 1.
    line.Line = 3;
    line.Item = "BEER";
    line.UoM = "PZ";
    line.Qty = 24;
    line.UnitValue = 1;
    // The duty sits in the add-on fields of the line, so it has to be set before InsertRecord for
    // the stored order line to hold it.
    AddOnFieldsOf<cratestables::TPurchaseOrdDetailsAddOn>(&line)->InlandDuty = 0.70;
    InsertRecord(line);
    Row crate;
    crate.Line = 1;
    crate.Document_Id = 7;
    crate.DocType = DataEnum(6684687);
    crate.Supplier = "S1";
    crate.Empty = "KEG";
    crate.ManualDeliveredQty = 2;
    crate.TotalDeliveredQty = 2;
    InsertRecord(crate);

    erp::DPurchaseDoc* bill = OpenBackGround(kBillsOfLading);
    ASSERT_NE(bill, nullptr);
    // The document starts without lines, so the single line counted after the load can come from
    // nothing but the order.
    Fill(bill, {});
    erp::FDPurchaseOrderLoading form;
    form.GetClientDocs()->Add(new cratespurchaseordershooks::CDPurchaseOrdLoaders);
    EXPECT_FALSE(form.LoadPurchaseOrder(7)) << "no document to load into";
    form.AttachTo(bill);
    EXPECT_FALSE(form.LoadPurchaseOrder(8)) << "no such order";
    ASSERT_TRUE(form.LoadPurchaseOrder(7)) << form.GetMessages()->ToString();
    // The test raises the browse mode event by hand on the hook added above, which it expects at
    // index 0 of the form's client documents.
    form.GetClientDocs()->GetAt(0)->OnGoInBrowseMode();

    ASSERT_EQ(bill->GetLinesDBT()->GetSize(), 1);
    const erp::TPurchaseDocDetail* loaded = bill->GetLinesDBT()->GetLine(0);
    EXPECT_EQ(loaded->Item, DataStr("BEER"));
    EXPECT_EQ(loaded->SourceOrderId, DataLng(7));
    EXPECT_EQ(loaded->SourcePosition, DataInt(3));
    EXPECT_DOUBLE_EQ(
        AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(bill->GetLinesDBT()->GetLine(0))
            ->InlandDuty,
        0.70);
    const std::vector<Row*> rows = GridRows(GridOf(bill));
    // Other rows may stand before the typed one, so the test asks for a grid that isn't empty and
    // checks the last row, not an exact count.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back()->Empty, DataStr("KEG"));
    EXPECT_FALSE(rows.back()->IsAutomatic);
    EXPECT_DOUBLE_EQ(rows.back()->ManualDeliveredQty, 2);
}

}  // namespace
