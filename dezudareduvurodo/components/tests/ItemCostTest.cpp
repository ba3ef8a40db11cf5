// An item's last and average cost from the bills of lading of a fiscal year.
#include <gtest/gtest.h>

#include "TradePartsFixture.h"
#include "dezudareduvurodo/components/TradeParts.h"

namespace tradepartstest {
namespace {

using namespace tradeparts;

constexpr const char* kDate = "2026-06-15";

class ItemCostTest : public TradePartsFixture {
protected:
    // Uses the item that the fixture's Bill and FiscalData store by default, so a test names an
    // item only when it wants a row that must not count.
    double Last(bool netNet, const char* date = kDate) {
        return CalculateLastCost(DataStr("BIRRA"), D(date), DataBool(netNet));
    }
    double Average(bool netNet, const char* date = kDate) {
        return CalculateAverageCost(DataStr("BIRRA"), D(date), DataBool(netNet));
    }
};

TEST_F(ItemCostTest, WithoutABillTheStoredLastCostOrElseTheOpeningUnitValue) {
    // The values are opening quantity, opening value, its net-net value, last cost, its net-net
    // value and the net-net average. Without stored last costs the first row gives 100 / 10 = 10
    // and 80 / 10 = 8. A zero opening quantity answers 0 and is not divided by. The last row shows
    // that the two costs fall back separately: net uses the opening value while net-net uses its
    // stored 11.
    const struct {
        const char* name;
        Fiscal fiscal;
        double net;
        double netNet;
    } cases[] = {
        {"nothing stored", {10, 100, 80, 0, 0, 0}, 10, 8},
        {"no opening quantity", {0, 100, 80, 0, 0, 0}, 0, 0},
        {"stored last costs", {10, 100, 80, 12, 11, 0}, 12, 11},
        {"only the net-net one stored", {10, 100, 80, 0, 11, 0}, 10, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // FiscalData inserts a new row, so the previous case's row has to go first.
        company.GetConnection().Execute("DELETE FROM ERP_ItemsFiscalData");
        FiscalData(kDate, c.fiscal);
        EXPECT_DOUBLE_EQ(Last(false), c.net);
        EXPECT_DOUBLE_EQ(Last(true), c.netNet);
    }
    company.GetConnection().Execute("DELETE FROM ERP_ItemsFiscalData");
    EXPECT_DOUBLE_EQ(Last(false), 0);
    EXPECT_DOUBLE_EQ(Average(true), 0);
}

TEST_F(ItemCostTest, OnlyTheYearsBillsOfLadingUpToTheDateCount) {
    // The net and net-net values are equal here, so one expectation serves both passes of the loop
    // below.
    FiscalData(kDate, {10, 100, 100, 7, 7, 0});
    // Every bill has its own price, so a wrong last cost points to the bill that was let in: one a
    // day too late, one from the previous year, an invoice, a credit note and one for another
    // item.
    Bill(1, "2026-06-16", {{1, 5, 50}});
    Bill(2, "2025-12-31", {{1, 5, 60}});
    Bill(3, "2026-03-01", {{1, 5, 70}}, erp::enums::PurchaseDocInvoice);
    Bill(4, "2026-03-01", {{1, 5, 80}}, erp::enums::PurchaseDocCreditNote);
    Bill(5, "2026-03-01", {{1, 5, 90}}, erp::enums::PurchaseDocBillOfLading, "VINO");
    for (const bool netNet : {false, true}) {
        EXPECT_DOUBLE_EQ(Last(netNet), 7);
        EXPECT_DOUBLE_EQ(Average(netNet), 10);
    }
    // From the day of the later bill on, it counts.
    EXPECT_DOUBLE_EQ(Last(false, "2026-06-16"), 50);
    // Bill 1 now adds 5 * 50 = 250 to the opening 100, over 10 + 5 pieces.
    EXPECT_DOUBLE_EQ(Average(false, "2026-06-16"), (100.0 + 250) / 15);
}

TEST_F(ItemCostTest, TheLatestBillGivesTheLastCostAndOfOneDateTheFirstStored) {
    Bill(3, "2026-05-02", {{2, 1, 40}, {1, 1, 45}});
    Bill(7, "2026-05-02", {{1, 1, 35}});
    Bill(9, "2026-04-30", {{1, 1, 99}});
    EXPECT_DOUBLE_EQ(Last(false), 45);
    // Every run answers alike.
    EXPECT_DOUBLE_EQ(Last(false), 45);
    EXPECT_DOUBLE_EQ(Average(false), (40.0 + 45 + 35 + 99) / 4);
}

TEST_F(ItemCostTest, NetNetTakesTheCommercialDiscountOffAndFloorsItBeforeTheCharges) {
    // The discount of 12 exceeds the goods of 10, so the goods count as 0 and the charges of 3.75
    // remain. Without the floor the result would be 1.75.
    Bill(1, "2026-02-01", {{1, 2, 10, 12, 3.75}});
    EXPECT_DOUBLE_EQ(Last(false), 13.75);
    EXPECT_DOUBLE_EQ(Last(true), 3.75);
    EXPECT_DOUBLE_EQ(Average(true), 3.75);
    Bill(2, "2026-02-02", {{1, 2, 10, 4, 1}});
    // 10 - 4 + 1 = 7, with no floor needed.
    EXPECT_DOUBLE_EQ(Last(true), 7);
}

TEST_F(ItemCostTest, TheAverageWeighsTheOpeningStockAndEveryBillsQuantity) {
    FiscalData(kDate, {10, 100, 100, 0, 0, 0});
    Bill(1, "2026-03-01", {{1, 5, 30}});
    EXPECT_DOUBLE_EQ(Average(false), (100.0 + 150) / 15);
    // A line without quantity was charged nothing: it adds nothing to the value or the quantity.
    Bill(2, "2026-03-02", {{1, 0, 10}});
    EXPECT_DOUBLE_EQ(Average(false), (100.0 + 150) / 15);
    // Each line's value is rounded to the cent before it is added.
    Bill(3, "2026-03-03", {{1, 3, 0.3333}});
    EXPECT_DOUBLE_EQ(Average(false), (100.0 + 150 + 1.0) / 18);
}

TEST_F(ItemCostTest, TheStoredNetNetAverageHoldsOnlyForNetNetWithoutBills) {
    // The stored 55 differs from the opening 90 / 10 = 9, so the test can tell which of them
    // answered. Once a bill exists the stored average is dropped and the opening value is used
    // again: (90 + 200) / 20 = 14.5.
    FiscalData(kDate, {10, 100, 90, 0, 0, 55});
    EXPECT_DOUBLE_EQ(Average(false), 10);
    EXPECT_DOUBLE_EQ(Average(true), 55);
    Bill(1, "2026-03-01", {{1, 10, 20}});
    EXPECT_DOUBLE_EQ(Average(true), (90.0 + 200) / 20);
}

TEST_F(ItemCostTest, ABillOnTheFirstDayOfTheYearCountsForBothCosts) {
    // The stored last costs of 5 would be returned if the first day of the year were left out of
    // the range.
    FiscalData("2026-01-01", {0, 0, 0, 5, 5, 0});
    Bill(1, "2026-01-01", {{1, 4, 25}});
    EXPECT_DOUBLE_EQ(Last(false, "2026-01-01"), 25);
    EXPECT_DOUBLE_EQ(Last(true, "2026-01-01"), 25);
    EXPECT_DOUBLE_EQ(Average(false, "2026-01-01"), 25);
}

TEST_F(ItemCostTest, WithoutStoredFiscalYearsTheCompanysCalendarBoundsTheYear) {
    company.GetConnection().Execute("DELETE FROM ERP_CompanyFiscalYears");
    // Loading again after the delete replaces the years that SetUp loaded. It returns false
    // because there are no rows, which is why the fixture's FiscalYears cannot be used here: it
    // asserts success.
    EXPECT_FALSE(erp::CompanyFiscalCalendar::Load(&company.GetConnection()));
    Bill(1, "2025-12-31", {{1, 1, 30}});
    Bill(2, "2026-01-01", {{1, 1, 20}});
    EXPECT_DOUBLE_EQ(Last(false), 20);
    // If the bill of 31 December were counted, the average would be 25.
    EXPECT_DOUBLE_EQ(Average(false), 20);
}

TEST_F(ItemCostTest, AJulyYearLeavesOutTheBillsOfTheYearBefore) {
    // The year number is that of its first month, so 30 June 2026 still belongs to 2025 and 1 July
    // opens 2026. Neighbouring days thus fall in different years, and each query sees just its own
    // bill.
    FiscalYears({{2025, "2025-07-01", "2026-06-30"}, {2026, "2026-07-01", "2027-06-30"}});
    Bill(1, "2026-06-30", {{1, 1, 30}});
    Bill(2, "2026-07-01", {{1, 1, 20}});
    EXPECT_DOUBLE_EQ(Last(false, "2026-07-02"), 20);
    EXPECT_DOUBLE_EQ(Average(false, "2026-07-02"), 20);
    EXPECT_DOUBLE_EQ(Last(false, "2026-06-30"), 30);
}

}  // namespace
}  // namespace tradepartstest
