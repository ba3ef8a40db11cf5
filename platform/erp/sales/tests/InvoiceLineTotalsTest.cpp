// The totals after one line changed, worked out from that line alone, against the totals of
// every line added up again: the same to the last bit, whatever else happened to the lines.
#include <functional>
#include <string>

#include "SalesFixture.h"
#include "erp/core/HostEnums.h"
#include "erp/sales/CInvoiceDoc.h"

using namespace erp;

namespace {

class InvoiceLineTotalsTest : public SalesFixture {
protected:
    void SetUp() override {
        SalesFixture::SetUp();
        Prepare();
    }

    // A note of five lines, each priced and totalled by the host.
    void Prepare() {
        document = OpenBackGround();
        ASSERT_NE(document, nullptr);
        // Amounts whose sum depends on the order they are added in.
        Fill(document, "C1", DataDate(10, 3, 2026),
             {{"BEER", 7}, {"WINE", 3.3}, {"WATER", 11.7}, {"WINE", 0.1}, {"WATER", 0.7}});
        lines = document->GetLinesDBT();
        ASSERT_EQ(lines->GetSize(), 5);
        target = lines->GetRow(1);
    }

    // A priced line whose amounts are set by hand, as a hook sets them, telling nobody.
    static void SetByHand(SqlRecord* record, double qty, double unitValue) {
        auto* line = dynamic_cast<TSaleDocDetail*>(record);
        line->LineType = enums::SaleLineGoods;
        line->Qty = qty;
        line->UnitValue = unitValue;
        line->TaxableAmount = CCurrencyDoc::RoundOff(qty * unitValue * 0.93);
        line->TotalAmount = line->TaxableAmount;
    }

    // The totals of every line added up again equal `scoped`, to the last bit.
    void ExpectTotalsOfAFullPass(const InvoiceTotals& scoped) {
        document->InvalidateCalculations();
        const InvoiceTotals full = document->CalculateTotalAmount();
        EXPECT_EQ(scoped.GoodsAmount, full.GoodsAmount);
        EXPECT_EQ(scoped.DiscountAmount, full.DiscountAmount);
        EXPECT_EQ(scoped.TaxableAmount, full.TaxableAmount);
    }

    int RowOf(const SqlRecord* record) const {
        for (int i = 0; i < lines->GetSize(); ++i)
            if (lines->GetRow(i) == record) return i;
        return -1;
    }

