/*
 * Computes a following date in months of 30 days, then fits the day to the real calendar.
 */
#include "rizezudu/documents/NextInterventionDate.h"

#include "tbgeneric/CalendarFunctions.h"

namespace lendforms {

bool NextInterventionDate(const DataDate& executed, int interval, DataDate& next) {
    if (executed.IsEmpty()) return false;
    const int day = executed.Day() == 31 ? 30 : executed.Day();
    // Widened before the sum, so a very large interval can't overflow an int.
    const long long t = static_cast<long long>(day) + interval;
    if (t <= 0) return false;
    // 31 January 2025 plus 30 gives t = 60, one month on and day 30, then held to 28 February.
    const long long months = (t - 1) / 30;
    int newDay = static_cast<int>((t - 1) % 30 + 1);
    const long long m = executed.Month() - 1 + months;
    const int newMonth = static_cast<int>(m % 12 + 1);
    const long long newYear = executed.Year() + m / 12;
    if (newYear > 9999) return false;
    const int last = MonthDays(newMonth, static_cast<int>(newYear));
    if (newDay >= last) newDay = last;
    next = DataDate(newDay, newMonth, static_cast<int>(newYear));
    return true;
}

}  // namespace lendforms
