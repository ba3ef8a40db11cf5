/*
 * Small helpers that rest on DataDate and the application date; each works from its arguments or
 * that date and keeps no state.
 */
#include "tbgeneric/CalendarFunctions.h"

#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/SourceStrings.h"

// Shifts the week to start on Monday: Sunday goes from 0 to 6, Monday from 1 to 0.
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

std::string MonthName(int month) {
    static constexpr const char* kMonths[] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                              "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                              "Settembre", "Ottobre",  "Novembre", "Dicembre"};
    if (month < 1 || month > 12) return {};
    // The Italian name is the key handed to the string lookup.
    return SourceStrings::Load("Framework.TbGeneric", kMonths[month - 1]);
}

double GetDecHours(long seconds) {
    return static_cast<double>(seconds) / 3600.0;
}