    DSaleDoc* document = nullptr;
    DBTSlaveBuffered* lines = nullptr;
    SqlRecord* target = nullptr;
};

struct LineTotalsCase {
    std::string name;
    // What happens to the lines between the last totals and the edit of the target line.
    std::function<void(InvoiceLineTotalsTest&, DBTSlaveBuffered&, DSaleDoc&)> before;
};

TEST_F(InvoiceLineTotalsTest, TheTotalsOfOneLineChangedAreThoseOfEveryLineAddedUp) {
    using T = InvoiceLineTotalsTest;
    const LineTotalsCase cases[] = {
        {"the line alone", [](T&, DBTSlaveBuffered&, DSaleDoc&) {}},
        {"a line added at the end by hand",
         [](T&, DBTSlaveBuffered& rows, DSaleDoc&) { SetByHand(rows.AddRecord(), 4.1, 2.37); }},
        {"a line inserted before it by hand",
         [](T&, DBTSlaveBuffered& rows, DSaleDoc&) { SetByHand(rows.InsertRecord(0), 2, 5.55); }},
        {"another line removed",
         [](T&, DBTSlaveBuffered& rows, DSaleDoc&) { rows.DeleteRecord(rows.GetUpperBound()); }},
        {"another line calculated",
         [](T&, DBTSlaveBuffered& rows, DSaleDoc& doc) {
             auto* other = dynamic_cast<TSaleDocDetail*>(rows.GetRow(3));
             other->Qty = 9.9;
             doc.CalculateValues(other);
         }},
        {"another line changed by hand, the document marked",
         [](T&, DBTSlaveBuffered& rows, DSaleDoc& doc) {
             SetByHand(rows.GetRow(2), 1.3, 0.77);
             doc.InvalidateCalculations();
         }},
        {"another line changed by hand and marked",
         [](T&, DBTSlaveBuffered& rows, DSaleDoc& doc) {
             SetByHand(rows.GetRow(0), 6.6, 1.11);
             doc.InvalidateLineCalculations(rows.GetRow(0));
         }},
        {"another line left out of the save",
         [](T&, DBTSlaveBuffered& rows, DSaleDoc& doc) {
             rows.GetRow(4)->SetStorable(false);
             doc.InvalidateLineCalculations(rows.GetRow(4));
         }},
        {"another line's record replaced",
         [](T&, DBTSlaveBuffered& rows, DSaleDoc&) {
             rows.DeleteRecord(3);
             SetByHand(rows.InsertRecord(3), 8.2, 0.33);
         }},
        {"the last line's record replaced",
         [](T&, DBTSlaveBuffered& rows, DSaleDoc&) {
             rows.DeleteRecord(rows.GetUpperBound());
             SetByHand(rows.AddRecord(), 3.3, 3.03);
         }},
        {"the lines put in another order",
         [](T&, DBTSlaveBuffered& rows, DSaleDoc&) {
             rows.SortRows([](const SqlRecord& a, const SqlRecord& b) {
                 return double(dynamic_cast<const TSaleDocDetail&>(a).Qty) >
                        double(dynamic_cast<const TSaleDocDetail&>(b).Qty);
             });
         }},
        {"the lines read back as they were before a refused save",
         [](T&, DBTSlaveBuffered& rows, DSaleDoc&) {
             rows.KeepState();
             SetByHand(rows.GetRow(4), 5, 5);
             rows.RestoreState();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager().CloseAllDocuments();
        Prepare();
        document->CalculateTotalAmount();
        c.before(*this, *lines, *document);
        // The hooks work on the current line.
        lines->SetCurrentRow(RowOf(target));
        auto* line = dynamic_cast<TSaleDocDetail*>(target);
        line->Qty = double(line->Qty) + 1.7;
        document->CalculateValues(line);
        // A hook's own amount, set after the calculation.
        line->TaxableAmount = double(line->TaxableAmount) - 0.01;
        const InvoiceTotals scoped = document->UpdateLineCalculations(target);
        const double payable = document->GetSummary()->PayableAmount;
        ExpectTotalsOfAFullPass(scoped);
        EXPECT_EQ(payable, double(document->GetSummary()->PayableAmount));
    }
}

// Edits of one line after another, each totalled from that line alone, end where a pass over
// every line ends; so do lines added at the end and priced before the document totals them.
TEST_F(InvoiceLineTotalsTest, EditsOfOneLineAfterAnotherKeepTheTotalsOfAFullPass) {
    for (int i = 0; i < lines->GetSize(); ++i) {
        lines->SetCurrentRow(i);
        SetByHand(lines->GetRow(i), 1.1 * (i + 1), 0.37 * (i + 3));
        ExpectTotalsOfAFullPass(document->UpdateLineCalculations(lines->GetRow(i)));
    }
    for (int i = 0; i < 3; ++i) {
        SqlRecord* added = document->AddaLine();
        SetByHand(added, 2.2 + i, 1.9);
        ExpectTotalsOfAFullPass(document->UpdateLineCalculations(added));
    }
    // Two lines added, the first of them priced while it is neither current nor last.
    SqlRecord* first = document->AddaLine();
    SetByHand(document->AddaLine(), 0.3, 7.7);
    SetByHand(first, 1.7, 2.1);
    ExpectTotalsOfAFullPass(document->UpdateLineCalculations(first));
    SqlRecord* last = lines->GetRow(lines->GetUpperBound());
    SetByHand(last, 12.5, 0.19);
    lines->SetCurrentRow(0);
    ExpectTotalsOfAFullPass(document->UpdateLineCalculations(last));
}

}  // namespace
