#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "erp/core/HostEnums.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsGoodsData.h"
#include "qvserver/components/LineQuantities.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"

using hubparts::LineQuantities;

namespace {

// BEER: base unit PZ; CT holds 24 PZ in one pack; PK is 24 PZ for 2 PK (12 PZ each); BOX is
// 24 PZ in 4 packs; PAL holds 60 packs; PLT is 60 CT (1440 PZ in 60 packs); NOPK is a pallet unit
// with no packs per pallet.
class LineQuantitiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Item("BEER", "PZ");
        Unit("BEER", "CT", 0, 24, 1);
        Unit("BEER", "PK", 2, 24, 0);
        Unit("BEER", "BOX", 0, 24, 4);
        Unit("BEER", "PAL", 0, 0, 60);
        Unit("BEER", "PLT", 0, 1440, 60);
        Unit("BEER", "NOPK", 0, 0, 0);
        erp::TItemsGoodsData goods;
        goods.Item = "BEER";
        goods.PacksUoM = "CT";
        Insert(goods);
        Item("NOBASE", "");
        Unit("NOBASE", "CT", 0, 24, 1);
    }

    static void Insert(const SqlRecord& record) { InsertRecord(record); }
    static void Item(const char* code, const char* baseUoM) {
        erp::TItem item;
        item.Item = code;
        item.BaseUoM = baseUoM;
        Insert(item);
    }
    static void Unit(const char* item, const char* uom, double q1, double q2, double q3) {
        erp::TItemsComparableUoM unit;
        unit.Item = item;
        unit.ComparableUoM = uom;
        unit.ComparableQty = q1;
        unit.BaseUoMQty = q2;
        unit.PacksQty = q3;
        Insert(unit);
    }

    ModulesCompany company{"HubParts"};
    LineQuantities lines{nullptr};
};

