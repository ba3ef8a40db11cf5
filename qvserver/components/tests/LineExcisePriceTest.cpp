/*
 * Checks how the price of a sale line gains its excise and related charges, and how the line total
 * follows from it. The fixture fills a test company with items, units, excise rows and price
 * lists. A Line describes one call, starting from defaults that the cases alter; Calculate runs it
 * and gathers the outputs into a Result. Outputs start from a marker value, so a written zero can
 * be told from a value left alone. The last test looks at the read-only flag of the excise field
 * instead of amounts.
 */
#include <gtest/gtest.h>

#include "Untouched.h"
#include "erp/core/HostEnums.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsPriceLists.h"
#include "qvserver/components/LineExcisePrice.h"
#include "qvserver/dbl/TItemsPriceListAddOn.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"

using hubparts::LineExcisePrice;

namespace {

// WINE (base PZ, CT of 24 PZ, BX without base quantity) is subject to excise; its price
// list INCL includes the excise, EXCL does not. WATER has an excise row that says it is not
// subject to excise, SODA none.
class LineExcisePriceTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* code : {"WINE", "WATER", "SODA"}) {
            erp::TItem item;
            item.Item = code;
            item.BaseUoM = "PZ";
            Insert(item);
        }
        Unit("CT", 24);
        Unit("BX", 0);
        Excise("WINE", true);
        Excise("WATER", false);
        PriceList("INCL", true);
        PriceList("EXCL", false);
    }

    static void Insert(const SqlRecord& record) { InsertRecord(record); }
    static void Unit(const char* uom, double baseQty) {
        erp::TItemsComparableUoM unit;
        unit.Item = "WINE";
        unit.ComparableUoM = uom;
        unit.BaseUoMQty = baseQty;
        unit.PacksQty = 1;
        Insert(unit);
    }
    static void Excise(const char* item, bool subject) {
        cratestables::TAccisaArticolo row;
        row.Item = item;
        row.IsInlandDuty = subject;
        Insert(row);
    }
    static void PriceList(const char* list, bool includesExcise) {
        erp::TItemsPriceLists row;
        row.Item = "WINE";
        row.PriceList = list;
        row.ValidFrom = DataDate(1, 1, 2000);
        row.Price = 10;
        auto* addOn = AddOnFieldsOf<hubtables::TItemsPriceListAddOn>(&row);
        // A fatal gtest assertion leaves just this helper: on a null add-on the row is not
        // inserted, but SetUp goes on.
        ASSERT_NE(addOn, nullptr);
        addOn->IsInlandDuty = includesExcise;
        Insert(row);
    }

    ModulesCompany company{"HubParts"};
};

// The defaults make a goods line of 5 PZ at 10 whose four charges add up to 3 a unit: 2 + 0.5 +
// 0.3 + 0.2.
struct Line {
    const char* item = "WINE";
    const char* priceList = "";
    DWORD type = erp::enums::SaleLineGoods;
    double quantity = 5;
    double unitValue = 10;
    const char* discount = "";
    const char* uom = "PZ";
    double excise = 2;
    double markState = 0.5;
    double transport = 0.3;
    double conai = 0.2;
};

struct Result {
    double total;
    double netGoods;
    double salePrice;
};

// The caller presets netPrice and inspects it afterwards; the other two outputs are preset here.
// The excise goes through a local variable because the calculation can change that field's
// read-only state.
Result Calculate(const Line& line, DataMon& netPrice) {
    DataMon netGoods(kUntouched);
    DataMon salePrice(kUntouched);
    DataMon excise(line.excise);
    LineExcisePrice calculation(nullptr);
    const DataMon total = calculation.Calculate(
        line.item, line.priceList, DataEnum(line.type), DataInt(0), DataQty(line.quantity),
        DataMon(line.unitValue), line.discount, line.uom, netGoods, netPrice, salePrice, excise,
        DataMon(line.markState), DataMon(line.transport), DataMon(line.conai));
    return {total, netGoods, salePrice};
}

