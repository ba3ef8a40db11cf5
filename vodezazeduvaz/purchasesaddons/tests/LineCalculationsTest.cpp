// A purchase line's packs, pallets, net goods, excise and purchase price as the user edits it.
#include "PurchaseGridFixture.h"
#include "erp/core/HostEnums.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/purchases/PurchasesControlIds.h"
#include "erp/purchases/TPurchaseDocShipping.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "tbgenlib/CCommandBus.h"
#include "tboledb/SqlConnection.h"
#include "vodezazeduvaz/dbl/TPurchaseOrdDetailsAddOn.h"

namespace {

using cratestables::TPurchaseDocDetailAddOn;
using hubparts::GridLine;

// Gives a test the pieces a calculation works on: the document, its line, the line's extra columns
// and the grid. Values are set on the line, handed over through a GridLine and read back from the
// same line, so the calculations must write through to the record. A test may also set the
// document itself, but has to do so before it asks for grid().
class LineCalculationsTest : public PurchaseGridFixture {
protected:
    // One line of a new bill of lading, with the extra columns.
    erp::TPurchaseDocDetail* OneLine(const Line& l, const char* supplier = "S1") {
        // Kept in the member because grid() finds its grid from it. A null line means the document
        // did not open or start a new record, so callers assert on the result first.
        document = OpenBackGround();
        if (!document || !document->ADMNewDocument()) return nullptr;
        document->GetHeader()->Supplier = supplier;
        return AddLine(document, l);
    }
    static TPurchaseDocDetailAddOn& AddOn(erp::TPurchaseDocDetail* line) {
        return *AddOnFieldsOf<TPurchaseDocDetailAddOn>(line);
    }
    Grid* grid() { return GridOf(document); }

    erp::DPurchaseDoc* document = nullptr;
};

// The pack unit is converted to the line's unit: 2 CT of 12 give 24 PZ, and 1 KG gives 2.5 CT.
// Zero packs count as one, hence 12. With the same unit on both sides, or with no pack unit, the
// quantity is the number of packs itself.
TEST_F(LineCalculationsTest, PacksGiveTheQuantityInTheLinesUnit) {
    // 2 crates of 12 bottles are 24 bottles.
    const struct {
        const char* uom;
        const char* packsUoM;
        double packs;
        double qty;
    } cases[] = {{"PZ", "CT", 2, 24},
                 {"PZ", "CT", 0, 12},
                 {"CT", "KG", 1, 2.5},
                 {"CT", "CT", 3, 3},
                 {"PZ", "", 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.packsUoM) + " to " + c.uom + " " + std::to_string(c.packs));
        erp::TPurchaseDocDetail* line = OneLine({"BEER", c.uom, 0, c.packsUoM, c.packs});
        ASSERT_NE(line, nullptr);
        // The automatic packs flag is set before the calculation, which is to derive the quantity
        // from the packs.
        AddOn(line).IsPacksAuto = true;
        GridLine view = hubparts::MakePurchaseGridLine(*line);
        grid()->LineCalculations().CalcolaQtaVuoti(view);
        EXPECT_DOUBLE_EQ(line->Qty, c.qty);
        manager().CloseAllDocuments();
    }
}

TEST_F(LineCalculationsTest, TheGridFollowsAChangeOfPacksAtOnce) {
    erp::TPurchaseDocDetail* line = OneLine({"BEER", "PZ", 0, "CT", 2});
    ASSERT_NE(line, nullptr);
    AddOn(line).IsPacksAuto = true;
    GridLine view = hubparts::MakePurchaseGridLine(*line);
    grid()->LineCalculations().CalcolaQtaVuoti(view);
    ASSERT_EQ(grid()->GetRowCount(), 1);
    // The grid counts containers, not goods: 2 cases bring 2 crates, although the line's quantity
    // is 24 bottles.
    EXPECT_DOUBLE_EQ(grid()->GetGrigliaVuotiAcqDetail(0)->DeliveredQty, 2);
}

