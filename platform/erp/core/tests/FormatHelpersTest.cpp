// Rounding to a step: the host helper the price-list computations call.
#include <gtest/gtest.h>

#include "erp/core/FormatHelpers.h"

namespace {

using erp::FormatHelpers;

TEST(FormatHelpersTest, RoundsToTheStepAsTheModeSays) {
    struct Case {
        double value, step;
        int mode;
        double expected;
    };
    const Case cases[] = {
        {11.12, 0.05, FormatHelpers::NEAREST, 11.10},
        {11.13, 0.05, FormatHelpers::NEAREST, 11.15},
        {11.125, 0.25, FormatHelpers::NEAREST, 11.25},
        {11.12, 0.05, FormatHelpers::DOWN, 11.10},
        {11.12, 0.05, FormatHelpers::UP, 11.15},
        // A multiple carried a hair off by the arithmetic stays that multiple.
        {0.1 + 0.2, 0.1, FormatHelpers::UP, 0.3},
        {0.7, 0.1, FormatHelpers::DOWN, 0.7},
        {-1.23, 0.5, FormatHelpers::DOWN, -1.5},
        {-1.23, 0.5, FormatHelpers::UP, -1.0},
        // Nothing to round to, or no such mode: the value as it is.
        {11.12, 0.0, FormatHelpers::UP, 11.12},
        {11.12, -0.5, FormatHelpers::UP, 11.12},
        {11.12, 0.05, 0, 11.12},
        {11.12, 0.05, 4, 11.12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " step " << c.step << " mode " << c.mode);
        EXPECT_NEAR(FormatHelpers::Round(c.value, c.step, c.mode), c.expected, 1e-9);
    }
}

}  // namespace
