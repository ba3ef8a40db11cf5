// The shared line calculations under each flag of the line kind, both ways, on a sales
// document: the kind is the sales documents' with the one flag set as the case says.
#include <gtest/gtest.h>

#include "erp/sales/TSaleDocSummary.h"
#include "qvserver/components/GridLine.h"
#include "qvserver/components/GridLineCalculations.h"
#include "qvserver/components/GridLineDocument.h"
#include "qvserver/components/GridLineKind.h"
#include "qvserver/components/OrdQuotaGridKind.h"
#include "qvserver/components/tests/VuotiGridFixture.h"
#include "tbgenlib/CCommandBus.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"

namespace {

using hubparts::GridLine;
using hubparts::GridLineKind;

// The sales document as the calculations see it; weights are only counted.
class SaleDocLines : public hubparts::GridLineDocument {
public:
    // The document is only pointed to, so it has to stay open as long as this object is used.
    explicit SaleDocLines(erp::DSaleDoc* document) : m_pDocument(document) {}

    erp::CInvoiceDoc* GetInvoiceDoc() const override { return m_pDocument; }
    DBTSlaveBuffered* GetLinesDBT() const override { return m_pDocument->GetLinesDBT(); }
    // Gives false for a record that is no sales line and then leaves `line` as it was, so callers
    // must check the result before using it.
    bool LineOf(SqlRecord* record, GridLine& line) const override {
        auto* typed = dynamic_cast<erp::TSaleDocDetail*>(record);
        if (!typed) return false;
        line = hubparts::MakeGridLine(*typed, typed->SaleDocId,
                                      AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(typed));
        return true;
    }
    DataStr HeaderPriceList() const override { return m_pDocument->GetHeader()->PriceList; }
    // Counting the calls shows whether the calculations asked for weights without any weight
    // having to be worked out.
    void UpdateWeights(GridLine& /*line*/, bool /*totalsAlways*/) override { ++weights; }

    int weights = 0;

private:
    erp::DSaleDoc* m_pDocument;
};

class GridLineCalculationsTest : public VuotiGridFixture {
protected:
    void SetUp() override {
        VuotiGridFixture::SetUp();
        emptiestest::Excise("BEER");
    }

    // A new delivery note of C1 with one BEER line of 10 PZ, and the calculations of `kind`
    // on it; with `window` the document has one.
    void Open(const GridLineKind& kind, bool window = false) {
        // The first argument after the document class decides about the window: "Default" opens
        // the note with one, "BackGround" without.
        ADMObj* adm = manager().RunADMDocument(erp::ADMSaleDocObj::admADMSaleDocObj,
                                               window ? "Default" : "BackGround", kDeliveryNotes);
        document = adm ? dynamic_cast<erp::DSaleDoc*>(adm->GetDocument()) : nullptr;
        ASSERT_NE(document, nullptr);
        Fill(document, "C1", {{"BEER", "PZ", 10}});
        document->GetLinesDBT()->SetCurrentRow(0);
        lines = std::make_unique<SaleDocLines>(document);
        calculations =
            std::make_unique<hubparts::GridLineCalculations>(*GridOf(document), kind, *lines);
        // The line is made once, here. The tests then change the record and pass this same line,
        // and the calculations see the new values.
        ASSERT_TRUE(lines->LineOf(Line(), line));
    }
    void Close() {
        // Taken down in the reverse order of building: the calculations use the lines, and the
        // lines point to the document.
        calculations.reset();
        lines.reset();
        manager().CloseAllDocuments();
    }
    erp::TSaleDocDetail* Line() const { return document->GetLinesDBT()->GetDetail(0); }
    hubtables::TSaleDocDetailAddOn* AddOn() const { return PalletsOf(Line()); }

    // The sales documents' kind with one flag set to `value`.
    static GridLineKind With(bool GridLineKind::*flag, bool value) {
        // Works on a copy, so the shared kind of the sales documents stays as it is for the other
        // tests. The member pointer lets one helper serve every flag.
        GridLineKind kind = hubparts::SaleDocLineKind();
        kind.*flag = value;
        return kind;
    }