// The item chosen on the grid or on the line's detail form: the line's packs become its
// quantity and the grid takes its crates.
TEST_F(LineCalculationsTest, AnItemChosenOnTheGridOrOnTheLineFormFillsTheLine) {
    using namespace erp::purchases_ids;
    for (const UINT control : {IDC_PD_ITEM, IDC_PD_ITEM_DETAIL}) {
        SCOPED_TRACE(control);
        erp::TPurchaseDocDetail* line = OneLine({"BEER", "PZ", 0, "CT", 2});
        ASSERT_NE(line, nullptr);
        AddOn(line).IsPacksAuto = true;
        // The command carries the document and the control but no line, so the current row has to
        // say which line was edited.
        document->GetLinesDBT()->SetCurrentRow(0);
        ASSERT_TRUE(AfxSendCommand(document, control, EN_VALUE_CHANGED));
        EXPECT_DOUBLE_EQ(line->Qty, 24);
        EXPECT_EQ(grid()->GetRowCount(), 1);
        manager().CloseAllDocuments();
    }
}

// The packs typed on the line whose item was just typed take the master data as the item's
// command read them; another program's commit is seen by the next item typed, by an edit of
// another line, and by the save.
TEST_F(LineCalculationsTest, AContainerChangedByAnotherProgramIsSeenByTheNextLineAndTheSave) {
    using namespace erp::purchases_ids;
    using Rows = std::vector<std::pair<std::string, double>>;
    erp::TPurchaseDocDetail* first = OneLine({"BEER", "PZ", 0, "CT", 2});
    ASSERT_NE(first, nullptr);
    SqlConnection other;
    other.Open(company.GetDatabasePath().string(), false);
    // Commits a new container for the CT unit through the second connection, so the open document
    // is not told of the change.
    const auto containerOfCases = [&](const char* empty) {
        other.Execute("UPDATE QV_EmptyAssociation SET Empty = ? WHERE UoM = 'CT'", {empty});
    };
    // Finds the line's row by its address and makes it current before sending the command. A
    // failed assertion leaves this lambda only; the test goes on.
    const auto send = [&](erp::TPurchaseDocDetail* line, UINT control) {
        for (int i = 0; i < document->GetLinesDBT()->GetSize(); ++i)
            if (document->GetLinesDBT()->GetRow(i) == line)
                document->GetLinesDBT()->SetCurrentRow(i);
        ASSERT_TRUE(AfxSendCommand(document, control, EN_VALUE_CHANGED));
    };
    // Stands for a user who types a new line: the packs and the automatic flag are in place before
    // the item's command runs and reads the master data.
    const auto typed = [&](double packs) {
        erp::TPurchaseDocDetail* line = AddLine(document, {"BEER", "PZ", 0, "CT", packs});
        AddOn(line).IsPacksAuto = true;
        send(line, IDC_PD_ITEM);
        return line;
    };
    const auto rows = [&] {
        Rows rows;
        for (const Row* row : GridRows(grid()))
            rows.emplace_back(row->Empty.GetString(), row->DeliveredQty.GetValue());
        return rows;
    };
    AddOn(first).IsPacksAuto = true;
    send(first, IDC_PD_ITEM);
    ASSERT_EQ(rows(), (Rows{{"CRATE", 2}}));

    containerOfCases("KEG");
    erp::TPurchaseDocDetail* second = typed(1);
    // The second line's item command reads the association again and applies it to the first line
    // too: 2 + 1 cases, now all in KEG.
    EXPECT_EQ(rows(), (Rows{{"KEG", 3}}));

    containerOfCases("PALLET");
    // The association changed after this line's item was read. Its packs still convert to 2 x 12 =
    // 24 bottles; the grid's rows are compared after the next edit, on the other line.
    second->Packs = 2.0;
    send(second, IDC_PD_PACKS);
    EXPECT_DOUBLE_EQ(second->Qty, 24);
    first->Packs = 3.0;
    send(first, IDC_PD_PACKS);
    // Editing the first line, whose item was not the last one typed, brings in the new container
    // for both: 3 + 2 = 5.
    EXPECT_EQ(rows(), (Rows{{"PALLET", 5}}));

    erp::TPurchaseDocDetail* third = typed(1);
    containerOfCases("BOTTLE");
    third->Packs = 2.0;
    send(third, IDC_PD_PACKS);
    // The last change came after the third line's item command, so the save has to read the
    // associations again. It stores one row for the three lines, 3 + 2 + 2 = 7, under BOTTLE.
    ASSERT_TRUE(document->ADMSaveDocument()) << document->GetMessages()->ToString();
    EXPECT_EQ(company.GetConnection().Query(
                  "SELECT Empty, DeliveredQty FROM QV_PurchaseEmptyMovDetail ORDER BY Line"),
              (std::vector<std::vector<DbValue>>{{"BOTTLE", 7.0}}));
}

