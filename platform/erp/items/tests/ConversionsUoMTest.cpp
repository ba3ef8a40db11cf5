// Conversions between an item's units of measure and the packs of a quantity.
#include "ItemsFixture.h"
#include "erp/items/ConversionsUoM.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsGoodsData.h"

namespace {

using namespace erp;

// BEER counts in bottles (BT), is packed in cases of 24 (CT) and shipped on pallets of 60
// cases; a half case (HC) is 2 to 24 bottles written with Q1; NOF has no factor. WATER has
// no packs unit; its pallet has no Q3.
class ConversionsUoMTest : public ItemsFixture {
protected:
    void SetUp() override {
        AddItem("BEER", "BT", "CT");
        AddUnit("BEER", "CT", 1, 24, 1);
        AddUnit("BEER", "PAL", 1, 1440, 60);
        AddUnit("BEER", "HC", 2, 24, 0);
        AddUnit("BEER", "NOF", 1, 0, 0);
        AddItem("WATER", "BT", "");
        AddUnit("WATER", "PAL", 1, 720, 0);
    }
    void AddItem(const char* code, const char* baseUoM, const char* packsUoM) {
        TItem item;
        item.Item = code;
        item.BaseUoM = baseUoM;
        Insert(item);
        TItemsGoodsData goods;
        goods.Item = code;
        goods.PacksUoM = packsUoM;
        Insert(goods);
    }
    void AddUnit(const char* item, const char* uom, double q1, double q2, double q3) {
        TItemsComparableUoM unit;
        unit.Item = item;
        unit.ComparableUoM = uom;
        unit.ComparableQty = q1;
        unit.BaseUoMQty = q2;
        unit.PacksQty = q3;
        Insert(unit);
    }
};

TEST_F(ConversionsUoMTest, ConvertsBetweenUnitsThroughTheBaseUnitAndNeverByAZeroFactor) {
    ConversionsUoM conversions;
    ASSERT_TRUE(conversions.LoadProporzioni(DataStr("beer")));
    EXPECT_EQ(conversions.GetBaseUoM().GetString(), "BT");
    EXPECT_EQ(conversions.GetPacksUoM().GetString(), "CT");
    struct Case {
        const char* from;
        const char* to;
        double qty;
        bool converted;
        double result;
    };
    const Case cases[] = {
        {"BT", "CT", 48, true, 2},     {"ct", "BT", 2, true, 48}, {"PAL", "CT", 1, true, 60},
        {"HC", "BT", 1, true, 12},     {"CT", "HC", 1, true, 2},  {"HC", "CT", 3, true, 1.5},
        {"BT", "CT", -12, true, -0.5}, {"XX", "XX", 5, true, 5},  {"NOF", "BT", 5, false, 5},
        {"BT", "NOF", 5, false, 5},    {"XX", "BT", 5, false, 5}, {"CT", "", 5, false, 5},
    };
    for (const Case& c : cases) {
        DataQty qty(c.qty);
        EXPECT_EQ(conversions.ConvertQuantity(DataStr(c.from), DataStr(c.to), qty), c.converted)
            << c.from << "->" << c.to;
        EXPECT_NEAR(qty.GetValue(), c.result, 1e-9) << c.from << "->" << c.to;
    }
    EXPECT_FALSE(conversions.LoadProporzioni(DataStr("NONE")));
    EXPECT_FALSE(conversions.IsLoaded());
    DataQty qty(1);
    EXPECT_FALSE(conversions.ConvertQuantity(DataStr("CT"), DataStr("BT"), qty))
        << "nothing loaded";
}

// 2 cases and 6 bottles are 54 bottles, or 2.25 cases, never 8 of either; a unit that does not
// convert (no factor, unknown, missing) adds nothing and compares with nothing.
TEST_F(ConversionsUoMTest, QuantitiesAddAndCompareOnlyThroughTheirUnits) {
    ConversionsUoM conversions;
    ASSERT_TRUE(conversions.LoadProporzioni(DataStr("BEER")));
    DataQty cases(2);
    EXPECT_TRUE(conversions.AddQuantity(cases, DataStr("CT"), 6, DataStr("BT")));
    EXPECT_NEAR(cases.GetValue(), 2.25, 1e-9);
    DataQty bottles(6);
    EXPECT_TRUE(conversions.AddQuantity(bottles, DataStr("bt"), 2, DataStr("CT")));
    EXPECT_NEAR(bottles.GetValue(), 54, 1e-9);
    for (const char* other : {"NOF", "XX", ""}) {
        DataQty total(2);
        EXPECT_FALSE(conversions.AddQuantity(total, DataStr("CT"), 6, DataStr(other))) << other;
        EXPECT_DOUBLE_EQ(total.GetValue(), 2) << other;
        EXPECT_FALSE(conversions.CompareQuantities(2, DataStr("CT"), 6, DataStr(other))) << other;
    }
    EXPECT_EQ(conversions.CompareQuantities(2, DataStr("CT"), 48, DataStr("BT")), 0);
    EXPECT_EQ(conversions.CompareQuantities(2, DataStr("CT"), 8, DataStr("BT")), 1);
    EXPECT_EQ(conversions.CompareQuantities(30, DataStr("BT"), 2, DataStr("CT")), -1);
}

TEST_F(ConversionsUoMTest, PacksAreWholeAndTakeTheQuantityEpsilonIntoAccount) {
    // The naive product truncates to 122: 2.05 * 60 is 122.99999999999999 in a double.
    ASSERT_LT(2.05 * 60, 123.0);
    struct Case {
        const char* item;
        const char* uom;
        double qty;
        double packs;
    };
    const Case cases[] = {
        {"BEER", "PAL", 2.05, 123},
        {"BEER", "PAL", 2.5, 150},
        {"BEER", "PAL", 2.51, 151},
        {"BEER", "CT", 3, 3},
        {"BEER", "BT", 24, 1},
        {"BEER", "BT", 25, 2},
        {"BEER", "BT", 0.1 * 3 * 80, 1},  // 24.000000000000004 bottles are one case
        {"BEER", "BT", -25, -2},
        {"BEER", "HC", 3, 2},
        {"BEER", "BT", 0, 0},
        {"BEER", "NOF", 4, 0},
        {"WATER", "PAL", 1, 0},
        {"NONE", "BT", 1, 0},
    };
    ConversionsUoM conversions;
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(conversions.CalculateNoOfPacks(DataStr(c.item), DataStr(c.uom), c.qty),
                         c.packs)
            << c.item << " " << c.qty << " " << c.uom;
}

}  // namespace