    erp::DSaleDoc* document = nullptr;
    std::unique_ptr<SaleDocLines> lines;
    std::unique_ptr<hubparts::GridLineCalculations> calculations;
    GridLine line;
};

TEST_F(GridLineCalculationsTest, TypedExciseStaysOnlyWhereTheKindKeepsIt) {
    for (const bool keeps : {true, false}) {
        SCOPED_TRACE(keeps ? "keeps" : "replaces");
        const GridLineKind kind = With(&GridLineKind::keepsTypedExcise, keeps);
        Open(kind);
        // 0.09 stands for a typed value and differs from the item's 0.05, so the result tells
        // which of the two won.
        AddOn()->MarkState = 0.09;
        calculations->CaricaDatiAccisa(line);
        EXPECT_DOUBLE_EQ(AddOn()->MarkState, keeps ? 0.09 : 0.05);
        // An empty column takes the item's either way.
        EXPECT_DOUBLE_EQ(AddOn()->InlandDuty, 0.30);
        Close();
    }
}

TEST_F(GridLineCalculationsTest, AnExcisedLineIsStoredOnlyWhereTheKindSaysSo) {
    SetParameter("IsInlandDuty", "1");
    for (const bool stores : {true, false}) {
        SCOPED_TRACE(stores ? "stores" : "leaves");
        const GridLineKind kind = With(&GridLineKind::storesExcisedLine, stores);
        Open(kind);
        Line()->UnitValue = 2.00;
        calculations->CaricaDatiAccisa(line);
        // Cleared after the excise is loaded, so that only DoUnitValue can turn it on again before
        // the check.
        Line()->SetStorable(false);
        calculations->DoUnitValue(line, false);
        EXPECT_EQ(Line()->IsStorable(), stores);
        // 2.00 + 0.30 + 0.05 + 0.01 + 0.02 a piece, in both amounts of a sales line.
        EXPECT_DOUBLE_EQ(Line()->TaxableAmount, 23.80);
        EXPECT_DOUBLE_EQ(Line()->TotalAmount, 23.80);
        Close();
    }
}

TEST_F(GridLineCalculationsTest, WeightsFollowThePriceOnlyWhereTheKindUpdatesThem) {
    for (const bool updates : {true, false}) {
        SCOPED_TRACE(updates ? "updates" : "leaves");
        const GridLineKind kind = With(&GridLineKind::updatesWeights, updates);
        Open(kind);
        calculations->DoUnitValue(line, false);
        // Open makes a new SaleDocLines in each pass, so the count starts from zero.
        EXPECT_EQ(lines->weights, updates ? 1 : 0);
        Close();
    }
}

TEST_F(GridLineCalculationsTest, TheTypicalPriceIsAskedOnlyWhereTheKindAsksIt) {
    SetParameter("IsStandardPrice", "1");
    for (const bool asks : {true, false}) {
        SCOPED_TRACE(asks ? "asks" : "does not ask");
        const GridLineKind kind = With(&GridLineKind::asksTypicalPrice, asks);
        // This test opens the note with a window, unlike the others, because it watches the
        // commands posted for it.
        Open(kind, true);
        // Empties the queue of whatever opening the document posted, so that the counts below
        // start from zero.
        CCommandBus::Get().Pump();
        calculations->DoUnitValue(line, true);
        EXPECT_EQ(CCommandBus::Get().GetPendingCount(), asks ? 1u : 0u);
        calculations->OnDiscountChanged();
        // The first request is still waiting, as nothing pumps the queue in between, so the second
        // brings the count to 2.
        EXPECT_EQ(CCommandBus::Get().GetPendingCount(), asks ? 2u : 0u);
        // Drops the waiting requests before the document closes; otherwise they would outlive it
        // and be counted in the next pass.
        CCommandBus::Get().ForgetDocument(document);
        Close();
    }
}

TEST_F(GridLineCalculationsTest, TheLastLinesLotIsChosenAgainOnlyWhereTheKindRecalculatesIt) {
    SetParameter("PacksUoMMoviment", "1");
    emptiestest::LotManaged("BEER");
    for (const bool recalculates : {true, false}) {
        SCOPED_TRACE(recalculates ? "recalculates" : "keeps");
        const GridLineKind kind = With(&GridLineKind::recalculatesLot, recalculates);
        Open(kind);
        // A lot already on the line. Choosing again clears it here, so an empty lot is the sign
        // that the recalculation took place.
        Line()->Lot = "L1";
        calculations->CalcolaQtaVuoti();
        EXPECT_EQ(Line()->Lot.IsEmpty(), recalculates);
        Close();
    }
}

TEST_F(GridLineCalculationsTest, OnlyPalletsMakeTheQuantityFollowThePacksWhereTheKindSaysSo) {
    SetParameter("PalletManagement", "1");
    for (const bool withPallets : {true, false}) {
        SCOPED_TRACE(withPallets ? "with pallets" : "packs only");
        const GridLineKind kind = With(&GridLineKind::baseQuantityWithPallets, withPallets);
        Open(kind);
        // The packs are counted in PZ, the line's own unit, so 3 packs make 3 pieces. If the
        // quantity does not follow them it stays at the 10 set by Open.
        Line()->PacksUoM = "PZ";
        Line()->Packs = 3;
        AddOn()->IsPacksAuto = true;
        calculations->CalcolaQtaVuoti(line);
        EXPECT_DOUBLE_EQ(Line()->Qty, withPallets ? 3 : 10);
        Close();
    }
}

// An edit's steps each recalculate the line; the document's totals are summed as its handler
// ends, from the line as the last step left it.
TEST_F(GridLineCalculationsTest, AnEditsHandlerLeavesTheTotalsOfTheLineItLeaves) {
    // With this parameter on the quantity follows the packs without pallet management, so 3 packs
    // turn the 10 pieces into 3.
    SetParameter("PacksUoMMoviment", "1");
    Open(hubparts::SaleDocLineKind());
    Line()->UnitValue = 2.00;
    Line()->PacksUoM = "PZ";
    Line()->Packs = 3;
    AddOn()->IsPacksAuto = true;
    erp::TSaleDocSummary* summary = document->GetSummary();
    ASSERT_NE(summary, nullptr);
    for (const bool item : {true, false}) {
        SCOPED_TRACE(item ? "item" : "quantity");
        // A marker that the handler has to replace. It is set again in each pass, so the second
        // handler cannot pass on the total left by the first.
        summary->TaxableAmount = 99.0;
        if (item)
            calculations->OnItemChanged();
        else
            calculations->OnQuantityChanged();
        EXPECT_DOUBLE_EQ(Line()->Qty, 3);
        // Keeps the next check from passing with two zeros.
        EXPECT_GT(Line()->TaxableAmount, 0.0);
        // The document has a single line, so its total must equal that line's amount after the
        // last step. A sum taken earlier in the handler would still hold the amount from before a
        // later step.
        EXPECT_DOUBLE_EQ(summary->TaxableAmount, Line()->TaxableAmount);
    }
    // Outside a handler a step sums them at once.
    summary->TaxableAmount = 99.0;
    Line()->Packs = 4;
    // Called directly and not from a handler, so there is no later moment at which the total would
    // be summed.
    calculations->CalcolaQtaVuoti(line);
    EXPECT_DOUBLE_EQ(summary->TaxableAmount, Line()->TaxableAmount);
    Close();
}

TEST_F(GridLineCalculationsTest, ALineWithoutContainerBringsItsPalletsOnlyWhereTheKindSaysSo) {
    SetParameter("PalletManagement", "1");
    for (const bool brings : {true, false}) {
        SCOPED_TRACE(brings ? "brings" : "leaves");
        // The kind stays the same in both passes; what varies is the argument given to
        // IncludiRiga.
        Open(hubparts::SaleDocLineKind());
        AddOn()->Pallet = "PAL";
        AddOn()->PalletNo = 2.0;
        hubparts::testgrid::CDTestSalesGrigliaVuoti* grid = GridOf(document);
        // Removes the rows the grid already built from the document, so that what is counted below
        // comes from IncludiRiga alone.
        grid->CancellaRigheVuoti();
        grid->IncludiRiga(line, brings);
        const auto rows = Rows(grid);
        if (brings) {
            ASSERT_EQ(rows.size(), 1u);
            // The row carries the container PALLET and not the line's pallet code PAL, and the
            // line's 2 pallets become 2 delivered.
            EXPECT_EQ(rows[0]->Empty, "PALLET");
            EXPECT_DOUBLE_EQ(rows[0]->DeliveredQty, 2);
        } else {
            EXPECT_TRUE(rows.empty());
        }
        Close();
    }
}

// Orders and quotations keep neither lots nor weights, ask no typical price and replace typed
// excise; every sales-side grid brings the pallets of a line without container; only orders share
// the sales documents' base quantity with pallets.
TEST(GridLineKindTest, EachKindOfDocumentTakesItsOwnRules) {
    // Each case gives two flags of their own and one value shared by the five remaining flags,
    // which are expected to be equal within a kind. A kind that sets one of those five differently
    // needs its own column here.
    const struct {
        const GridLineKind& kind;
        bool withoutContainer, withPallets, others;
    } cases[] = {
        {hubparts::SaleDocLineKind(), true, true, true},
        {hubparts::SaleOrderGridKind(), true, true, false},
        {hubparts::CustQuotaGridKind(), true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.className);
        EXPECT_EQ(c.kind.palletsWithoutContainer, c.withoutContainer);
        EXPECT_EQ(c.kind.baseQuantityWithPallets, c.withPallets);
        for (const bool flag :
             {c.kind.keepsTypedExcise, c.kind.recalculatesLot, c.kind.updatesWeights,
              c.kind.asksTypicalPrice, c.kind.storesExcisedLine})
            EXPECT_EQ(flag, c.others);
    }
}

// A sales-side line keeps its profit on the sale price; a purchase line has its purchase price
// and no profit.
TEST(GridLineExtrasTest, ThePriceWithExciseAndTheProfitAreTheLinesOwn) {
    hubtables::TSaleDocDetailAddOn sale;
    const hubparts::GridLineExtras saleExtras = hubparts::ExtrasOf(sale);
    // Compares addresses: the extras point into the record itself, so writing through them changes
    // the line.
    EXPECT_EQ(saleExtras.priceWithExcise, &sale.SalePrice);
    EXPECT_EQ(saleExtras.absProfit, &sale.AbsProfit);
    EXPECT_EQ(saleExtras.percProfit, &sale.PercProfit);
    cratestables::TPurchaseDocDetailAddOn purchase;
    const hubparts::GridLineExtras purchaseExtras = hubparts::ExtrasOf(purchase);
    EXPECT_EQ(purchaseExtras.priceWithExcise, &purchase.PurchasePrice);
    EXPECT_EQ(purchaseExtras.pallet, &purchase.Pallet);
    // Null marks a line that keeps no profit, so code that writes a profit has to test the pointer
    // first.
    EXPECT_EQ(purchaseExtras.absProfit, nullptr);
    EXPECT_EQ(purchaseExtras.percProfit, nullptr);
}

}  // namespace