// The item's command reads every unit of the item and its containers: the unit typed next on
// its line is found as a read of that unit finds it, one stored in small letters too, and a
// unit the item does not have moves no container.
TEST_F(LineCalculationsTest, AUnitTypedAfterItsItemIsFoundAsItsOwnReadFindsIt) {
    using namespace erp::purchases_ids;
    using Rows = std::vector<std::pair<std::string, double>>;
    // With 2 packs on the line, CT and SX bring one container a pack. MIX brings two kinds, 6
    // crates and 1 keg a pack, hence 12 and 2. An unknown or blank unit leaves the grid empty.
    const struct {
        const char* packsUoM;
        Rows rows;
    } cases[] = {{"CT", {{"CRATE", 2}}},
                 {"SX", {{"BOTTLE", 2}}},
                 {"MIX", {{"CRATE", 12}, {"KEG", 2}}},
                 {"XX", {}},
                 {"", {}}};
    // Stored in small letters while the case types SX, so the lookup has to ignore case in both
    // the unit and its association.
    purchasegrid::Unit("BEER", "sx", 6, 1);
    purchasegrid::Association("BEER", "sx", "BOTTLE");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packsUoM);
        erp::TPurchaseDocDetail* line = OneLine({"BEER", "PZ", 0, "", 2});
        ASSERT_NE(line, nullptr);
        document->GetLinesDBT()->SetCurrentRow(0);
        // The item's command runs while the pack unit is still blank. The unit typed afterwards
        // must then be found among the units that this command read.
        ASSERT_TRUE(AfxSendCommand(document, IDC_PD_ITEM, EN_VALUE_CHANGED));
        line->PacksUoM = c.packsUoM;
        ASSERT_TRUE(AfxSendCommand(document, IDC_PD_PACKS_UOM, EN_VALUE_CHANGED));
        Rows rows;
        for (const Row* row : GridRows(grid()))
            rows.emplace_back(row->Empty.GetString(), row->DeliveredQty.GetValue());
        EXPECT_EQ(rows, c.rows);
        manager().CloseAllDocuments();
    }
}

// A started pallet counts as a whole one. PAL holds 10 packs, so 23 packs need 3 pallets, 20 need
// 2 and 1 needs 1.
TEST_F(LineCalculationsTest, ChoosingAPalletUnitCountsThePalletsTheLineFills) {
    // P0 is stored with zero packs a pallet, which cannot be divided by; the count is then 1
    // whatever the packs. The 120 bottles are not used instead: they are 10 cases and would give
    // 3.
    purchasegrid::Unit("BEER", "P0", 120, 0);
    // P0 needs a container of its own, since a pallet unit without one keeps the old count, as the
    // next test shows.
    purchasegrid::Association("BEER", "P0", "PALLET");
    const struct {
        const char* pallet;
        double packs;
        double pallets;
    } cases[] = {{"PAL", 23, 3}, {"PAL", 20, 2}, {"PAL", 1, 1}, {"P0", 23, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pallet) + " " + std::to_string(c.packs));
        erp::TPurchaseDocDetail* line = OneLine({"BEER", "PZ", 0, "CT", c.packs, c.pallet});
        ASSERT_NE(line, nullptr);
        AddOn(line).IsPalletAuto = true;
        GridLine view = hubparts::MakePurchaseGridLine(*line);
        grid()->LineCalculations().DoCodicePedana(view);
        EXPECT_DOUBLE_EQ(AddOn(line).PalletNo, c.pallets);
        manager().CloseAllDocuments();
    }
}

TEST_F(LineCalculationsTest, APalletUnitWithoutAContainerIsReportedAndKeepsTheCount) {
    // The 7 pallets typed differ from the 3 that 23 packs would fill at 10 a pallet, so a
    // recalculated count would show.
    erp::TPurchaseDocDetail* line = OneLine({"BEER", "PZ", 0, "CT", 23, "NOPAL", 7});
    ASSERT_NE(line, nullptr);
    AddOn(line).IsPalletAuto = true;
    GridLine view = hubparts::MakePurchaseGridLine(*line);
    grid()->LineCalculations().DoCodicePedana(view);
    EXPECT_DOUBLE_EQ(AddOn(line).PalletNo, 7);
}

