// A delivery note run without a window through its automation interface, as the libraries run
// it: the customer and item lookups, the reactions to a changed customer and item, pricing.
#include "SalesFixture.h"
#include "erp/core/HKLCustSupp.h"
#include "erp/items/HKLItemsForRadarSales.h"

namespace {

using namespace erp;
using ::testing::ElementsAre;
using Row = std::vector<DbValue>;

using SaleDocAutomationTest = SalesFixture;

// Drives sale documents without a window, calling the same reactions that a change of customer,
// item or quantity sets off. The usual path is to start a document, set a header or line field,
// call the matching reaction, then read the prices and totals it left. Setting a field alone is
// not enough: the reaction has to follow it. The tests share the fixture's customers, items and
// price lists, and look at the tables where a save, or the lack of one, matters.
TEST_F(SaleDocAutomationTest, ADeliveryNoteIsMadeAndSavedThroughItsInterfaceWithoutAWindow) {
    ADMObj* adm =
        manager().RunADMDocument(ADMSaleDocObj::admADMSaleDocObj, "BackGround", kDeliveryNotes);
    auto* note = dynamic_cast<ADMSaleDocObj*>(adm);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(adm->IsADMClass("ADMObj"));
    EXPECT_EQ(adm->GetDocument()->GetFirstView(), nullptr);
    EXPECT_TRUE(adm->GetDocument()->IsInUnattendedMode());
    EXPECT_TRUE(adm->GetDocument()->IsKindOf(RUNTIME_CLASS(CInvoiceDoc)));

    ASSERT_TRUE(note->ADMNewDocument());
    TSaleDoc* header = note->GetHeader();
    EXPECT_EQ(header->DocumentDate, DataDate(10, 3, 2026)) << "the application date";
    EXPECT_EQ(header->DocNo.GetString(), "1") << "provisional";
    // Differs from the application date, so the date read back after the save can only be the one
    // set here.
    header->DocumentDate = DataDate(12, 3, 2026);
    header->CustSupp = "c1";
    // The lookup has to hold the customer's record before it is handed to the reaction. The
    // lower-case "c1" must find C1.
    ASSERT_EQ(note->GetHKLCustSupp()->FindRecord(&header->CustSupp), TableReader::FOUND);
    EXPECT_TRUE(note->DoCustomerChanged(note->GetHKLCustSupp()));
    EXPECT_EQ(header->Salesperson.GetString(), "S1");

    TSaleDocDetail* line = note->AddaLine();
    line->Item = "BEER";
    HKLItemsForRadarSales items;
    // As with the customer, the item is looked up first and the loaded record passed on with the
    // line.
    ASSERT_EQ(items.FindRecord(&line->Item), TableReader::FOUND);
    EXPECT_TRUE(note->DoItemChanged(line, &items, nullptr, false));
    line->Qty = 10;
    // 10 pieces at 2.00 make 20.00; the customer's discount "10+5" leaves 18.00 and then 17.10.
    EXPECT_TRUE(note->DoQuantityChanged(line, 0, 0, 0));
    EXPECT_NEAR(line->TaxableAmount, 17.10, 1e-9);
    EXPECT_NEAR(note->GetSummary()->TaxableAmount, 17.10, 1e-9);

    ASSERT_TRUE(note->ADMSaveDocument()) << adm->GetDocument()->GetMessages()->ToString();
    EXPECT_FALSE(note->ADMIsAborted());
    manager().CloseADMDocument(note);

    auto* again = dynamic_cast<ADMSaleDocObj*>(
        manager().RunADMDocument(ADMSaleDocObj::admADMSaleDocObj, "BackGround", kDeliveryNotes));
    ASSERT_NE(again, nullptr);
    // The first document saved in this test has the id 1, which is all the new document needs to
    // fetch it.
    again->GetHeader()->SaleDocId = 1;
    ASSERT_TRUE(again->ADMFetchDocument());
    EXPECT_EQ(again->GetHeader()->DocumentDate, DataDate(12, 3, 2026));
    EXPECT_EQ(again->GetLinesDBT()->GetSize(), 1);
    // The goods amount is the 20.00 before discounts, unlike the 17.10 taxable.
    EXPECT_NEAR(again->GetSummary()->GoodsAmount, 20.0, 1e-9);
    // With the id cleared, the document number is the one key left to find the note by.
    again->GetHeader()->SaleDocId.Clear();
    again->GetHeader()->DocNo = "1";
    EXPECT_TRUE(again->ADMEditDocument()) << "found by its number";

    auto* invoice = dynamic_cast<ADMSaleDocObj*>(manager().RunADMDocument(
        ADMSaleDocObj::admADMSaleDocObj, "BackGround", "ERP.Sales.Documents.Invoice"));
    ASSERT_NE(invoice, nullptr);
    // The id does exist, but it belongs to a delivery note, so the fetch must also look at the
    // document type.
    invoice->GetHeader()->SaleDocId = 1;
    EXPECT_FALSE(invoice->ADMFetchDocument()) << "a delivery note is not an invoice";
    EXPECT_TRUE(invoice->ADMIsAborted());
}

// A caller that saves a note again may lock its summary's amounts and keep the totals as they
// stand; without the locks and the setting the save calculates them again from the lines.
TEST_F(SaleDocAutomationTest, LockedAmountsAndTheTotalSettingKeepTheSummaryAsItStands) {
    DSaleDoc* document = OpenBackGround();
    ASSERT_NE(document, nullptr);
    Fill(document, "C1", DataDate(10, 3, 2026), {{"BEER", 10}});
    ASSERT_TRUE(document->ADMSaveDocument()) << document->GetMessages()->ToString();
    const std::string summary =
        "SELECT GoodsAmount, DiscountAmount, TaxableAmount, StampsCharges, CollectionCharges, "
        "PayableAmount FROM ERP_SaleDocSummary";
    const auto stored = Rows(summary);
    ASSERT_EQ(stored.size(), 1u);

    // The kept round has to come first. It saves the line with quantity 20 under a summary still
    // worked out for 10, and the second round needs that old summary to differ from. With BEER at
    // 2.00 less "10+5", the taxable amount would go from 17.10 to 34.20.
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "calculated");
        ASSERT_TRUE(document->ADMEditDocument());
        document->GetLinesDBT()->GetDetail(0)->Qty = 20;
        TSaleDocSummary* amounts = document->GetSummary();
        // The same six amounts that the query above reads back.
        DataObj* const six[] = {&amounts->GoodsAmount,       &amounts->DiscountAmount,
                                &amounts->TaxableAmount,     &amounts->StampsCharges,
                                &amounts->CollectionCharges, &amounts->PayableAmount};
        // Locked before the line is calculated and the document saved, since either step could
        // otherwise write new totals.
        for (DataObj* amount : six) amount->SetValueLocked(keep);
        document->SetExecuteTotal(keep ? 0 : 1);
        EXPECT_TRUE(document->CalculateLine(document->GetLinesDBT()->GetDetail(0)));
        ASSERT_TRUE(document->ADMSaveDocument()) << document->GetMessages()->ToString();
        // The document stays open after the save, so the locks are taken off its fields again.
        for (DataObj* amount : six) amount->SetValueLocked(false);
        if (keep)
            EXPECT_EQ(Rows(summary), stored);
        else
            EXPECT_NE(Rows(summary), stored);
    }
}

