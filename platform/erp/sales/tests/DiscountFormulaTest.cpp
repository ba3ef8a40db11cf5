// Discount formulas: chained percentages, and the text that is not one.
#include <gtest/gtest.h>

#include "erp/core/DiscountFormula.h"

namespace {

using erp::DiscountFormula;

// Puts one table of texts through both the validity check and the calculation, so that the two
// have to agree on what counts as a formula.
TEST(DiscountFormulaTest, ChainsItsPercentagesAndRefusesTextThatIsNoFormula) {
    struct Case {
        const char* formula;
        bool valid;
        double of200;
    };
    // Percentages apply in turn to what is left: "50+50+50" takes 200 to 100, 50 and 25. A comma
    // marks decimals, so "12,5" leaves 175.
    const Case cases[] = {
        {"", true, 200},         {"  ", true, 200},   {"10", true, 180},      {"10+5", true, 171},
        {" 10 + 5 ", true, 171}, {"12,5", true, 175}, {"50+50+50", true, 25}, {"100", true, 0},
        {"0+0", true, 200},      {"10+", false, 200}, {"+10", false, 200},    {"abc", false, 200},
        {"-5", false, 200},      {"101", false, 200}, {"1e1", false, 200},    {"10%", false, 200},
        {"1.2.3", false, 200},   {"inf", false, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(DiscountFormula::IsValid(c.formula), c.valid);
        // Refused text must leave the 200 untouched.
        EXPECT_NEAR(DiscountFormula::Apply(200.0, c.formula), c.of200, 1e-9);
    }
}

}  // namespace