// The reverse of choosing a pallet unit: pallets times packs a pallet, with a fraction of a pack
// dropped. At 10 a pallet, 2.5 pallets give 25 packs, and 2.55 give 25.5, cut to 25.
TEST_F(LineCalculationsTest, TypedPalletsGiveWholePacks) {
    // With 100 packs a pallet, 0.29 x 100 comes out just under 29 in floating point. A plain cut
    // would give 28, so the rounding down has to allow for that error.
    purchasegrid::Unit("BEER", "P100", 1200, 100);
    const struct {
        const char* pallet;
        double pallets;
        double packs;
    } cases[] = {{"PAL", 2.5, 25}, {"PAL", 2.55, 25}, {"P100", 0.29, 29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pallets));
        erp::TPurchaseDocDetail* line = OneLine({"BEER", "PZ", 0, "CT", 0, c.pallet, c.pallets});
        ASSERT_NE(line, nullptr);
        AddOn(line).IsPalletAuto = true;
        GridLine view = hubparts::MakePurchaseGridLine(*line);
        grid()->LineCalculations().DoNrPedane(view);
        EXPECT_DOUBLE_EQ(line->Packs, c.packs);
        manager().CloseAllDocuments();
    }
}

TEST_F(LineCalculationsTest, ThePurchasePriceAddsTheExcisePerUnitOfTheLine) {
    emptiestest::Excise("BEER");
    const struct {
        const char* name;
        const char* uom;
        DWORD lineType;
        double amount;
        double purchasePrice;
    } cases[] = {
        // 9 + (0.30 + 0.05 + 0.01 + 0.02) x 12 bottles a case, for 2 cases.
        {"in cases", "CT", erp::enums::SaleLineGoods, 27.12, 13.56},
        {"in the base unit", "PZ", erp::enums::SaleLineGoods, 18.76, 9.38},
        {"a note has no price", "CT", erp::enums::SaleLineNote, 0, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        erp::TPurchaseDocDetail* line = OneLine({"BEER", c.uom, 2});
        ASSERT_NE(line, nullptr);
        line->LineType = DataEnum(c.lineType);
        line->UnitValue = 9;
        // A value that no priced case yields: the goods lines must replace it, and the note must
        // keep it.
        AddOn(line).PurchasePrice = 99;
        GridLine view = hubparts::MakePurchaseGridLine(*line);
        // The excise has to be loaded on the line before DoCalcoloAccisa can add it to the price.
        grid()->CaricaDatiAccisa(view);
        // Set by hand because DoUnitValue, which works out the net goods from the unit value and
        // the discount, is not called here.
        AddOn(line).NetGoods = 9;
        // The call has two results: it returns the line's amount and writes the price per unit
        // into PurchasePrice. In the base unit that is 9 + 0.38 = 9.38, and 18.76 for 2.
        EXPECT_NEAR(grid()->DoCalcoloAccisa(view), c.amount, 1e-9);
        EXPECT_NEAR(AddOn(line).PurchasePrice, c.purchasePrice, 1e-9);
        manager().CloseAllDocuments();
    }
}

TEST_F(LineCalculationsTest, AnItemWithoutExciseIsBoughtAtItsNetPrice) {
    erp::TPurchaseDocDetail* line = OneLine({"BEER", "PZ", 3});
    ASSERT_NE(line, nullptr);
    line->UnitValue = 10;
    line->DiscountFormula = "10";
    AddOn(line).PurchasePrice = 99;
    // A duty left from before: loading the excise of an item that has none must clear it, or it
    // would be added to the price.
    AddOn(line).InlandDuty = 5;
    GridLine view = hubparts::MakePurchaseGridLine(*line);
    grid()->CaricaDatiAccisa(view);
    // 10 less the 10 percent discount is 9 net, and with no excise to add the purchase price is
    // the same 9.
    grid()->DoUnitValue(view);
    EXPECT_DOUBLE_EQ(AddOn(line).InlandDuty, 0);
    EXPECT_DOUBLE_EQ(AddOn(line).NetGoods, 9);
    EXPECT_DOUBLE_EQ(AddOn(line).PurchasePrice, 9);
}

// An intra-EU supplier's excise is charged apart: an excise line's amount is the host's own,
// whatever amount it came with (one a national supplier's save left with the excise in it).
TEST_F(LineCalculationsTest, AnIntraEUSuppliersExciseLinesLeaveTheExciseOutAndTheOthersArePriced) {
    purchasegrid::Supplier("EU1", true);
    emptiestest::Excise("BEER");
    document = OpenBackGround();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->ADMNewDocument());
    document->GetHeader()->Supplier = "EU1";
    erp::TPurchaseDocDetail* first = AddLine(document, {"BEER", "PZ", 2});
    erp::TPurchaseDocDetail* second = AddLine(document, {"BEER", "PZ", 2});
    erp::TPurchaseDocDetail* plain = AddLine(document, {"RESO", "NR", 4});
    for (erp::TPurchaseDocDetail* line : {first, second, plain}) {
        line->UnitValue = 9;
        // A wrong amount on purpose, so that the pass must work out the amount again instead of
        // keeping it.
        line->LineAmount = 1;
        GridLine view = hubparts::MakePurchaseGridLine(*line);
        grid()->CaricaDatiAccisa(view);
    }
    grid()->LineCalculations().RicalcolaAccisa(false);
    for (erp::TPurchaseDocDetail* line : {first, second}) {
        // The amount is 2 x 9 without excise, while the purchase price still includes the 0.38 a
        // bottle. Only the amount leaves the excise out.
        EXPECT_DOUBLE_EQ(line->LineAmount, 18);
        EXPECT_NEAR(AddOn(line).PurchasePrice, 9.38, 1e-9);
    }
    EXPECT_DOUBLE_EQ(plain->LineAmount, 36);
    EXPECT_DOUBLE_EQ(AddOn(plain).PurchasePrice, 9);
}

}  // namespace