// Pricing happens in memory. The numbering table is counted too, so a provisional number must not
// use one up.
TEST_F(SaleDocAutomationTest, ALinePricedAndNeverSavedLeavesNothingBehind) {
    DSaleDoc* document = OpenBackGround();
    ASSERT_NE(document, nullptr);
    Fill(document, "C1", DataDate(10, 3, 2026), {{"BEER", 1}});
    EXPECT_NEAR(document->GetLinesDBT()->GetDetail(0)->UnitValue, 2.0, 1e-9);
    manager().CloseDocument(document);
    for (const char* table : {"ERP_SaleDoc", "ERP_SaleDocDetail", "ERP_SalesNumbering"})
        EXPECT_EQ(Count(table), 0) << table;
}

// Each case prices a new line of one unsaved document after changing the customer, price list and
// date in its header.
TEST_F(SaleDocAutomationTest, AnItemIsPricedByTheCustomersPriceElseThePriceListElseItsBasePrice) {
    struct Case {
        const char* customer;
        const char* priceList;
        DataDate date;
        const char* item;
        bool found;
        double unitValue;
        const char* discount;
        DWORD lineType;
        const char* uom;
    };
    const DataDate march(10, 3, 2026);
    // C1 has its own price for BEER, so list L1 does not change it. For WINE, list L1 depends on
    // the date: 5.00 less 10% in March 2026, 5.50 in July 2026, and nothing for July 2025, which
    // falls back to the base price 6.00, as list L2 does.
    const Case cases[] = {
        {"C1", "", march, "BEER", true, 2.00, "10+5", enums::SaleLineGoods, "PZ"},
        {"C2", "", march, "BEER", true, 1.50, "", enums::SaleLineGoods, "PZ"},
        {"C1", "L1", march, "BEER", true, 2.00, "10+5", enums::SaleLineGoods, "PZ"},
        {"C2", "L1", march, "WINE", true, 5.00, "10", enums::SaleLineGoods, "BT"},
        {"C2", "L1", DataDate(10, 7, 2026), "WINE", true, 5.50, "", enums::SaleLineGoods, "BT"},
        {"C2", "L1", DataDate(10, 7, 2025), "WINE", true, 6.00, "", enums::SaleLineGoods, "BT"},
        {"C2", "L2", march, "WINE", true, 6.00, "", enums::SaleLineGoods, "BT"},
        {"C2", "", march, "DEPOSIT", true, 3.00, "", enums::SaleLineService, "NR"},
        {"C2", "", march, "NOPE", false, 9.99, "50", enums::SaleLineGoods, "KG"},
    };
    DSaleDoc* document = OpenBackGround();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->ADMNewDocument());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.customer) + " " + c.priceList + " " + c.item);
        TSaleDoc* header = document->GetHeader();
        header->CustSupp = c.customer;
        header->PriceList = c.priceList;
        header->DocumentDate = c.date;
        TSaleDocDetail* line = document->AddaLine();
        line->Item = c.item;
        // Filled with values that no known item has, so anything the reaction fails to overwrite
        // shows up. The unknown item NOPE must leave them all as they are.
        line->UoM = "KG";
        line->UnitValue = 9.99;
        line->DiscountFormula = "50";
        line->Qty = 1;
        EXPECT_EQ(document->DoItemChanged(line), c.found);
        EXPECT_NEAR(line->UnitValue, c.unitValue, 1e-9);
        EXPECT_EQ(line->DiscountFormula.GetString(), c.discount);
        EXPECT_EQ(line->LineType.GetValue(), c.lineType);
        EXPECT_EQ(line->UoM.GetString(), c.uom);
    }
}

