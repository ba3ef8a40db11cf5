#pragma once
// What the framework knows of the company it works for: its fiscal calendar. The host
// ERP stand-in configures it from its master data when the company opens; until then the
// fiscal year is the calendar year.
#include <mutex>

#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tbges/FiscalCalendar.h"

class CompanyInfo {
public:
    FiscalCalendar GetFiscalCalendar() const;
    void SetFiscalCalendar(const FiscalCalendar& calendar);

    // The company's current fiscal year and period: those of the application date.
    int GetFiscalYearNo() const;
    int GetFiscalPeriodNo() const;
    int GetFiscalPeriodNo(const DataDate& date) const;
    // The fiscal year of a date, 0 for the empty date.
    int GetFiscalYear(const DataDate& date, int = 0) const;
    // Year and period of the date; false, with both 0, for the empty date.
    bool SetFiscalDataFromDate(const DataDate& date, DataInt& year, DataInt& period) const;

    // First and last day of a period or year; the empty date for a period outside 1..12.
    DataDate GetFiscalPeriodOpeningDate(int year, int period) const;
    DataDate GetFiscalPeriodClosingDate(int year, int period) const;
    DataDate GetFiscalYearOpeningDate(int year) const;
    DataDate GetFiscalYearClosingDate(int year) const;

private:
    mutable std::mutex m_Mutex;
    FiscalCalendar m_Calendar;
};

CompanyInfo* AfxGetCompanyInfo();