// The unit value, less the excise if the list includes it, is discounted to give the net price;
// adding the charges gives the sale price, and quantity times sale price is the total. The plain
// line gives 10 + 3 = 13 and 5 x 13 = 65; on INCL it is 10 - 2 = 8, then 8 + 3 = 11 and 55.
TEST_F(LineExcisePriceTest, SalePriceWithExciseAndTheLinesTotal) {
    struct Case {
        const char* name;
        Line line;
        Result expected;
    };
    Line plain;
    Line included = plain;
    included.priceList = "INCL";
    Line excluded = plain;
    excluded.priceList = "EXCL";
    Line discounted = plain;
    discounted.discount = "10";
    // The order of steps shows here: 10 - 2 halved is 4, while halving first and then taking off 2
    // would give 3.
    Line includedDiscounted = included;
    includedDiscounted.discount = "50";
    // The charge is per PZ but the price per CT: 30 + 24 x 0.10 = 32.40. With a factor of 1 the
    // same line gives 30.10, as the next two cases expect.
    Line cases24;
    cases24.uom = "CT";
    cases24.quantity = 1;
    cases24.unitValue = 30;
    cases24.excise = 0.10;
    cases24.markState = cases24.transport = cases24.conai = 0;
    Line noBaseQty = cases24;
    noBaseQty.uom = "BX";
    Line unknownUnit = cases24;
    unknownUnit.uom = "XX";
    Line service = plain;
    service.type = erp::enums::SaleLineService;
    // Without a quantity the unit prices are still computed, 10 and 13; just the total is 0.
    Line empty = plain;
    empty.quantity = 0;

    const Case cases[] = {
        {"list without excise", plain, {65, 10, 13}},
        {"list including excise", included, {55, 8, 11}},
        {"list row that does not include it", excluded, {65, 10, 13}},
        {"discount on the net value", discounted, {60, 9, 12}},
        {"discount after the excise is taken out", includedDiscounted, {35, 4, 7}},
        {"charges per base unit times the unit's base quantity", cases24, {32.40, 30, 32.40}},
        {"a unit without base quantity counts as one", noBaseQty, {30.10, 30, 30.10}},
        {"a unit the item does not have counts as one", unknownUnit, {30.10, 30, 30.10}},
        {"service line", service, {65, 10, 13}},
        {"no quantity, no total", empty, {0, 10, 13}},
    };
    for (const Case& c : cases) {
        DataMon netPrice(kUntouched);
        const Result r = Calculate(c.line, netPrice);
        EXPECT_NEAR(r.total, c.expected.total, 1e-9) << c.name;
        EXPECT_NEAR(r.netGoods, c.expected.netGoods, 1e-9) << c.name;
        EXPECT_NEAR(r.salePrice, c.expected.salePrice, 1e-9) << c.name;
        EXPECT_NEAR(netPrice, c.expected.netGoods, 1e-9) << c.name;
    }
}

TEST_F(LineExcisePriceTest, LinesNotCalculatedAndItemsWithoutExciseAreLeftAlone) {
    struct Case {
        const char* name;
        Line line;
    };
    Line note;
    note.type = erp::enums::SaleLineNote;
    Line reference;
    reference.type = erp::enums::SaleLineReference;
    Line descriptive;
    descriptive.type = erp::enums::SaleLineDescriptive;
    Line notSubject;
    notSubject.item = "WATER";
    Line noRow;
    noRow.item = "SODA";
    const Case cases[] = {{"note", note},
                          {"reference", reference},
                          {"description", descriptive},
                          {"excise row not subject", notSubject},
                          {"no excise row", noRow}};
    for (const Case& c : cases) {
        DataMon netPrice(kUntouched);
        const Result r = Calculate(c.line, netPrice);
        // The total is the return value, so it is 0 here, whereas the reference outputs must still
        // hold their marker.
        EXPECT_DOUBLE_EQ(r.total, 0) << c.name;
        EXPECT_DOUBLE_EQ(r.netGoods, kUntouched) << c.name;
        EXPECT_DOUBLE_EQ(r.salePrice, kUntouched) << c.name;
        EXPECT_DOUBLE_EQ(netPrice, kUntouched) << c.name;
    }
}

TEST_F(LineExcisePriceTest, TheExciseBecomesEditableOnlyWhenCalculated) {
    LineExcisePrice calculation(nullptr);
    DataMon netGoods, netPrice, salePrice, excise(2);
    const auto run = [&](const char* item) {
        // Set again before each run, as the WINE run clears the flag on this shared field;
        // otherwise the SODA run would find it already cleared and fail.
        excise.SetAlwaysReadOnly(true);
        calculation.Calculate(item, "", DataEnum(erp::enums::SaleLineGoods), DataInt(0), DataQty(1),
                              DataMon(10), "", "PZ", netGoods, netPrice, salePrice, excise,
                              DataMon(0), DataMon(0), DataMon(0));
        return excise.IsAlwaysReadOnly();
    };
    EXPECT_FALSE(run("WINE"));
    EXPECT_TRUE(run("SODA"));
}

}  // namespace
