/*
 * Converts between calendar dates and fiscal years and periods by month arithmetic. Both
 * directions apply the same numbering rule, so a year number from GetFiscalYear can be given back
 * to GetPeriodOpeningDate.
 */
#include "tbges/FiscalCalendar.h"

FiscalCalendar::FiscalCalendar(int firstMonth, YearNumbering numbering)
    : m_FirstMonth(firstMonth >= 1 && firstMonth <= 12 ? firstMonth : 1), m_Numbering(numbering) {}

int FiscalCalendar::StartYear(int year) const {
    // A year that starts in January starts and ends in the same calendar year.
    return m_Numbering == BY_END_YEAR && m_FirstMonth > 1 ? year - 1 : year;
}

int FiscalCalendar::GetFiscalYear(const DataDate& date) const {
    if (date.IsEmpty()) return 0;
    const int startYear = date.Month() >= m_FirstMonth ? date.Year() : date.Year() - 1;
    // With July as first month, 15 March 2024 belongs to the year begun in 2023: numbered 2023 by
    // start, 2024 by end.
    return m_Numbering == BY_END_YEAR && m_FirstMonth > 1 ? startYear + 1 : startYear;
}

int FiscalCalendar::GetFiscalPeriod(const DataDate& date) const {
    if (date.IsEmpty()) return 0;
    // Adding 12 keeps the dividend from going negative: March in a July year gives (3 - 7 + 12) %
    // 12 + 1 = 9.
    return (date.Month() - m_FirstMonth + 12) % 12 + 1;
}

DataDate FiscalCalendar::GetPeriodOpeningDate(int year, int period) const {
    if (period < 1 || period > PeriodsPerYear) return DataDate();
    // Months counted from January of the start year: a July start and period 9 give 14, which is
    // March of the next year.
    const int months = m_FirstMonth - 1 + period - 1;
    // An invalid year gives the empty date through DataDate's own check.
    return DataDate(1, months % 12 + 1, StartYear(year) + months / 12);
}

DataDate FiscalCalendar::GetPeriodClosingDate(int year, int period) const {
    const DataDate opening = GetPeriodOpeningDate(year, period);
    if (opening.IsEmpty()) return opening;
    return DataDate(DataDate::DaysInMonth(opening.Month(), opening.Year()), opening.Month(),
                    opening.Year());
}
