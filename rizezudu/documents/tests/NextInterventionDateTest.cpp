/*
 * Checks the date arithmetic for the next intervention on its own, from a table of executed date,
 * interval in days, whether a date results, and which one.
 */
#include <gtest/gtest.h>

#include "rizezudu/documents/NextInterventionDate.h"

namespace {

struct NextDateCase {
    DataDate executed;
    int interval;
    bool scheduled;
    DataDate next;
};

// Worked example: 20 November plus 45 gives day 65, which is two months of 30 and day 5, so 5
// January. With 30 days from 31 January the target is 30 February, cut to the 28th, or the 29th in
// 2024.
TEST(NextInterventionDateTest, MonthsCountThirtyDaysAndTheDayStopsAtTheMonthsEnd) {
    const NextDateCase cases[] = {
        {DataDate(15, 3, 2025), 90, true, DataDate(15, 6, 2025)},
        {DataDate(31, 1, 2025), 30, true, DataDate(28, 2, 2025)},
        {DataDate(31, 1, 2024), 30, true, DataDate(29, 2, 2024)},
        {DataDate(20, 11, 2025), 45, true, DataDate(5, 1, 2026)},
        // Interval 0 keeps the rule: the 31st counts as the 30th.
        {DataDate(31, 1, 2025), 0, true, DataDate(30, 1, 2025)},
        {DataDate(20, 12, 2025), 400, true, DataDate(30, 1, 2027)},
        {DataDate(10, 3, 2025), -5, true, DataDate(5, 3, 2025)},
        // A day at 0 or before does not exist: nothing is scheduled.
        {DataDate(10, 3, 2025), -10, false, DataDate()},
        {DataDate(10, 3, 2025), -45, false, DataDate()},
        {DataDate(), 30, false, DataDate()},
    };
    for (const NextDateCase& c : cases) {
        SCOPED_TRACE(c.executed.FormatData() + " + " + std::to_string(c.interval));
        DataDate next;
        EXPECT_EQ(lendforms::NextInterventionDate(c.executed, c.interval, next), c.scheduled);
        EXPECT_EQ(next, c.next);
    }
}

}  // namespace
