// The plan's controls on the purchase documents: six columns on the line grid of each kind of
// document, and the administrative tab whose boxes stay opposite.
#include <gmock/gmock.h>

#include "PurchasePlanFixture.h"
#include "dezudareduvurodo/purchasesaddons/CAdminDiscountTabDlg.h"
#include "erp/purchases/CPurchaseDocTabManager.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/ColumnInfo.h"

namespace purchaseplantest {
namespace {

class DiscountControlsTest : public PurchasePlanFixture {
protected:
    static CBodyEdit* Grid(erp::DPurchaseDoc* document) { return LinesGrid(document); }
};

// Opens the three kinds of document in turn and checks the plan's columns on each one's grid. The
// grid class, the class of the amount control and the presence of a formatter are what differ
// between them, so they come from the table.
TEST_F(DiscountControlsTest, EachKindOfDocumentShowsTheSixColumnsOnItsOwnGrid) {
    const struct {
        const char* ns;
        const char* grid;
        const char* amountControl;
        bool formatted;
    } cases[] = {
        {kBillOfLading, "CBoLDetailBodyEdit", "CNAMoneyStatic", false},
        {kInvoice, "CPurchaseDocDetailBodyEdit", "CMoneyStatic", true},
        {"ERP.Purchases.Documents.CreditNote", "CPurchaseDocDetailBodyEdit", "CMoneyStatic", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ns);
        CBodyEdit* grid = Grid(Open(c.ns));
        ASSERT_NE(grid, nullptr);
        EXPECT_STREQ(grid->GetRuntimeClass()->m_lpszClassName, c.grid);
        std::vector<std::string> names;
        for (const auto& column : grid->GetColumns()) names.push_back(column->GetName());
        // Guards the iterator arithmetic below, which would step before the start of a shorter
        // list.
        ASSERT_GE(names.size(), 6u);
        // Only the last six names are compared: the host's own columns may vary, but the plan's
        // must come at the end and in this order.
        EXPECT_THAT(std::vector<std::string>(names.end() - 6, names.end()),
                    ::testing::ElementsAre("InvoiceDiscount", "AdminDiscount", "CommercialDiscount",
                                           "InvoiceDiscountAmount", "AdminDiscountAmount",
                                           "CommDiscountAmount"));
        // The columns are looked up by literal number: 42059 is the invoice discount string, 42060
        // the administrative one and 42066 the administrative amount. Changing those ids in the
        // header makes these checks fail.
        const ColumnInfo* string = grid->GetColumn(42059u);
        EXPECT_EQ(string->GetTitle(), "Sconto in Fattura");
        EXPECT_EQ(string->GetToolTip(), "Doppio Click per modificare Scontistica in Fattura");
        EXPECT_EQ(grid->GetColumn(42060u)->GetToolTip(),
                  "Doppio Click per modificare Scontistica Amministrativa");
        EXPECT_STREQ(string->GetParsedCtrl()->GetRuntimeClass()->m_lpszClassName, "CStrStatic");
        const ColumnInfo* amount = grid->GetColumn(42066u);
        EXPECT_EQ(amount->GetStatus(), 1);
        EXPECT_STREQ(amount->GetParsedCtrl()->GetRuntimeClass()->m_lpszClassName, c.amountControl);
        // A formatter index of 0 or more counts as having one, which is expected on the invoice
        // and credit note but not on the bill of lading.
        EXPECT_EQ(amount->GetParsedCtrl()->GetFormatter() >= 0, c.formatted);
        // Each round closes its document, so the next kind is opened with none left over from the
        // one before.
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

TEST_F(DiscountControlsTest, TheTabsBoxesStayOppositeAndMoveTheTotal) {
    Plan("QV_ItemSuppAdminDiscounts", "A1", 1, 0, 2);
    erp::DPurchaseDoc* document = Open();
    Line(document, "A1", 3, 100);
    // 28246 is the administrative discount dialog; the tab is activated before its dialog is
    // requested from the tab manager below.
    ASSERT_TRUE(document->TabDialogActivate(erp::purchases_ids::IDC_PD_TAB_MANAGER, 28246));
    auto* tabs = dynamic_cast<CTabManager*>(
        document->GetFirstView()->FindControl(erp::purchases_ids::IDC_PD_TAB_MANAGER));
    auto* tab = dynamic_cast<CAdminDiscountTabDlg*>(tabs->GetDialog(28246));
    ASSERT_NE(tab, nullptr);
    auto* invoice = dynamic_cast<CParsedCtrl*>(tab->FindControl(42063u));
    auto* creditNote = dynamic_cast<CParsedCtrl*>(tab->FindControl(42064u));
    ASSERT_TRUE(invoice && creditNote);
    // Ticking the invoice box must leave the credit note flag off and put the total of 6 in the
    // second invoice discount.
    ASSERT_TRUE(invoice->SetUserValue("1"));
    EXPECT_FALSE(Admin(document)->IsCreditNote);
    EXPECT_DOUBLE_EQ(Admin(document)->SecondInvoiceDiscount, 6);
    // Ticking the other box afterwards clears the invoice flag and moves the same 6: the second
    // invoice discount falls to 0 and the credit note discount takes it over, so the total is
    // never counted on both sides.
    ASSERT_TRUE(creditNote->SetUserValue("1"));
    EXPECT_FALSE(Admin(document)->IsInvoice);
    EXPECT_DOUBLE_EQ(Admin(document)->SecondInvoiceDiscount, 0);
    EXPECT_DOUBLE_EQ(Admin(document)->CreditNoteDiscount, 6);
}

}  // namespace
}  // namespace purchaseplantest
