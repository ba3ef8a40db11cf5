/*
 * Answers fiscal year, period and date questions from one process-wide company object. Each query
 * takes a copy of the calendar under the mutex and calculates on that copy after the lock is
 * released, so a calendar set meanwhile affects later queries only. The versions without a date
 * use the application date.
 */
#include "tbges/CompanyInfo.h"

#include "tbgeneric/ApplicationContext.h"

CompanyInfo* AfxGetCompanyInfo() {
    static CompanyInfo info;
    return &info;
}

FiscalCalendar CompanyInfo::GetFiscalCalendar() const {
    std::lock_guard lock(m_Mutex);
    return m_Calendar;
}

void CompanyInfo::SetFiscalCalendar(const FiscalCalendar& calendar) {
    std::lock_guard lock(m_Mutex);
    m_Calendar = calendar;
}

int CompanyInfo::GetFiscalYearNo() const {
    return GetFiscalYear(AfxGetApplicationDate());
}

int CompanyInfo::GetFiscalPeriodNo() const {
    return GetFiscalPeriodNo(AfxGetApplicationDate());
}

int CompanyInfo::GetFiscalPeriodNo(const DataDate& date) const {
    return GetFiscalCalendar().GetFiscalPeriod(date);
}

// The unnamed int has no effect on the result.
int CompanyInfo::GetFiscalYear(const DataDate& date, int) const {
    return GetFiscalCalendar().GetFiscalYear(date);
}

bool CompanyInfo::SetFiscalDataFromDate(const DataDate& date, DataInt& year,
                                        DataInt& period) const {
    // One copy serves both results; two separate reads could mix the year of one calendar with the
    // period of another.
    const FiscalCalendar calendar = GetFiscalCalendar();
    year = calendar.GetFiscalYear(date);
    period = calendar.GetFiscalPeriod(date);
    return !date.IsEmpty();
}

DataDate CompanyInfo::GetFiscalPeriodOpeningDate(int year, int period) const {
    return GetFiscalCalendar().GetPeriodOpeningDate(year, period);
}

DataDate CompanyInfo::GetFiscalPeriodClosingDate(int year, int period) const {
    return GetFiscalCalendar().GetPeriodClosingDate(year, period);
}

DataDate CompanyInfo::GetFiscalYearOpeningDate(int year) const {
    return GetFiscalCalendar().GetYearOpeningDate(year);
}

DataDate CompanyInfo::GetFiscalYearClosingDate(int year) const {
    return GetFiscalCalendar().GetYearClosingDate(year);
}
