// What a discount string takes off an amount, and the text its values are written in.
#include <gtest/gtest.h>

#include "dezudareduvurodo/components/DiscountString.h"
#include "dezudareduvurodo/components/TradeParts.h"
#include "tbgeneric/DataEnum.h"
#include "tbgenlib/FormatStyleTable.h"
#include "testing/ModulesCompany.h"

namespace tradepartstest {
namespace {

using tradeparts::CalculateDiscountAmount;
using tradeparts::DiscountString;

// In cascade a percentage is taken from what the earlier tokens left; flat, from the whole amount.
// "%10+e2+%10" on 100 takes 10, then 2, then 10% of 88, which is 20.8 in cascade and 22 flat.
// "%150" is not capped at the amount, a comma works as the decimal sign, and an empty or
// unreadable token takes nothing off while the others still count.
TEST(DiscountStringTest, TakesEachTokenOffInOrderInCascadeOrFromTheAmount) {
    const struct {
        const char* discounts;
        double cascade;
        double flat;
    } cases[] = {
        {"%10+%5", 14.5, 15},         {"e2+%10", 11.8, 12}, {"%10", 10, 10},
        {"e1,5", 1.5, 1.5},           {"e1.5", 1.5, 1.5},   {"10", 10, 10},
        {"%150", 150, 150},           {"", 0, 0},           {"%10+e2+%10", 20.8, 22},
        {"%10.000+%5.000", 14.5, 15}, {"%abc+e2", 2, 2},    {"%10++%5", 14.5, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.discounts);
        EXPECT_NEAR(CalculateDiscountAmount(DataStr(c.discounts), DataMon(100), DataBool(true)),
                    c.cascade, 1e-9);
        EXPECT_NEAR(CalculateDiscountAmount(DataStr(c.discounts), DataMon(100), DataBool(false)),
                    c.flat, 1e-9);
    }
    // Nothing is rounded: a third of a cent stays.
    EXPECT_DOUBLE_EQ(DiscountString::AmountOff("%10", 0.1, true), 0.1 * 10 / 100);
}

TEST(DiscountStringTest, EveryValueABuilderWritesReadsBackExactly) {
    // The company has to be loaded first: the assertion below checks that the number format is
    // registered before values are written with it.
    ModulesCompany company("TradeParts");
    ASSERT_GE(AfxGetFormatStyleTable()->GetFormatIdx("CalicoreDoubleFmt"), 0);
    EXPECT_EQ(DiscountString::FormatValue(10), "10.000");
    EXPECT_EQ(DiscountString::FormatValue(1234567.891), "1234567.891");
    for (const double value : {1234567.891, 0.001, -5.0, 12.5, 0.0}) {
        SCOPED_TRACE(value);
        std::string amount, percentage;
        DiscountString::AppendToken(amount, DataEnum::MakeValue(7016, 0), value);
        DiscountString::AppendToken(percentage, DataEnum::MakeValue(7016, 1), value);
        EXPECT_EQ(amount.front(), 'e');
        EXPECT_EQ(percentage.front(), '%');
        // An amount does not depend on the base, so it reads back even from a base of 0. A
        // percentage taken flat from 100 gives its own number.
        EXPECT_DOUBLE_EQ(DiscountString::AmountOff(amount, 0, true), value);
        EXPECT_NEAR(DiscountString::AmountOff(percentage, 100, false), value, 1e-9);
    }
    // Any type other than the amount writes a percentage.
    std::string other;
    // The joining "+" goes between tokens: the first one, appended to an empty string, gets none
    // in front.
    DiscountString::AppendToken(other, DataEnum::MakeValue(7016, 7), 3);
    DiscountString::AppendToken(other, DataEnum::MakeValue(7016, 0), 2);
    EXPECT_EQ(other, "%3.000+e2.000");
}

}  // namespace
}  // namespace tradepartstest
