#include "tbgeneric/CalendarFunctions.h"

#include "tbgeneric/ApplicationContext.h"

int WeekDay(const DataDate& date) {
    if (date.IsEmpty()) return -1;
    // DayOfWeek counts from Sunday.
    return (date.DayOfWeek() + 6) % 7;
}

int MonthDays(int month, int year) {
    return DataDate::DaysInMonth(month, year);
}

int AfxGetApplicationYear() {
    return AfxGetApplicationDate().Year();
}
