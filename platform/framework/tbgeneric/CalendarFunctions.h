#pragma once
// The host's calendar helpers: the weekday of a date counted from Monday, the days of a
// month, and the year the user works in (that of the application date).
#include "tbgeneric/DataDate.h"

// 0 Monday .. 6 Sunday; -1 for the empty date, which falls on no weekday.
int WeekDay(const DataDate& date);
// 0 for a month outside 1..12.
int MonthDays(int month, int year);
int AfxGetApplicationYear();
