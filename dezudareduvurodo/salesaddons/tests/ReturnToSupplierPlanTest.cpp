// The plan on a return to supplier: the strings of the supplier's plan on its lines, their
// amounts on the line's net value, the administrative row saved with the return, and the
// refill after bills of lading were loaded into it.
#include <gtest/gtest.h>

#include "SaleLinesGrid.h"

#include "dezudareduvurodo/components/tests/DiscountPopupWindow.h"
#include "dezudareduvurodo/dbl/TPianoSaleDocDetailAddOn.h"
#include "dezudareduvurodo/salesaddons/CDPianoSaleDoc.h"
#include "dezudareduvurodo/salesaddons/CSaleDocDiscountsView.h"
#include "dezudareduvurodo/salesaddons/SalesHooksIds.h"
#include "erp/core/HostEnums.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/FDBOLForReturnLoading.h"
#include "erp/purchases/PurchasesControlIds.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DReturnToSupplier.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/ColumnInfo.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CLoadedAddOns.h"
#include "tbges/CTbCommandManager.h"
#include "testing/ModulesCompany.h"

namespace {

// Opens real returns against a company filled by script and drives them with the same control
// messages that the form would send.
class ReturnToSupplierPlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The date falls in fiscal year 2026 and after the Startingdate of both plan rows, which
        // the tests need for the plan to apply.
        AfxSetApplicationDate(DataDate(10, 3, 2026));
        // Supplier S1 settles by invoice and supplies item A1. The plan gives the item one
        // commercial row of value 10 and one administrative row of value 1, which the lines show
        // as %10.000 and e1.000. Both rows count as in force although their Endingdate lies before
        // their Startingdate.
        company.GetConnection().ExecuteScript(
            "INSERT INTO ERP_CustSupp (CustSuppType, CustSupp, CompanyName) VALUES "
            "(3211265, 'S1', 'Birrificio');"
            "INSERT INTO ERP_Item (Item, Description) VALUES ('A1', 'Birra');"
            "INSERT INTO ERP_ItemSuppliers (Item, Supplier, Disabled) VALUES ('A1', 'S1', 0);"
            "INSERT INTO QV_SuppCommPlan (Supplier, IsInvoice, IsCreditNote) VALUES ('S1', 1, 0);"
            "INSERT INTO QV_ItemSuppDiscounts (Item, Supplier, FiscalYear, Line, DiscountType, "
            "DiscountValue, Startingdate, Endingdate, IsDisabled) VALUES ('A1', 'S1', 2026, 1, "
            "459800577, 10, '2026-01-01 00:00:00', '1799-12-31 00:00:00', 0);"
            "INSERT INTO QV_ItemSuppAdminDiscounts (Item, Supplier, FiscalYear, Line, "
            "DiscountType, DiscountValue, Startingdate, Endingdate, IsDisabled) VALUES ('A1', "
            "'S1', 2026, 1, 459800576, 1, '2026-01-01 00:00:00', '1799-12-31 00:00:00', 0);"
            // The empties' one-off rebuild has run: the return's empties grid lets it save.
            "INSERT INTO QV_SaleDefault (Default_Id, RicostruzioneVuoti) VALUES (1, 1);");
    }
    // Documents are closed here, while the company member and its connection are still alive.
    void TearDown() override { AfxGetTbCmdManager()->CloseAllDocuments(); }

    // Starts a new return on supplier S1. The checks are EXPECT because a gtest ASSERT can only be
    // used in a function that returns void.
    erp::DReturnToSupplier* Open() {
        auto* document = dynamic_cast<erp::DReturnToSupplier*>(
            AfxGetTbCmdManager()->RunDocument("ERP.Sales.Documents.ReturnToSupplier"));
        EXPECT_NE(document, nullptr);
        EXPECT_TRUE(document->NewRecord());
        document->GetHeader()->CustSupp = "S1";
        // Setting the field in code sends no message, so the supplier control's change is
        // announced by hand. 16123 is the value of IDC_SUPPLIER.
        document->OnCmdMsg(16123, EN_VALUE_CHANGED);
        return document;
    }
    // A line of the item, its net value set and announced as the purchase empties hooks do.
    static erp::TSaleDocDetail* Line(erp::DReturnToSupplier* document, double qty, double net) {
        auto* line = dynamic_cast<erp::TSaleDocDetail*>(document->GetLinesDBT()->AddRecord());
        line->Item = "A1";
        document->OnCmdMsg(erp::ids::SaleLineItem, EN_VALUE_CHANGED);
        line->Qty = qty;
        // The save prices the line again from its unit value.
        line->UnitValue = net;
        // NetGoods must be in place before the event is fired, since the plan works out its
        // amounts from it. CNetPriceEventMng passes the event to CDPianoSaleDoc together with the
        // line.
        AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(line)->NetGoods = net;
        document->FireAction("OnCalculateCustomNetGoods", line);
        return line;
    }
    // The plan's strings and amounts are add-on fields of the line, not members of TSaleDocDetail
    // itself.
    static tradetables::TPianoSaleDocDetailAddOn* Plan(erp::TSaleDocDetail* line) {
        return AddOnFieldsOf<tradetables::TPianoSaleDocDetailAddOn>(line);
    }

    ModulesCompany company{"TradeSalesHooks"};
};

