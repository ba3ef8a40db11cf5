#pragma once
// The host's calendar helpers: the weekday of a date counted from Monday, the days of a
// month, the year the user works in (that of the application date), the name of a month and
// a time in seconds as decimal hours.
#include <string>

#include "tbgeneric/DataDate.h"

// 0 Monday .. 6 Sunday; -1 for the empty date, which falls on no weekday.
int WeekDay(const DataDate& date);
// 0 for a month outside 1..12.
int MonthDays(int month, int year);
int AfxGetApplicationYear();
// The month's name in the user's language ("Gennaio" .. "Dicembre"); empty outside 1..12.
std::string MonthName(int month);
// Seconds as hours with their fraction: 5400 is 1.5.
double GetDecHours(long seconds);
