// One string of a line edited in the pop-up as a list of rows: opened by a double-click on its
// column, written back by "Aggiorna Sconto", the line's values following.
#include <gmock/gmock.h>

#include "PurchasePlanFixture.h"
#include "dezudareduvurodo/components/DBTDiscountRows.h"
#include "dezudareduvurodo/components/tests/DiscountPopupWindow.h"
#include "dezudareduvurodo/dbl/TItemSuppDiscounts.h"
#include "dezudareduvurodo/purchasesaddons/CPurchaseDiscountsView.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"

namespace purchaseplantest {
namespace {

// Tests the discount pop-up end to end on an open purchase document. The fixture stores a 10%
// invoice plan for A1 and a 3% commercial plan for the supplier; a test then adds lines and
// double-clicks a cell of the lines grid. Popup() tells whether the view is open, while Rows()
// reads the rows block held by the document's hook, which the pop-up's grid edits. The plans must
// be in place before a line is entered, since the line takes its strings from them.
class DiscountPopupTest : public PurchasePlanFixture {
protected:
    void SetUp() override {
        PurchasePlanFixture::SetUp();
        Cascades(true, true, true);
        Plan("QV_ItemSuppDiscounts", "A1", 1, 1, 10);
        Plan("QV_SuppCommDiscounts", "", 1, 1, 3);
    }
    static CBodyEdit* Grid(erp::DPurchaseDoc* document) { return LinesGrid(document); }
    static CAbstractFormView* Popup(erp::DPurchaseDoc* document) {
        for (CAbstractFormView* view : document->GetViews())
            if (view->IsKindOf(RUNTIME_CLASS(CPurchaseDiscountsView))) return view;
        return nullptr;
    }
    // Reads the hook's block and not the window, so it doesn't prove that a pop-up is open; check
    // Popup() for that.
    static std::vector<std::pair<DWORD, double>> Rows(erp::DPurchaseDoc* document) {
        std::vector<std::pair<DWORD, double>> rows;
        const tradeparts::DBTDiscountRows* block = Hook(document)->GetRowsBlock();
        for (int i = 0; i < block->GetSize(); ++i)
            rows.emplace_back(block->GetLine(i)->DiscountType.GetValue(),
                              block->GetLine(i)->DiscountValue.GetValue());
        return rows;
    }
};

// The row types behind the string markers: an amount is written with "e", a percentage with "%".
constexpr DWORD kAmount = 459800576, kPercentage = 459800577;

TEST_F(DiscountPopupTest, ThePopUpOpensInTheAuxiliaryDataWindowItsLibraryRegistered) {
    tradepopuptest::ExpectPopupTemplate(RUNTIME_CLASS(CPurchaseDiscountsView),
                                        RUNTIME_CLASS(erp::DPurchaseDoc),
                                        "Library.Calicore.DezudAreduvurodo.PurchasesAddOns");
    erp::DPurchaseDoc* document = Open();
    Line(document, "A1", 2, 100);
    tradepopuptest::ExpectPopupInAuxDataWindow(*document, *Grid(document), 42061u,
                                               RUNTIME_CLASS(CPurchaseDiscountsView));
}

TEST_F(DiscountPopupTest, AnAmountRowOfTwoAndAHalfGoesToTheLineAndComesBack) {
    erp::DPurchaseDoc* document = Open();
    erp::TPurchaseDocDetail* line = Line(document, "A1", 2, 100);
    line->Description = "Birra rossa";
    ASSERT_TRUE(Grid(document)->DoubleClickCell(0, 42059));
    CAbstractFormView* popup = Popup(document);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->FindControl(42062u)->GetWindowText(), "Scontistica in Fattura");
    EXPECT_EQ(Hook(document)->GetItemText().GetString(), "Birra rossa");
    EXPECT_EQ(Rows(document), (std::vector<std::pair<DWORD, double>>{{kPercentage, 10}}));

    tradeparts::DBTDiscountRows* rows = Hook(document)->GetRowsBlock();
    // The type is set straight on the record before the value is typed in the grid, so the string
    // composed after the edit must show both changes: "e2.500", not "%2.500".
    rows->GetLine(0)->DiscountType = DataEnum(kAmount);
    auto* grid = dynamic_cast<CBodyEdit*>(popup->FindControl(42054u));
    ASSERT_TRUE(grid->SetCellValue(0, "DiscountValue", "2.5"));
    EXPECT_EQ(Hook(document)->GetWorkingString().GetString(), "e2.500");
    document->OnCmdMsg(42053, BN_CLICKED);
    CCommandBus::Get().Pump();
    EXPECT_EQ(Plan(line)->InvoiceDiscount.GetString(), "e2.500");
    EXPECT_DOUBLE_EQ(Plan(line)->InvoiceDiscountAmount, 2.5);
    // 100 less 2.5 is 97.5, times 2 pieces is 195; the plan's 10% would have given 180.
    EXPECT_DOUBLE_EQ(line->LineAmount, 195);
    EXPECT_EQ(Popup(document), nullptr);

    // Opened again, the row must come from the line's own string, as the plan still says 10%.
    ASSERT_TRUE(Grid(document)->DoubleClickCell(0, 42059));
    EXPECT_EQ(Rows(document), (std::vector<std::pair<DWORD, double>>{{kAmount, 2.5}}));
}

TEST_F(DiscountPopupTest, AnEmptyStringOpensOnThePlanAndTheTitleIsTheClickedColumns) {
    erp::DPurchaseDoc* document = Open();
    Line(document, "A1", 1, 10);
    // An item the supplier's plan does not know: its commercial string is the supplier's.
    erp::TPurchaseDocDetail* other = Line(document, "A9", 1, 10);
    // Emptied so that the 3% row expected below can only come from the plan, not from the line.
    Plan(other)->CommercialDiscount.Clear();
    ASSERT_TRUE(Grid(document)->DoubleClickCell(1, 42061));
    EXPECT_EQ(Popup(document)->FindControl(42062u)->GetWindowText(), "Scontistica Commerciale");
    EXPECT_EQ(Rows(document), (std::vector<std::pair<DWORD, double>>{{kPercentage, 3}}));
    // The invoice string of that item is empty and its plan gives none: no row of before.
    ASSERT_TRUE(Grid(document)->DoubleClickCell(1, 42059));
    EXPECT_TRUE(Rows(document).empty());
}

TEST_F(DiscountPopupTest, NothingOpensInBrowseModeOrOnAnotherColumn) {
    erp::DPurchaseDoc* document = Open();
    Line(document, "A1", 1, 10);
    // The double-click returns true even where nothing opens, so only the null pop-up proves the
    // point.
    ASSERT_TRUE(Grid(document)->DoubleClickCell(0, 42065));
    EXPECT_EQ(Popup(document), nullptr);
    // Saving leaves edit mode; the column clicked next is one that does open the pop-up while the
    // document is being edited.
    ASSERT_TRUE(document->SaveRecord());
    ASSERT_TRUE(Grid(document)->DoubleClickCell(0, 42059));
    EXPECT_EQ(Popup(document), nullptr);
}

}  // namespace
}  // namespace purchaseplantest
