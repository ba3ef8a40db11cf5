#pragma once
// The company's fiscal calendar: a fiscal year of twelve periods, one per calendar month,
// starting on the first day of a given month. A year that starts in July runs from
// 1 July to 30 June; its number is the calendar year in which it starts or, when the
// company numbers its years so, the one in which it ends.
#include "tbgeneric/DataDate.h"

class FiscalCalendar {
public:
    enum YearNumbering { BY_START_YEAR = 0, BY_END_YEAR = 1 };
    static constexpr int PeriodsPerYear = 12;

    // A calendar year unless told otherwise; a month outside 1..12 is taken as January.
    explicit FiscalCalendar(int firstMonth = 1, YearNumbering numbering = BY_START_YEAR);

    int GetFirstMonth() const { return m_FirstMonth; }
    YearNumbering GetNumbering() const { return m_Numbering; }

    // 0 for the empty date.
    int GetFiscalYear(const DataDate& date) const;
    // 1 for the year's first month .. 12; 0 for the empty date.
    int GetFiscalPeriod(const DataDate& date) const;

    // Empty dates for a period outside 1..12 or a year outside the dates' range.
    DataDate GetYearOpeningDate(int year) const { return GetPeriodOpeningDate(year, 1); }
    DataDate GetYearClosingDate(int year) const {
        return GetPeriodClosingDate(year, PeriodsPerYear);
    }
    DataDate GetPeriodOpeningDate(int year, int period) const;
    DataDate GetPeriodClosingDate(int year, int period) const;

    bool operator==(const FiscalCalendar& other) const = default;

private:
    // The calendar year in which fiscal year `year` starts.
    int StartYear(int year) const;

    int m_FirstMonth;
    YearNumbering m_Numbering;
};
