/*
 * Checks the profit of a line, as an amount and as a percentage of cost, against the cost basis
 * that the parameters enable. The fixture stores a base price on the item, and last and standard
 * costs in fiscal data rows. Parameters turns a set of Switches into a parameter record, and a
 * LineProfitability built on it writes the two results into fields preset with a marker. A case
 * that expects the marker shows that nothing was written, which differs from a written 0. The last
 * test adds units of measure, where the cost is scaled to the unit of the price.
 */
#include <gtest/gtest.h>

#include "Untouched.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsFiscalData.h"
#include "qvserver/components/LineProfitability.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

using hubparts::LineProfitability;

namespace {

// BEER: base price 10, last cost 9 and standard cost 11 in the current fiscal period.
// FISCAL: fiscal data only (no item row). OLD: last cost only in another period.
class LineProfitabilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        erp::TItem item;
        item.Item = "BEER";
        item.BasePrice = 10;
        Insert(item);
        // The rows are keyed by the current fiscal year and the period of the application date, so
        // the test does not depend on the day it runs. OLD differs by its year alone and must
        // yield no cost.
        const CompanyInfo* info = AfxGetCompanyInfo();
        const int year = info->GetFiscalYearNo();
        const int period = info->GetFiscalPeriodNo(AfxGetApplicationDate());
        FiscalData("BEER", year, period, 9, 11);
        FiscalData("FISCAL", year, period, 9, 11);
        FiscalData("OLD", year - 1, period, 9, 11);
    }

    static void Insert(const SqlRecord& record) { InsertRecord(record); }
    static void FiscalData(const char* item, int year, int period, double last, double standard) {
        erp::TItemsFiscalData row;
        row.FiscalYear = year;
        row.FiscalPeriod = period;
        row.Item = item;
        row.Storage = "-";
        row.LastCost = last;
        row.StandardCost = standard;
        Insert(row);
    }

    ModulesCompany company{"HubParts"};
};

// By default both results are wanted but no cost basis is chosen, so a case turns on the bases it
// needs.
struct Switches {
    bool profit = true;
    bool absolute = true;
    bool percent = true;
    bool lastCost = false;
    bool standardCost = false;
    bool basePrice = false;
};

hubtables::TCalicoreDefault Parameters(const Switches& s) {
    hubtables::TCalicoreDefault p;
    p.IsProfit = s.profit;
    p.IsAbsolutProfit = s.absolute;
    p.IsPercentProfit = s.percent;
    p.IsLastCostProfit = s.lastCost;
    p.IsStandardCostProfit = s.standardCost;
    p.IsBasePriceProfit = s.basePrice;
    return p;
}

// The amount is price minus cost, the percentage price x 100 / cost - 100: 12 against the base
// price 10 gives 2 and 20, against the last cost 9 it gives 3 and about 33.33. Base price or
// standard cost replaces the last cost when it is enabled too and finds a value.
TEST_F(LineProfitabilityTest, ProfitOnTheLastEnabledCostBasis) {
    struct Case {
        const char* name;
        Switches switches;
        const char* item;
        double price;
        double absolute;
        double percent;
    };
    Switches base;
    base.basePrice = true;
    Switches last;
    last.lastCost = true;
    Switches lastAndBase = base;
    lastAndBase.lastCost = true;
    Switches lastAndStandard = last;
    lastAndStandard.standardCost = true;
    Switches none;
    Switches percentOnly = base;
    percentOnly.absolute = false;
    Switches absoluteOnly = base;
    absoluteOnly.percent = false;
    Switches off = lastAndBase;
    off.profit = false;

    // When no cost is found, or the price is 0, both results are written as 0, so a zero price is
    // not reported as a loss of 10. Fractional percentages are spelled as expressions because
    // EXPECT_DOUBLE_EQ would reject a rounded literal.
    const Case cases[] = {
        {"base price", base, "BEER", 12, 2, 20},
        {"base price, loss", base, "BEER", 8, -2, -20},
        {"base price wins over last cost", lastAndBase, "BEER", 12, 2, 20},
        {"last cost", last, "BEER", 12, 3, 12 * 100.0 / 9 - 100},
        {"standard cost wins over last cost", lastAndStandard, "BEER", 12, 1,
         12 * 100.0 / 11 - 100},
        {"a basis that finds nothing keeps the one before", lastAndBase, "FISCAL", 12, 3,
         12 * 100.0 / 9 - 100},
        {"fiscal data of another year", last, "OLD", 12, 0, 0},
        {"zero price", lastAndBase, "BEER", 0, 0, 0},
        {"no basis", none, "BEER", 12, 0, 0},
        {"unknown item", base, "NOITEM", 12, 0, 0},
        {"percentage only", percentOnly, "BEER", 12, kUntouched, 20},
        {"absolute only", absoluteOnly, "BEER", 12, 2, kUntouched},
        {"switched off", off, "BEER", 12, kUntouched, kUntouched},
    };
    for (const Case& c : cases) {
        const hubtables::TCalicoreDefault parameters = Parameters(c.switches);
        LineProfitability profitability(nullptr, &parameters);
        DataMon absolute(kUntouched);
        DataPerc percent(kUntouched);
        profitability.Calculate(c.item, DataMon(c.price), absolute, percent);
        EXPECT_DOUBLE_EQ(absolute, c.absolute) << c.name;
        EXPECT_DOUBLE_EQ(percent, c.percent) << c.name;
    }
}

// A null parameter record acts like profit being switched off: neither field is touched.
TEST_F(LineProfitabilityTest, WithoutParametersNothingIsWritten) {
    LineProfitability profitability(nullptr, nullptr);
    DataMon absolute(kUntouched);
    DataPerc percent(kUntouched);
    profitability.Calculate("BEER", DataMon(12), absolute, percent);
    EXPECT_DOUBLE_EQ(absolute, kUntouched);
    EXPECT_DOUBLE_EQ(percent, kUntouched);
}

// The price of a line is one of the line's unit; the cost, kept per base unit, is compared in
// it: water at 3.00 a case of 6 bottles against 0.40 a bottle.
TEST_F(LineProfitabilityTest, APriceIsComparedWithTheCostOfTheSameUnit) {
    erp::TItem water;
    water.Item = "WATER";
    water.BaseUoM = "BT";
    water.BasePrice = 0.4;
    Insert(water);
    erp::TItemsComparableUoM crate;
    crate.Item = "WATER";
    crate.ComparableUoM = "CT";
    crate.ComparableQty = 1;
    crate.BaseUoMQty = 6;
    Insert(crate);
    Switches base;
    base.basePrice = true;
    const hubtables::TCalicoreDefault parameters = Parameters(base);
    struct Case {
        const char* uom;
        double price;
        double absolute;
        double percent;
    };
    // One CT holds 6 BT, so its cost is 6 x 0.40 = 2.40, and a price of 3.00 leaves 0.60, or 25%.
    // An empty unit is treated as the base unit.
    const Case cases[] = {{"CT", 3.0, 0.6, 25},
                          {"BT", 0.5, 0.1, 25},
                          {"", 0.5, 0.1, 25},
                          // A unit the item does not have: the cost of its base unit.
                          {"PL", 0.5, 0.1, 25}};
    for (const Case& c : cases) {
        LineProfitability profitability(nullptr, &parameters);
        DataMon absolute(kUntouched);
        DataPerc percent(kUntouched);
        profitability.Calculate("WATER", DataMon(c.price), absolute, percent, c.uom);
        EXPECT_NEAR(absolute, c.absolute, 1e-9) << c.uom;
        EXPECT_NEAR(percent, c.percent, 1e-9) << c.uom;
    }
}

}  // namespace
