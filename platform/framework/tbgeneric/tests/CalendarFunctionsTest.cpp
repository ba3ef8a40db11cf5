/*
 * Checks the calendar helpers at their edges: weekdays run from 0 for Monday to 6 for Sunday with
 * -1 for an empty date, and a month outside 1 to 12 gives 0 days or an empty name.
 */
#include <gtest/gtest.h>

#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/CalendarFunctions.h"

TEST(CalendarFunctionsTest, WeekDaysCountFromMondayAndMonthsKnowLeapYears) {
    EXPECT_EQ(WeekDay(DataDate(14, 12, 2026)), 0);  // a Monday
    EXPECT_EQ(WeekDay(DataDate(20, 12, 2026)), 6);  // a Sunday
    EXPECT_EQ(WeekDay(DataDate()), -1);
    EXPECT_EQ(MonthDays(2, 2024), 29);
    // 2100 divides by 100 but not by 400, so it is no leap year.
    EXPECT_EQ(MonthDays(2, 2100), 28);
    EXPECT_EQ(MonthDays(13, 2024), 0);
    AfxSetApplicationDate(DataDate(1, 3, 2031));
    EXPECT_EQ(AfxGetApplicationYear(), 2031);
    AfxSetApplicationDate(DataDate::Today());
}

TEST(CalendarFunctionsTest, MonthNamesAndDecimalHours) {
    EXPECT_EQ(MonthName(1), "Gennaio");
    EXPECT_EQ(MonthName(12), "Dicembre");
    EXPECT_EQ(MonthName(0), "");
    EXPECT_EQ(MonthName(13), "");
    EXPECT_DOUBLE_EQ(GetDecHours(5400), 1.5);
    EXPECT_DOUBLE_EQ(GetDecHours(-1800), -0.5);
}
