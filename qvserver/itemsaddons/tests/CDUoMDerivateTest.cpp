// Containers and pallets on the item's units of measure, and the unit its pallets are issued in.
#include "ItemsHooksFixture.h"
#include "erp/items/CDItemsPricesPolicies.h"
#include "qvserver/itemsaddons/ItemsAddOnsIds.h"
#include "tbgenlib/MessageBoxScript.h"

namespace {

using namespace hubitemshooks;
using ::testing::ElementsAre;

// Exercises what is added to the units of measure tab: six grid columns and a combo for the unit
// in which pallets are issued. Values go in through the grid or the combo, and are checked in the
// host's unit and goods tables after saving. Wrong codes are tried too, each with a scripted
// message that names the refused code. The combo depends on a company parameter, so that test
// opens the item once with it off and once with it on.
class CDUoMDerivateTest : public ItemsHooksFixture {
protected:
    static CBodyEdit* UnitsGrid(erp::DItems* document) {
        return Control<CBodyEdit>(document, kItemsTabs, erp::items_ids::IDD_UNITS_OF_MEASURE,
                                  erp::items_ids::IDC_COMPARABLE_UOM_GRID);
    }
    static std::vector<std::string> ColumnNames(const CBodyEdit* grid) {
        std::vector<std::string> names;
        for (const auto& column : grid->GetColumns()) names.push_back(column->GetName());
        return names;
    }
    std::vector<Row> StoredUnits(const std::string& item) {
        return Query(
            "SELECT ComparableUoM, Empty, Description, IsPallet, Layers, BottleLayers, TMC "
            "FROM ERP_ItemsComparableUoM WHERE Item = '" +
            item + "' ORDER BY ComparableUoM");
    }
};

// The full list is compared in order: the host's six columns come first and the added six, from
// Empty to TMC, follow them. The price list grid on another tab is checked to have stayed without
// them.
TEST_F(CDUoMDerivateTest, TheUnitsGridAloneGetsTheSixColumns) {
    erp::DItems* document = OpenItem("BEER");
    CBodyEdit* units = UnitsGrid(document);
    ASSERT_NE(units, nullptr);
    EXPECT_THAT(ColumnNames(units),
                ElementsAre("ComparableUoM", "ComparableQty", "BaseUoMQty", "PacksQty",
                            "GrossWeight", "GrossVolume", "Empty", "Description", "IsPallet",
                            "Layers", "BottleLayers", "TMC"));
    EXPECT_EQ(units->GetColumn("Empty")->GetTitle(), "Vuoto");
    EXPECT_EQ(units->GetColumn("BottleLayers")->GetTitle(), "BT x Strato");
    auto* prices = Control<CBodyEdit>(document, kItemsTabs, erp::price_lists_ids::IDD_PRICE_LISTS,
                                      erp::price_lists_ids::IDC_PRICE_LISTS_GRID);
    ASSERT_NE(prices, nullptr);
    EXPECT_EQ(prices->GetColumn("Empty"), nullptr);
}

// Only the container's code is typed; the description and the pallet flag come from the container.
// CRATE thus gives "Container CRATE" with IsPallet 0, and PALLET gives IsPallet 1.
TEST_F(CDUoMDerivateTest, AContainerFillsTheUnitAndTheExtraColumnsAreStored) {
    erp::DItems* document = OpenItem("BEER");
    ASSERT_TRUE(document->EditRecord());
    CBodyEdit* units = UnitsGrid(document);
    // Row 0 is the unit CT that BEER already has. The code is typed in lower case and stored as
    // CRATE.
    ASSERT_TRUE(units->SetCellValue(0, IDC_UOM_EMPTY, "crate"));
    ASSERT_TRUE(units->SetCellValue(0, IDC_UOM_LAYERS, "5"));
    ASSERT_TRUE(units->SetCellValue(0, IDC_UOM_BOTTLE_LAYERS, "12"));
    ASSERT_TRUE(units->SetCellValue(0, IDC_UOM_TMC, "3"));
    const int pallet = units->AddRow();
    ASSERT_TRUE(units->SetCellValue(pallet, erp::items_ids::IDC_COMPARABLE_UOM, "PAL"));
    ASSERT_TRUE(units->SetCellValue(pallet, IDC_UOM_EMPTY, "PALLET"));
    {
        MessageBoxScript script;
        script.Expect("GIN: not found");
        // The refused code does not replace the cell's value: the row saved below still has
        // PALLET.
        EXPECT_FALSE(units->SetCellValue(pallet, IDC_UOM_EMPTY, "GIN"))
            << "an item that is no container is refused";
    }
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_THAT(StoredUnits("BEER"),
                ElementsAre(Row{"CT", "CRATE", "Container CRATE", 0LL, 5.0, 12.0, 3LL},
                            Row{"PAL", "PALLET", "Container PALLET", 1LL, 0.0, 0.0, 0LL}));
}

// The combo and its label exist only with pallet management on. With it on, the combo takes a
// pallet unit of the item shown and refuses those of other items, also when the item is a new one
// still being entered.
TEST_F(CDUoMDerivateTest, PalletIssueUnitOnlyWithPalletManagementAndOnlyOfTheItem) {
    for (const bool management : {false, true}) {
        SCOPED_TRACE(management);
        SetParameter("PalletManagement", management ? 1LL : 0LL);
        erp::DItems* document = OpenItem("GIN");
        CParsedCtrl* combo =
            Control(document, kItemsTabs, erp::items_ids::IDD_UNITS_OF_MEASURE, IDC_PALLET_ISSUE);
        // Checked before the continue below, so the round with the parameter off still proves that
        // both the combo and its label are missing.
        EXPECT_EQ(combo != nullptr, management);
        EXPECT_EQ(document->GetFirstView()->FindControl("PalletIssueStatic") != nullptr,
                  management);
        if (!combo) continue;
        ASSERT_TRUE(document->EditRecord());
        {
            MessageBoxScript script;
            script.Expect("CT: not found");
            EXPECT_FALSE(combo->SetUserValue("CT")) << "a unit of another item";
        }
        ASSERT_TRUE(combo->SetUserValue("PGIN"));
        ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
        // A new item has no pallet unit of its own yet: GIN's is not offered, nor taken.
        ASSERT_TRUE(document->NewRecord());
        EXPECT_TRUE(combo->SetUserValue("")) << "cleared";
        auto* code =
            dynamic_cast<CParsedCtrl*>(document->GetFirstView()->FindControl("ERP_Item_Item"));
        ASSERT_NE(code, nullptr);
        // The new item needs a code before the refusal means anything: PGIN belongs to GIN, while
        // the document now shows VODKA.
        ASSERT_TRUE(code->SetUserValue("VODKA"));
        {
            MessageBoxScript script;
            script.Expect("PGIN: not found");
            EXPECT_FALSE(combo->SetUserValue("PGIN")) << "a pallet unit of another item";
        }
        // Abandons the new item, so nothing of VODKA is saved. The query then reads the GIN row
        // saved earlier, where the issue unit is PGIN although the packs unit is empty.
        document->Escape();
        EXPECT_THAT(Query("SELECT PacksUoM, PalletIssueUoM FROM ERP_ItemsGoodsData "
                          "WHERE Item = 'GIN'"),
                    ElementsAre(Row{"", "PGIN"}))
            << "kept also without a packs unit";
    }
}

}  // namespace