namespace {

TEST_F(LineCalculationsTest, ALoadedLineTakesTheExciseOfTheLineItWasLoadedFrom) {
    emptiestest::Excise("BEER");
    // The bill of lading's line, its excise typed as the supplier charged it.
    erp::TPurchaseDocDetail* source = OneLine({"BEER", "PZ", 2});
    ASSERT_NE(source, nullptr);
    AddOn(source).InlandDuty = 0.50;
    // Typed: the person's value, which the save keeps where it would give the item's.
    ASSERT_TRUE(document->OnValueTyped(nullptr, &AddOn(source).InlandDuty));
    ASSERT_TRUE(document->ADMSaveDocument()) << document->GetMessages()->ToString();
    manager().CloseAllDocuments();
    // The order line of position 3.
    erp::TPurchaseOrdDetails order;
    order.PurchaseOrdId = 9;
    order.Line = 3;
    AddOnFieldsOf<cratestables::TPurchaseOrdDetailsAddOn>(&order)->InlandDuty = 0.70;
    InsertRecord(order);

    document = OpenBackGround(kInvoices);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->ADMNewDocument());
    document->GetHeader()->Supplier = "S1";
    erp::TPurchaseDocDetail* fromBill = AddLine(document, {"BEER", "PZ", 2});
    fromBill->SourceDocId = 1;
    fromBill->SourceLine = 1;
    erp::TPurchaseDocDetail* fromOrder = AddLine(document, {"BEER", "PZ", 2});
    fromOrder->SourceOrderId = 9;
    fromOrder->SourcePosition = 3;
    // Points to a bill that is not stored. With no source to read, the line must keep the 0.10 it
    // already has.
    erp::TPurchaseDocDetail* gone = AddLine(document, {"BEER", "PZ", 2});
    gone->SourceDocId = 44;
    gone->SourceLine = 1;
    AddOn(gone).InlandDuty = 0.10;
    // Passing true takes the duty from the source line: by document and line for the bill, by
    // order and position for the order. The other tests pass false.
    grid()->LineCalculations().RicalcolaAccisa(true);
    EXPECT_DOUBLE_EQ(AddOn(fromBill).InlandDuty, 0.50);
    EXPECT_DOUBLE_EQ(AddOn(fromOrder).InlandDuty, 0.70);
    EXPECT_DOUBLE_EQ(AddOn(gone).InlandDuty, 0.10);
    // 1 + 0.50 duty typed + 0.08 of the item's mark, conai and transport, which the bill's
    // save gave its line, 2 bottles.
    EXPECT_NEAR(fromBill->LineAmount, 3.16, 1e-9);
}

}  // namespace