// The same header goes through three customers, so whatever the reaction does not clear would be
// carried over to the next.
TEST_F(SaleDocAutomationTest, ANewCustomerBringsItsConditionsAndDropsThePreviousOnes) {
    DSaleDoc* document = OpenBackGround();
    ASSERT_TRUE(document->ADMNewDocument());
    TSaleDoc* header = document->GetHeader();
    header->CustSupp = "C1";
    ASSERT_TRUE(document->DoCustomerChanged());
    EXPECT_EQ(header->Salesperson.GetString(), "S1");
    document->GetShipping()->Branch = "B1";
    header->CustSupp = "C2";
    ASSERT_TRUE(document->DoCustomerChanged());
    // C2 has no salesperson, and the S1 brought by C1 must not stay behind.
    EXPECT_TRUE(header->Salesperson.IsEmpty());
    EXPECT_EQ(header->PriceList.GetString(), "L1");
    EXPECT_TRUE(document->GetShipping()->Branch.IsEmpty()) << "the branch was the other's";
    TSaleDocDetail* line = document->AddaLine();
    line->Item = "WINE";
    line->Qty = 2;
    document->DoItemChanged(line);
    // 2 bottles at 5.00 from list L1, less 10%, make 9.00. The list was never set by hand: it came
    // with C2.
    EXPECT_NEAR(line->TaxableAmount, 9.0, 1e-9) << "the customer's price list";

    // An unknown customer makes the reaction fail, yet the price list of C2 is still dropped.
    header->CustSupp = "C9";
    EXPECT_FALSE(document->DoCustomerChanged());
    EXPECT_TRUE(header->PriceList.IsEmpty());
}

}  // namespace
