// The accrual by category bands, over the bands the users' categories are made of.
#include <gtest/gtest.h>

#include <vector>

#include "vuvaradezovovuzoviv/documents/AdvAccrual.h"

namespace {

using pactforms::AdvAccrual;
using pactforms::AdvBand;

// Band 1 up to 100, 10 every 10; band 2 up to 200, 20 once.
const std::vector<AdvBand> kQuantityBands = {{100, 10, 10}, {200, 20, 0}};
// Band 1 up to 1000, 5 every 100; band 2 up to 5000, 8 every 250.
const std::vector<AdvBand> kAmountBands = {{1000, 5, 100}, {5000, 8, 250}};

// Without cumulation the last band visited counts steps over the whole base: 1500 in amounts gives
// 1500 / 250 = 6 steps of 8, so 48. With it each band counts only its own stretch: 1000 / 100 = 10
// steps of 5, then 500 / 250 = 2 steps of 8, so 66. A step of 0 pays once: 150 pieces cumulated
// give 100 + 20.
TEST(AdvAccrualTest, EachBandReachedCountsAsItsCategorySays) {
    const struct {
        const char* name;
        // A reference is enough: the named bands outlive the test, and the temporary made by {} in
        // the last row lives as long as the array.
        const std::vector<AdvBand>& bands;
        double base;
        bool quantity;
        bool cumulative;
        double expected;
    } cases[] = {
        {"band 1 alone, by steps", kQuantityBands, 35, true, false, 30},
        {"the last band visited decides", kQuantityBands, 150, true, false, 20},
        {"a base on a bound visits the next band", kQuantityBands, 100, true, false, 20},
        {"a part step does not count", kQuantityBands, 39.9, true, false, 30},
        {"cumulative above every band", kQuantityBands, 250, true, true, 120},
        {"cumulative inside band 1", kQuantityBands, 50, true, true, 50},
        {"cumulative inside band 2", kQuantityBands, 150, true, true, 120},
        {"cumulative on a bound", kQuantityBands, 100, true, true, 120},
        {"cumulative quantity made whole", kQuantityBands, 57.8, true, true, 50},
        {"amounts are not made whole", kAmountBands, 1500, false, false, 48},
        {"cumulative amounts", kAmountBands, 1500, false, true, 50 + 8 * 2},
        {"a negative base reaches no band", kQuantityBands, -5, true, false, 0},
        {"no bands", {}, 35, true, false, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(AdvAccrual::Accrue(c.bands, c.base, c.quantity, c.cumulative), c.expected)
            << c.name;
}

}  // namespace
