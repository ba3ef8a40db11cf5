// Purchase order lines loaded into a purchase document: once the loading form is back in
// browse mode, the document's grid carries the order's typed empties rows.
#include "erp/purchases/FDPurchaseOrderLoading.h"
#include "vodezazeduvaz/purchaseordersaddons/CDPurchaseOrdLoaders.h"
#include "vodezazeduvaz/purchasesaddons/tests/PurchaseGridFixture.h"

namespace {

class PurchaseOrderLoaderTest : public PurchaseGridFixture {};

TEST_F(PurchaseOrderLoaderTest, TheDocumentFilledFromAnOrderCarriesItsTypedRows) {
    constexpr DWORD kOrderType = 6684687;
    Row crate;
    crate.Line = 1;
    crate.Document_Id = 7;
    crate.DocType = DataEnum(kOrderType);
    crate.Supplier = "S1";
    crate.Empty = "CRATE";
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

    form.AttachTo(invoice);
    loader->OnGoInBrowseMode();
    const std::vector<Row*> rows = GridRows(GridOf(invoice));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Empty, DataStr("CRATE"));
    EXPECT_DOUBLE_EQ(rows[0]->ManualReturnedQty, 3);
}

}  // namespace