TEST_F(ReturnToSupplierPlanTest, TheLinesTakeTheSuppliersPlanAndTheReturnStoresItsTotal) {
    erp::DReturnToSupplier* document = Open();
    erp::TSaleDocDetail* line = Line(document, 2, 100);
    EXPECT_EQ(Plan(line)->InvoiceDiscount.GetString(), "%10.000");
    EXPECT_EQ(Plan(line)->AdminDiscount.GetString(), "e1.000");
    // The strings apply one after the other: 100 less 10 % is 90, less 1 is 89. Two pieces make a
    // taxable amount of 178.
    EXPECT_DOUBLE_EQ(AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(line)->SalePrice, 89);
    EXPECT_DOUBLE_EQ(line->TaxableAmount, 178);

    CBodyEdit* grid = tradesalestest::SaleLinesGrid(*document);
    ASSERT_NE(grid, nullptr);
    // 42075 and 42080 are the first and last of the plan's column ids, the invoice string and the
    // commercial amount.
    EXPECT_NE(grid->GetColumn(42075u), nullptr);
    EXPECT_NE(grid->GetColumn(42080u), nullptr);

    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    // IsInvoice and IsCreditNote repeat the supplier's 1 and 0. With settlement by invoice the
    // total goes to SecondInvoiceDiscount: e1.000 on 2 pieces gives 2.0, and CreditNoteDiscount
    // stays 0.
    EXPECT_EQ(company.GetConnection().Query(
                  "SELECT IsInvoice, IsCreditNote, CreditNoteDiscount, SecondInvoiceDiscount "
                  "FROM QV_SaleAdminDiscounts"),
              (std::vector<std::vector<DbValue>>{{1LL, 0LL, 0.0, 2.0}}));
}

TEST_F(ReturnToSupplierPlanTest, ThePopUpOpensInTheAuxiliaryDataWindowItsLibraryRegistered) {
    using tradesaleshooks::CSaleDocDiscountsView;
    // Checks the registration first, before a document is open: the template must join this view
    // to the return under the library's own namespace.
    tradepopuptest::ExpectPopupTemplate(RUNTIME_CLASS(CSaleDocDiscountsView),
                                        RUNTIME_CLASS(erp::DReturnToSupplier),
                                        "Library.Calicore.DezudAreduvurodo.SalesAddOns");
    erp::DReturnToSupplier* document = Open();
    Line(document, 2, 100);
    CBodyEdit* grid = tradesalestest::SaleLinesGrid(*document);
    ASSERT_NE(grid, nullptr);
    // 42077 is the commercial discount's column, from which the pop-up is opened here.
    tradepopuptest::ExpectPopupInAuxDataWindow(*document, *grid, 42077u,
                                               RUNTIME_CLASS(CSaleDocDiscountsView));
}

TEST_F(ReturnToSupplierPlanTest, ALineOfTheExcludedSaleTypeTakesNoPlan) {
    erp::DReturnToSupplier* document = Open();
    erp::TSaleDocDetail* excluded = Line(document, 2, 100);
    // Shows that the plan was there to begin with, so the empty strings below prove that it was
    // removed.
    EXPECT_EQ(Plan(excluded)->InvoiceDiscount.GetString(), "%10.000");
    excluded->SaleType = DataEnum(erp::enums::SaleTypeDiscountInGoods);
    // The change of sale type alone must clear both strings and bring the administrative amount
    // back to 0; the item is not entered again.
    document->OnCmdMsg(tradesaleshooks::IDC_SALE_TYPE, EN_VALUE_CHANGED);
    EXPECT_EQ(Plan(excluded)->InvoiceDiscount.GetString(), "");
    EXPECT_EQ(Plan(excluded)->AdminDiscount.GetString(), "");
    EXPECT_DOUBLE_EQ(Plan(excluded)->AdminDiscountAmount, 0);
    // A new line of the ordinary sale type still takes the plan.
    EXPECT_EQ(Plan(Line(document, 1, 50))->InvoiceDiscount.GetString(), "%10.000");
}