TEST_F(LineQuantitiesTest, ConversionFactorBetweenTheItemsUnits) {
    struct Case {
        const char* item;
        const char* from;
        const char* to;
        double factor;
    };
    const Case cases[] = {
        {"BEER", "CT", "PZ", 24},
        {"BEER", "PZ", "CT", 1.0 / 24},
        {"BEER", "CT", "CT", 1},
        {"BEER", "ct", "CT", 1},
        // The first quantity divides the second whichever way the unit converts.
        {"BEER", "PK", "PZ", 12},
        {"BEER", "PZ", "PK", 1.0 / 12},
        {"BEER", "CT", "PK", 2},
        // The packs a unit holds take no part: a unit is its base units.
        {"BEER", "BOX", "PZ", 24},
        {"BEER", "PZ", "BOX", 1.0 / 24},
        {"BEER", "CT", "BOX", 1},
        // A pallet of 60 cases is 60 cases, and a case a sixtieth of it.
        {"BEER", "CT", "PLT", 1.0 / 60},
        {"BEER", "PLT", "CT", 60},
        {"BEER", "PLT", "PZ", 1440},
        // A unit without a base quantity, or one the item does not have, is left out.
        {"BEER", "PAL", "PZ", 1},
        {"BEER", "XX", "PZ", 1},
        {"BEER", "CT", "XX", 24},
        {"BEER", "", "PZ", 1},
        {"", "CT", "PZ", 1},
        {"NOITEM", "CT", "PZ", 1},
        {"NOBASE", "CT", "PZ", 1},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(lines.PacksToUoMFactor(c.item, c.from, c.to), c.factor)
            << c.item << " " << c.from << " -> " << c.to;
}

TEST_F(LineQuantitiesTest, BaseQuantityFromThePacks) {
    DataQty quantity(5);
    lines.DoBaseQuantity("BEER", "CT", DataInt(3), "PZ", quantity, 1);
    EXPECT_DOUBLE_EQ(quantity, 72);
    // No packs count as one.
    lines.DoBaseQuantity("BEER", "CT", DataInt(0), "PZ", quantity, 1);
    EXPECT_DOUBLE_EQ(quantity, 24);
    lines.DoBaseQuantity("BEER", "CT", DataInt(-2), "PZ", quantity, 1);
    EXPECT_DOUBLE_EQ(quantity, 24);
    // Packs that are not automatic leave the quantity alone.
    lines.DoBaseQuantity("BEER", "CT", DataInt(3), "PZ", quantity, 0);
    EXPECT_DOUBLE_EQ(quantity, 24);
    // In a pallet unit, the pallets the packs make: 120 cases on pallets of 60.
    lines.DoBaseQuantity("BEER", "CT", DataInt(120), "PLT", quantity, 1);
    EXPECT_DOUBLE_EQ(quantity, 2);
}

TEST_F(LineQuantitiesTest, PalletsAndPacksCountAroundTheEpsilon) {
    struct Pallets {
        double packs;
        double perPallet;
        double pallets;
    };
    const Pallets pallets[] = {
        {130, 60, 3},       {120, 60, 2},    {121, 60, 3},   {0, 60, 0},
        {120.00003, 60, 2}, {120.06, 60, 3}, {-130, 60, -2}, {130, 0, 0},
    };
    for (const Pallets& p : pallets)
        EXPECT_DOUBLE_EQ(LineQuantities::PalletsForPacks(p.packs, p.perPallet), p.pallets)
            << p.packs << " / " << p.perPallet;

    // Packs a line's count cannot hold are no count: never capped at its end.
    struct Packs {
        double pallets;
        double perPallet;
        std::optional<int> packs;
    };
    const Packs packs[] = {
        {2.5, 60, 150},
        {2.51, 60, 150},
        {2.05, 60, 123},
        {2, 60, 120},
        {-2.05, 60, -123},
        {2.05, 0, 0},
        {21474836, 100, 2147483600},
        {21474836.47, 100, 2147483647},
        {21474836.48, 100, std::nullopt},
        {-21474836.47, 100, -2147483647},
        {-21474837, 100, std::nullopt},
        {1e12, 60, std::nullopt},
    };
    for (const Packs& p : packs)
        EXPECT_EQ(LineQuantities::PacksOnPallets(p.pallets, p.perPallet), p.packs)
            << p.pallets << " x " << p.perPallet;
}

TEST_F(LineQuantitiesTest, PalletsFollowThePacksOnlyForAnAutomaticPalletUnitOfTheItem) {
    DataQty pallets(7);
    EXPECT_TRUE(lines.DoQuantity("BEER", DataInt(130), "PAL", DataBool(true), pallets));
    EXPECT_DOUBLE_EQ(pallets, 3);
    EXPECT_TRUE(lines.DoQuantity("BEER", DataInt(120), "pal", DataBool(true), pallets));
    EXPECT_DOUBLE_EQ(pallets, 2);

    struct Case {
        const char* uom;
        bool automatic;
    };
    const Case untouched[] = {{"PAL", false}, {"", true}, {"XX", true}, {"NOPK", true}};
    for (const Case& c : untouched) {
        DataQty kept(7);
        EXPECT_FALSE(lines.DoQuantity("BEER", DataInt(130), c.uom, DataBool(c.automatic), kept))
            << c.uom;
        EXPECT_DOUBLE_EQ(kept, 7) << c.uom;
    }
}

TEST_F(LineQuantitiesTest, PacksFollowAutomaticPallets) {
    struct Case {
        const char* uom;
        bool automatic;
        double pallets;
        bool found;
        int packs;
    };
    const Case cases[] = {
        {"PAL", true, 2.5, true, 150},
        {"PAL", true, 2.51, true, 150},
        {"PAL", true, 2.05, true, 123},
        // More packs than a line holds: refused, the packs as they were.
        {"PAL", true, 1e12, false, 9},
        // Found, but nothing to compute: the packs stay.
        {"PAL", false, 2.5, true, 9},
        {"NOPK", true, 2.5, true, 9},
        {"XX", true, 2.5, false, 9},
        {"", true, 2.5, false, 9},
    };
    for (const Case& c : cases) {
        DataInt packs(9);
        EXPECT_EQ(lines.DoNrPedane("BEER", c.uom, DataBool(c.automatic), DataQty(c.pallets), packs),
                  c.found)
            << c.uom << " " << c.pallets;
        EXPECT_EQ(static_cast<int>(packs), c.packs) << c.uom << " " << c.pallets;
    }
}

TEST_F(LineQuantitiesTest, OnlyAGoodsLineIsPreparedForTheEmpties) {
    DataQty quantity;
    DataInt packs;
    DataStr packsUoM;
    lines.PreparaLinePerGestioneVuoti(DataEnum(erp::enums::SaleLineGoods), "BEER", quantity, packs,
                                      packsUoM);
    EXPECT_DOUBLE_EQ(quantity, 1);
    EXPECT_EQ(static_cast<int>(packs), 1);
    EXPECT_EQ(packsUoM.GetString(), "CT");

    DataQty typed(5);
    DataInt typedPacks(2);
    lines.PreparaLinePerGestioneVuoti(DataEnum(erp::enums::SaleLineGoods), "BEER", typed,
                                      typedPacks, packsUoM);
    EXPECT_DOUBLE_EQ(typed, 5);
    EXPECT_EQ(static_cast<int>(typedPacks), 2);

    DataQty service;
    DataInt servicePacks;
    DataStr serviceUoM("KEEP");
    lines.PreparaLinePerGestioneVuoti(DataEnum(erp::enums::SaleLineService), "BEER", service,
                                      servicePacks, serviceUoM);
    EXPECT_DOUBLE_EQ(service, 0);
    EXPECT_EQ(static_cast<int>(servicePacks), 0);
    EXPECT_EQ(serviceUoM.GetString(), "KEEP");
}

// The packs are those the line's pallet unit holds; a pallet unit without packs or without a
// factor leaves them to the line's unit and the item's packs unit.
TEST_F(LineQuantitiesTest, PacksForWeightsAndVolumesFollowThePackingUnit) {
    const struct {
        const char* item;
        const char* uom;
        double qty;
        const char* packing;
        int packs;
    } cases[] = {
        {"BEER", "PAL", 2.05, "PAL", 123}, {"BEER", "PZ", 25, "PAL", 2},
        {"BEER", "PZ", 48, "BOX", 8},      {"BEER", "PZ", 25, "BOX", 5},
        {"BEER", "CT", 3, "BOX", 12},      {"BEER", "PZ", 48, "", 2},
        {"BEER", "PZ", 48, "NOPK", 2},     {"BEER", "PZ", 48, "NONE", 2},
        {"NOITEM", "PZ", 25, "PAL", 0},
    };
    for (const auto& c : cases) {
        DataInt packs;
        lines.CalculatePesiVolumi(c.item, c.uom, DataQty(c.qty), c.packing, packs);
        EXPECT_EQ(static_cast<int>(packs), c.packs) << c.qty << " " << c.uom << " in " << c.packing;
    }
}

TEST_F(LineQuantitiesTest, ExciseChargesOnlyOfAnItemSubjectToExcise) {
    const auto excise = [](const char* item, bool subject) {
        cratestables::TAccisaArticolo row;
        row.Item = item;
        row.IsInlandDuty = subject;
        row.InlandDutyAmount = 2;
        row.MarkState = 0.5;
        row.Conai = 0.2;
        row.Transport = 0.3;
        Insert(row);
    };
    excise("WINE", true);
    excise("WATER", false);

    DataMon duty(9), mark(9), conai(9), transport(9);
    lines.LoadExcise("WINE", duty, mark, conai, transport);
    EXPECT_DOUBLE_EQ(duty, 2);
    EXPECT_DOUBLE_EQ(mark, 0.5);
    EXPECT_DOUBLE_EQ(conai, 0.2);
    EXPECT_DOUBLE_EQ(transport, 0.3);
    for (const char* item : {"WATER", "NOITEM"}) {
        DataMon d(9), m(9), c(9), t(9);
        lines.LoadExcise(item, d, m, c, t);
        EXPECT_DOUBLE_EQ(d + m + c + t, 0) << item;
    }
}

}  // namespace
