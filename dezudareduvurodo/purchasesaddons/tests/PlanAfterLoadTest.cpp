// The plan after the host's form loaded a bill of lading into an invoice: the loaded line keeps
// the strings of the bill's line and the line typed before takes the plan again, each with the
// values its strings give.
#include "PurchasePlanFixture.h"
#include "erp/purchases/FDBOLLoading.h"
#include "tbges/CLoadedAddOns.h"

namespace purchaseplantest {
namespace {

class PlanAfterLoadTest : public PurchasePlanFixture {};

TEST_F(PlanAfterLoadTest, ALoadedLineKeepsItsBillsStringsATypedOneTakesTheNewPlan) {
    Cascades(true, true, true);
    Plan("QV_ItemSuppAdminDiscounts", "A1", 1, 0, 1);
    Sql("INSERT INTO QV_SuppCommPlan (Supplier, IsInvoice, IsCreditNote) VALUES ('S1', 1, 0)");
    erp::DPurchaseDoc* bill = Open(kBillOfLading);
    Line(bill, "A1", 2, 100);
    ASSERT_TRUE(bill->SaveRecord()) << bill->GetMessages()->ToString();
    const long billId = bill->GetHeader()->PurchaseDocId;
    AfxGetTbCmdManager()->CloseAllDocuments();

    Sql("UPDATE QV_ItemSuppAdminDiscounts SET DiscountValue = 3");
    erp::DPurchaseDoc* invoice = Open(kInvoice);
    erp::TPurchaseDocDetail* typed = Line(invoice, "A1", 1, 100);
    Plan(typed)->AdminDiscount = "e9";
    erp::FDBOLLoading form;
    CLoadedAddOns::Get().AttachClientDocs(&form);
    form.AttachTo(invoice);
    ASSERT_TRUE(form.LoadPurchaseDoc(billId)) << form.GetMessages()->ToString();
    form.Escape();

    ASSERT_EQ(invoice->GetLinesDBT()->GetSize(), 2);
    erp::TPurchaseDocDetail* loaded = invoice->GetLinesDBT()->GetLine(1);
    EXPECT_EQ(Plan(loaded)->AdminDiscount.GetString(), "e1.000");
    EXPECT_DOUBLE_EQ(Values(loaded)->PurchasePrice, 99);
    EXPECT_DOUBLE_EQ(loaded->LineAmount, 198);
    EXPECT_EQ(Plan(typed)->AdminDiscount.GetString(), "e3.000");
    EXPECT_DOUBLE_EQ(Values(typed)->PurchasePrice, 97);
    EXPECT_DOUBLE_EQ(typed->LineAmount, 97);
    EXPECT_DOUBLE_EQ(Admin(invoice)->SecondInvoiceDiscount, 2 * 1 + 1 * 3);
}

}  // namespace
}  // namespace purchaseplantest