TEST_F(ReturnToSupplierPlanTest, AfterBillsWereLoadedOnlyLinesFromNoneTakeThePlan) {
    erp::DReturnToSupplier* document = Open();
    erp::TSaleDocDetail* typed = Line(document, 1, 10);
    erp::TSaleDocDetail* loaded = Line(document, 1, 10);
    // Both lines get a string that the plan would never give, so a refilled line can be told from
    // one left alone.
    for (erp::TSaleDocDetail* line : {typed, loaded}) Plan(line)->InvoiceDiscount = "e2";
    // A PurchaseDocId other than zero marks the line as coming from a bill of lading.
    loaded->PurchaseDocId = 5;
    // A reference to a sales document is no bill of lading's.
    typed->ReferenceDocId = 5;
    // 28297 is IDC_BILLS_LOADED, sent here by hand; the next test gets to the refill through the
    // loading form.
    document->OnCmdMsg(28297, BN_CLICKED);
    EXPECT_EQ(Plan(typed)->InvoiceDiscount.GetString(), "%10.000");
    EXPECT_EQ(Plan(loaded)->InvoiceDiscount.GetString(), "e2");
}

// Loaded by the host's form, a bill's line keeps the strings it had on the bill, whatever the
// plan says now; the line typed before takes the plan again; the values of both follow their
// strings, and the return stores them.
TEST_F(ReturnToSupplierPlanTest, ABillLoadedKeepsItsStringsAndTheTypedLineTakesThePlanAgain) {
    auto* bill = dynamic_cast<erp::DPurchaseDoc*>(
        AfxGetTbCmdManager()->RunDocument("ERP.Purchases.Documents.BillOfLading", "BackGround"));
    ASSERT_NE(bill, nullptr);
    ASSERT_TRUE(bill->NewRecord());
    bill->GetHeader()->Supplier = "S1";
    erp::TPurchaseDocDetail* billLine = bill->AddaLine();
    billLine->Item = "A1";
    // The bill's line takes its strings here, while the plan still says 10; the return must later
    // show these same strings.
    bill->OnCmdMsg(erp::purchases_ids::IDC_PD_ITEM, EN_VALUE_CHANGED);
    billLine->Qty = 2;
    billLine->UnitValue = 100;
    ASSERT_TRUE(bill->SaveRecord()) << bill->GetMessages()->ToString();
    // Read now because the bill is closed on the next line.
    const long billId = bill->GetHeader()->PurchaseDocId;
    AfxGetTbCmdManager()->CloseDocument(bill);

    // Raises the plan's only commercial row from 10 to 20 after the bill was saved. From here on
    // %10.000 can only come from the bill and %20.000 only from the plan.
    company.GetConnection().ExecuteScript("UPDATE QV_ItemSuppDiscounts SET DiscountValue = 20");
    erp::DReturnToSupplier* document = Open();
    erp::TSaleDocDetail* typed = Line(document, 1, 100);
    typed->UnitValue = 100;
    // Neither the bill's string nor the plan's, so the typed line must be seen to lose it.
    Plan(typed)->InvoiceDiscount = "e2";
    // The form is a local object that the command manager does not run, so its client documents
    // are attached by hand, before any bill is loaded. It is destroyed when the test body ends,
    // ahead of the return that TearDown closes.
    erp::FDBOLForReturnLoading form;
    CLoadedAddOns::Get().AttachClientDocs(&form);
    form.AttachTo(document);
    ASSERT_TRUE(form.LoadBills({billId})) << form.GetMessages()->ToString();

    // The typed line stays at index 0 and the bill's line is added after it, at index 1.
    ASSERT_EQ(document->GetLinesDBT()->GetSize(), 2);
    erp::TSaleDocDetail* loaded = document->GetLinesDBT()->GetDetail(1);
    EXPECT_EQ(Plan(loaded)->InvoiceDiscount.GetString(), "%10.000");
    EXPECT_EQ(Plan(loaded)->AdminDiscount.GetString(), "e1.000");
    // At the bill's own strings: 100 less 10 % is 90, less 1 is 89, and the bill's quantity of 2
    // gives 178.
    EXPECT_DOUBLE_EQ(AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(loaded)->SalePrice, 89);
    EXPECT_DOUBLE_EQ(loaded->TaxableAmount, 178);
    // At the plan's new value: 100 less 20 % is 80, less 1 is 79, for a single piece.
    EXPECT_EQ(Plan(typed)->InvoiceDiscount.GetString(), "%20.000");
    EXPECT_DOUBLE_EQ(AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(typed)->SalePrice, 79);
    EXPECT_DOUBLE_EQ(typed->TaxableAmount, 79);

    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    // Reads the lines back from the table to show that saving, which prices them again, keeps each
    // line's strings and amount.
    EXPECT_EQ(company.GetConnection().Query(
                  "SELECT InvoiceDiscount, AdminDiscount, TaxableAmount FROM ERP_SaleDocDetail "
                  "ORDER BY Line"),
              (std::vector<std::vector<DbValue>>{{"%20.000", "e1.000", 79.0},
                                                 {"%10.000", "e1.000", 178.0}}));
    // The total covers both lines: e1.000 on 1 typed piece and on 2 loaded ones makes 3.0.
    EXPECT_EQ(
        company.GetConnection().Query("SELECT SecondInvoiceDiscount FROM QV_SaleAdminDiscounts"),
        (std::vector<std::vector<DbValue>>{{3.0}}));
}

}  // namespace
