// The host helpers libraries call for discounts and currency rounding.
#include <gtest/gtest.h>

#include "erp/sales/CCurrencyManager.h"
#include "erp/sales/CoreInfo.h"
#include "tbgeneric/DataMon.h"

namespace {

using erp::AfxGetCoreInfo;
using erp::CCurrencyManager;

// Runs the discount and rounding helpers on small fixed amounts: a discount comes back with all
// its decimals, and rounding to cents is a separate step that the caller takes.
TEST(CoreInfoTest, ApplyDiscountTakesTheFormulaOffUnroundedAndLeavesABadFormulaAlone) {
    const erp::CoreInfo* info = AfxGetCoreInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info, AfxGetCoreInfo());
    struct Case {
        double value;
        const char* formula;
        double expected;
    };
    // "10+5" on 10.0 takes 10% first, leaving 9.0, then 5% of that, leaving 8.55. An empty formula
    // and the unreadable "ten" both give the value back.
    const Case cases[] = {
        {9.99, "10", 8.991}, {10.0, "10+5", 8.55}, {10.0, "", 10.0},
        {10.0, "ten", 10.0}, {-4.0, "50", -2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_NEAR(info->ApplyDiscount(DataMon(c.value), DataStr(c.formula)), c.expected, 1e-12);
    }
}

// 1.125 is exact in binary, so it is a true half.
TEST(CoreInfoTest, TheCurrencyManagerRoundsHalvesAwayFromZeroToTwoDecimals) {
    EXPECT_DOUBLE_EQ(CCurrencyManager::RoundOff(8.991), 8.99);
    EXPECT_DOUBLE_EQ(CCurrencyManager::RoundOff(1.125), 1.13);
    EXPECT_DOUBLE_EQ(CCurrencyManager::RoundBaseCurrency(-1.125), -1.13);
}

}  // namespace
