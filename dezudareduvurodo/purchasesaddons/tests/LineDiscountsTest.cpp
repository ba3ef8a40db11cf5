// The plan on a bill of lading's lines: the strings a line takes from the supplier's plan, the
// amounts they give on the line's net value, and the recalculations.
#include <cmath>
#include <string>
#include <utility>

#include "PurchasePlanFixture.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/ColumnInfo.h"
#include "tboledb/SqlConnection.h"

namespace purchaseplantest {
namespace {

class LineDiscountsTest : public PurchasePlanFixture {};

TEST_F(LineDiscountsTest, TheStringsGiveAmountsInCascadeOrFlat) {
    const struct {
        const char* name;
        bool cascade;
        const char* invoice;
        const char* admin;
        const char* commercial;
        double invoiceAmount, adminAmount, commAmount, net;
    } cases[] = {
        {"two tokens in cascade", true, "%10+%10", "", "", 19, 0, 0, 81},
        {"two tokens flat", false, "%10+%10", "", "", 20, 0, 0, 80},
        {"an amount after them, cascade", true, "%10+%10+e5", "", "", 24, 0, 0, 76},
        {"an amount after them, flat", false, "%10+%10+e5", "", "", 25, 0, 0, 75},
        // The administrative string on what the invoice one left, the commercial one on what
        // both left, lowering nothing.
        {"the three kinds", true, "%10", "%10", "%10", 10, 9, 8.1, 81},
        {"a comma and no marker", false, "10,5", "e1,5", "", 10.5, 1.5, 0, 88},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Cascades(c.cascade, c.cascade, c.cascade);
        erp::DPurchaseDoc* document = Open();
        erp::TPurchaseDocDetail* line = document->AddaLine();
        Plan(line)->InvoiceDiscount = c.invoice;
        Plan(line)->AdminDiscount = c.admin;
        Plan(line)->CommercialDiscount = c.commercial;
        line->UnitValue = 100;
        NetGoodsFrom(document, line);
        EXPECT_NEAR(Plan(line)->InvoiceDiscountAmount, c.invoiceAmount, 1e-9);
        EXPECT_NEAR(Plan(line)->AdminDiscountAmount, c.adminAmount, 1e-9);
        EXPECT_NEAR(Plan(line)->CommDiscountAmount, c.commAmount, 1e-9);
        EXPECT_NEAR(Values(line)->NetGoods, c.net, 1e-9);
        EXPECT_NEAR(Values(line)->PurchasePrice, c.net, 1e-9);
        // No quantity typed: nothing charged.
        EXPECT_DOUBLE_EQ(line->LineAmount, 0);
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

TEST_F(LineDiscountsTest, OnlyTheLineAmountIsRounded) {
    Cascades(true, true, true);
    const struct {
        double unitValue;
        double qty;
        const char* invoice;
        double netGoods;
        double amount;
    } cases[] = {
        {10, 3, "%3.333", 9.6667, 29.0},      // 29.0001
        {1.005, 1, "", 1.005, 1.01},          // half away from zero
        {0.3333, 3, "e0.0001", 0.3332, 1.0},  // 0.9996
        {2.675, 2, "%0.1", 2.672325, 5.34},   // 5.34465
    };
    erp::DPurchaseDoc* document = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.invoice);
        erp::TPurchaseDocDetail* line = document->AddaLine();
        Plan(line)->InvoiceDiscount = c.invoice;
        line->Qty = c.qty;
        line->UnitValue = c.unitValue;
        NetGoodsFrom(document, line);
        EXPECT_NEAR(Values(line)->NetGoods, c.netGoods, 1e-12);
        EXPECT_DOUBLE_EQ(line->LineAmount, c.amount);
    }
}

TEST_F(LineDiscountsTest, AnItemTakesThePlanValidOnTheDocumentsDateOfItsFiscalYear) {
    Cascades(true, true, true);
    Plan("QV_ItemSuppDiscounts", "A1", 1, 1, 1, "2026-01-01",
         "2026-03-09");  // ended the day before
    Plan("QV_ItemSuppDiscounts", "A1", 2, 1, 2, "2026-01-01", "2026-03-10");    // ends that day
    Plan("QV_ItemSuppDiscounts", "A1", 3, 1, 3, "2026-03-11");                  // starts after
    Plan("QV_ItemSuppDiscounts", "A1", 4, 0, 4, "2026-01-01", "", 2026, true);  // disabled
    Plan("QV_ItemSuppDiscounts", "A1", 5, 1, 5, "2025-01-01", "", 2025);        // last year
    Plan("QV_ItemSuppDiscounts", "A1", 6, 0, 6);                                // no end
    Plan("QV_ItemSuppAdminDiscounts", "A1", 1, 1, 7);
    Plan("QV_ItemSuppCommDiscounts", "A1", 1, 1, 8);
    Plan("QV_SuppCommDiscounts", "", 1, 1, 9);
    ItemSupplier("A2", "S1");
    ItemSupplier("A3", "S1", true);
    // Items whose own lines the supplier does not grant: a disabled row, no row at all.
    for (const char* item : {"A3", "A9"})
        for (const char* table :
             {"QV_ItemSuppDiscounts", "QV_ItemSuppAdminDiscounts", "QV_ItemSuppCommDiscounts"})
            Plan(table, item, 1, 1, 11);
    // Every commercial line of the item has ended: the supplier's own lines apply.
    ItemSupplier("A4", "S1");
    Plan("QV_ItemSuppCommDiscounts", "A4", 1, 1, 12, "2026-01-01", "2026-02-01");
    const struct {
        const char* name;
        const char* item;
        const char* date;
        const char* invoice;
        const char* admin;
        const char* commercial;
    } cases[] = {
        {"the item's own lines", "A1", "2026-03-10", "%2.000+e6.000", "%7.000", "%8.000"},
        {"no item-level commercial line", "A2", "2026-03-10", "", "", "%9.000"},
        {"a disabled item-supplier row", "A3", "2026-03-10", "", "", "%9.000"},
        {"no item-supplier row", "A9", "2026-03-10", "", "", "%9.000"},
        {"only ended item-level commercial lines", "A4", "2026-03-10", "", "", "%9.000"},
        // Entered late for the past year: that year's plan.
        {"a document of last year", "A1", "2025-06-01", "%5.000", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        erp::DPurchaseDoc* document = Open(kBillOfLading, c.date);
        erp::TPurchaseDocDetail* line = Line(document, c.item, 1, 10);
        EXPECT_EQ(Plan(line)->InvoiceDiscount.GetString(), c.invoice);
        EXPECT_EQ(Plan(line)->AdminDiscount.GetString(), c.admin);
        EXPECT_EQ(Plan(line)->CommercialDiscount.GetString(), c.commercial);
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

TEST_F(LineDiscountsTest, ALineOfTheExcludedTypeTakesNoPlanAndARecalculationPassesItOver) {
    Cascades(true, true, true);
    Plan("QV_ItemSuppDiscounts", "A1", 1, 1, 10);
    Plan("QV_ItemSuppAdminDiscounts", "A1", 1, 1, 10);
    Plan("QV_ItemSuppCommDiscounts", "A1", 1, 1, 10);
    erp::DPurchaseDoc* document = Open();
    erp::TPurchaseDocDetail* excluded = Line(document, "A1", 2, 100);
    EXPECT_EQ(Plan(excluded)->InvoiceDiscount.GetString(), "%10.000");
    excluded->PurchaseType = DataEnum(tradeparts::kNoPlanLineType);
    Send(document, erp::purchases_ids::IDC_PD_TYPE);
    EXPECT_EQ(Plan(excluded)->InvoiceDiscount.GetString(), "");
    EXPECT_EQ(Plan(excluded)->AdminDiscount.GetString(), "");
    EXPECT_DOUBLE_EQ(Plan(excluded)->AdminDiscountAmount, 0);
    EXPECT_DOUBLE_EQ(Plan(excluded)->CommDiscountAmount, 0);
    // Its values follow at once: the purchase empties hooks answer with its net value again.
    EXPECT_DOUBLE_EQ(Values(excluded)->PurchasePrice, 100);
    EXPECT_DOUBLE_EQ(excluded->LineAmount, 200);
    erp::TPurchaseDocDetail* later = Line(document, "A1", 1, 50);
    Plan(later)->InvoiceDiscount.Clear();
    // The plan changes; the recalculation refills every line but the excluded one.
    Sql("UPDATE QV_ItemSuppAdminDiscounts SET DiscountValue = 20");
    Send(document, 35236, BN_CLICKED);
    EXPECT_EQ(Plan(excluded)->AdminDiscount.GetString(), "");
    EXPECT_EQ(Plan(later)->InvoiceDiscount.GetString(), "%10.000");
    EXPECT_EQ(Plan(later)->AdminDiscount.GetString(), "%20.000");
}

// The item and the type of purchase are heard from the grid's column and from its twin on the
// line's detail form alike.
TEST_F(LineDiscountsTest, TheItemAndTheTypeAreHeardFromTheGridAndFromTheLineForm) {
    using namespace erp::purchases_ids;
    Plan("QV_ItemSuppDiscounts", "A1", 1, 1, 10);
    CBodyEdit* grid = LinesGrid(Open());
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->GetColumn(IDC_PD_TYPE), nullptr);
    EXPECT_EQ(grid->GetColumn(IDC_PD_TYPE)->GetName(), "PurchaseType");
    EXPECT_EQ(grid->GetColumn(IDC_PD_ITEM)->GetName(), "Item");
    AfxGetTbCmdManager()->CloseAllDocuments();
    for (const auto& [item, type] :
         {std::pair{IDC_PD_ITEM, IDC_PD_TYPE}, std::pair{IDC_PD_ITEM_DETAIL, IDC_PD_TYPE_DETAIL}}) {
        SCOPED_TRACE(item);
        erp::DPurchaseDoc* document = Open();
        erp::TPurchaseDocDetail* line = document->AddaLine();
        line->Item = "A1";
        Send(document, item);
        EXPECT_EQ(Plan(line)->InvoiceDiscount.GetString(), "%10.000");
        line->PurchaseType = DataEnum(tradeparts::kNoPlanLineType);
        Send(document, type);
        EXPECT_EQ(Plan(line)->InvoiceDiscount.GetString(), "");
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

TEST_F(LineDiscountsTest, AfterALoadOnlyLinesFromNoOtherDocumentTakeThePlanAndTheirValuesFollow) {
    Cascades(true, true, true);
    Plan("QV_ItemSuppAdminDiscounts", "A1", 1, 1, 10);
    Sql("INSERT INTO QV_SuppCommPlan (Supplier, IsInvoice, IsCreditNote) VALUES ('S1', 0, 1)");
    erp::DPurchaseDoc* document = Open();
    // Each of the three references a load leaves on a line: a bill of lading's, a purchase
    // order's, an invoice's.
    const std::pair<const char*, DataLng erp::TPurchaseDocDetail::*> origins[] = {
        {"bill of lading", &erp::TPurchaseDocDetail::SourceDocId},
        {"purchase order", &erp::TPurchaseDocDetail::SourceOrderId},
        {"invoice", &erp::TPurchaseDocDetail::SourceInvoiceId}};
    for (const UINT command : {28290u, 28293u, 28294u})
        for (const auto& [origin, reference] : origins) {
            SCOPED_TRACE(std::to_string(command) + " " + origin);
            document->GetLinesDBT()->RemoveAll();
            erp::TPurchaseDocDetail* typed = Line(document, "A1", 2, 100);
            erp::TPurchaseDocDetail* loaded = Line(document, "A1", 1, 100);
            // A load brings the origin's strings and values with the line.
            for (erp::TPurchaseDocDetail* line : {typed, loaded}) {
                Plan(line)->AdminDiscount = "e1";
                NetGoodsFrom(document, line);
            }
            loaded->*reference = 7;
            Send(document, command, BN_CLICKED);
            EXPECT_EQ(Plan(typed)->AdminDiscount.GetString(), "%10.000");
            EXPECT_EQ(Plan(loaded)->AdminDiscount.GetString(), "e1");
            // The purchase empties hooks answer "OnCalculateCustomAccisa" with the line's net
            // value again: the refilled line's amounts follow its new string, and the total both.
            EXPECT_DOUBLE_EQ(Plan(typed)->AdminDiscountAmount, 10);
            EXPECT_DOUBLE_EQ(Values(typed)->PurchasePrice, 90);
            EXPECT_DOUBLE_EQ(typed->LineAmount, 180);
            EXPECT_DOUBLE_EQ(Admin(document)->CreditNoteDiscount, 2 * 10 + 1 * 1);
        }
}

TEST_F(LineDiscountsTest, TheSettlementBoxesStayOppositeAndTheTotalIsStoredOnce) {
    Cascades(true, true, true);
    Plan("QV_ItemSuppAdminDiscounts", "A1", 1, 0, 2);
    Sql("INSERT INTO QV_SuppCommPlan (Supplier, IsInvoice, IsCreditNote) VALUES ('S1', 1, 1)");
    erp::DPurchaseDoc* document = Open();
    Line(document, "A1", 3, 100);
    Line(document, "A1", 1, 100);
    Line(document, "A1", 0, 100);  // no quantity: no discount to settle
    tradetables::TPurchaseAdminDiscounts* admin = Admin(document);
    Send(document, erp::purchases_ids::IDC_PD_SUPPLIER);
    // Marked both ways, the supplier sends the credit note: the total is never stored twice.
    EXPECT_DOUBLE_EQ(admin->CreditNoteDiscount, 8);
    EXPECT_DOUBLE_EQ(admin->SecondInvoiceDiscount, 0);
    admin->IsInvoice = true;
    Send(document, 42063);
    EXPECT_FALSE(admin->IsCreditNote);
    EXPECT_DOUBLE_EQ(admin->CreditNoteDiscount, 0);
    EXPECT_DOUBLE_EQ(admin->SecondInvoiceDiscount, 8);
    admin->IsCreditNote = true;
    Send(document, 42064);
    EXPECT_FALSE(admin->IsInvoice);
    EXPECT_DOUBLE_EQ(admin->CreditNoteDiscount, 8);
    EXPECT_DOUBLE_EQ(admin->SecondInvoiceDiscount, 0);
}

// What a line read of the plan is read again by the next line of the item once a row of the plan,
// of the supplier's own plan or of the item's supplier changes, written by this program or by
// another.
TEST_F(LineDiscountsTest, APlanChangedWhileTypingIsReadByTheNextLineOfTheItem) {
    Sql("INSERT INTO ERP_UnitsOfMeasure (UnitOfMeasure) VALUES ('BT')");
    Sql("UPDATE ERP_Item SET Description = 'Birra', BaseUoM = 'BT' WHERE Item = 'A1'");
    Plan("QV_ItemSuppDiscounts", "A1", 1, 1, 10);
    Plan("QV_SuppCommDiscounts", "", 1, 1, 3);
    erp::DPurchaseDoc* document = Open();
    CBodyEdit* grid = LinesGrid(document);
    ASSERT_NE(grid, nullptr);
    // A line typed in the grid, each edit one command of the user: its invoice and commercial
    // strings.
    const auto type = [&]() -> std::string {
        const int row = grid->AddRow();
        CCommandBus::Get().Pump();
        EXPECT_TRUE(grid->SetCellValue(row, "Item", "A1"));
        CCommandBus::Get().Pump();
        erp::TPurchaseDocDetail* line = document->GetLinesDBT()->GetLine(row);
        return line ? Plan(line)->InvoiceDiscount.GetString() + " " +
                          Plan(line)->CommercialDiscount.GetString()
                    : "no line";
    };
    EXPECT_EQ(type(), "%10.000 %3.000");
    EXPECT_EQ(type(), "%10.000 %3.000");
    company.GetConnection().Execute("UPDATE QV_ItemSuppDiscounts SET DiscountValue = 20");
    EXPECT_EQ(type(), "%20.000 %3.000");
    SqlConnection other;
    other.Open(company.GetDatabasePath().string(), false);
    other.Execute("UPDATE QV_ItemSuppDiscounts SET DiscountValue = 30");
    EXPECT_EQ(type(), "%30.000 %3.000");
    other.Execute("UPDATE QV_SuppCommDiscounts SET DiscountValue = 4, DiscountType = 459800576");
    EXPECT_EQ(type(), "%30.000 e4.000");
    other.Execute("UPDATE ERP_ItemSuppliers SET Disabled = 1 WHERE Item = 'A1'");
    EXPECT_EQ(type(), " e4.000");
    company.GetConnection().Execute("UPDATE ERP_ItemSuppliers SET Disabled = 0");
    EXPECT_EQ(type(), "%30.000 e4.000");
    company.GetConnection().Execute("DELETE FROM QV_SuppCommDiscounts");
    EXPECT_EQ(type(), "%30.000 ");
}

}  // namespace
}  // namespace purchaseplantest