namespace {

// One choice sets off the whole chain: 20 cases at 10 a pallet are 2 pallets, 20 x 12 are 240
// bottles, and 240 x 1.2 is a gross weight of 288. The document has this line alone, so its
// shipping weight is the same.
TEST_F(LineCalculationsTest, PalletsChosenOnAGoodsLineWeighItAndTheDocumentsGoods) {
    erp::TItemsGoodsData goods;
    goods.Item = "BEER";
    goods.NetWeight = 1.0;
    goods.GrossWeight = 1.2;
    goods.GrossVolume = 0.001;
    InsertRecord(goods);
    erp::TPurchaseDocDetail* line = OneLine({"BEER", "PZ", 0, "CT", 20, "PAL"});
    ASSERT_NE(line, nullptr);
    AddOn(line).IsPalletAuto = true;
    AddOn(line).IsPacksAuto = true;
    GridLine view = hubparts::MakePurchaseGridLine(*line);
    grid()->LineCalculations().DoCodicePedana(view);
    EXPECT_DOUBLE_EQ(AddOn(line).PalletNo, 2);
    EXPECT_DOUBLE_EQ(line->Qty, 240);
    EXPECT_DOUBLE_EQ(line->GrossWeight, 288);
    EXPECT_DOUBLE_EQ(document->GetShipping()->GrossWeight, 288);
    // The grid has the cases and the pallets.
    ASSERT_EQ(grid()->GetRowCount(), 2);
}

}  // namespace

namespace {

// The events take the line record itself and build on each other: the first loads the excise, the
// second prices the line with it, and the third copies the purchase price into the unit value.
TEST_F(LineCalculationsTest, OtherLibrariesAskForTheLinesExciseByNamedEvents) {
    emptiestest::Excise("BEER");
    erp::TPurchaseDocDetail* line = OneLine({"BEER", "PZ", 2});
    ASSERT_NE(line, nullptr);
    line->UnitValue = 9;
    document->FireAction("OnCaricaDatiAccisa", line);
    EXPECT_DOUBLE_EQ(AddOn(line).InlandDuty, 0.30);
    document->FireAction("OnCalculateCustomAccisa", line);
    EXPECT_NEAR(AddOn(line).PurchasePrice, 9.38, 1e-9);
    EXPECT_NEAR(line->LineAmount, 18.76, 1e-9);
    document->FireAction("OnPurchasePrice", line);
    EXPECT_NEAR(line->UnitValue, 9.38, 1e-9);
}

}  // namespace

namespace {

// Notes, references and descriptive lines carry no goods: the pass over the whole document
// leaves them as they are and announces no net value for them.
TEST_F(LineCalculationsTest, TheDocumentsExcisePassSkipsNotesReferencesAndDescriptiveLines) {
    const auto& cases = purchasegrid::kExcisePassCases;
    document = OpenBackGround(kInvoices);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->ADMNewDocument());
    document->GetHeader()->Supplier = "S1";
    // Filled in the order of the cases, so that one index serves both when the results are
    // checked.
    std::vector<erp::TPurchaseDocDetail*> lines;
    for (const auto& c : cases) {
        erp::TPurchaseDocDetail* line = AddLine(document, {"RESO", "NR", 2});
        ASSERT_NE(line, nullptr);
        line->LineType = DataEnum(c.lineType);
        line->UnitValue = 9;
        line->LineAmount = 1;
        // 99 and the amount of 1 differ from what pricing gives, 9 net and 2 x 9 = 18, so a line
        // that was skipped can be told from one that was priced.
        AddOn(line).NetGoods = 99;
        lines.push_back(line);
    }
    grid()->LineCalculations().RicalcolaAccisa(false);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(DataEnum(cases[i].lineType).GetItemValue());
        EXPECT_DOUBLE_EQ(AddOn(lines[i]).NetGoods, cases[i].priced ? 9 : 99);
        EXPECT_DOUBLE_EQ(lines[i]->LineAmount, cases[i].priced ? 18 : 1);
    }
}

}  // namespace
