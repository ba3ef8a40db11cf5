/*
 * Derives a technician's weeks and months from its days in one walk. The days must be loaded
 * first, in date order; BuildWeeksAndMonths then fills the other two levels, and GetLevel picks
 * the one to read.
 */
#include "rizezudu/batchdocuments/CTechniciansArrayElem.h"

#include "tbgeneric/CalendarFunctions.h"

namespace lendbatches {

CIssueTechniciansArray& CTechniciansArrayElem::GetLevel(int level) {
    switch (level) {
        case WEEKLY:
            return m_Weekly;
        case MONTHLY:
            return m_Monthly;
        default:
            return m_Daily;
    }
}

// Empties the three levels only; the index, code and name remain.
void CTechniciansArrayElem::RemoveAll() {
    m_Daily.RemoveAll();
    m_Weekly.RemoveAll();
    m_Monthly.RemoveAll();
}

namespace {
// A period still open while the days are walked.
struct OpenPeriod {
    DataDate start;
    long seconds = 0;
    bool open = false;

    // Stores the period with `end` as its last day and marks it closed, so that the next day
    // walked opens a new one.
    void Close(CIssueTechniciansArray& into, const DataDate& end) {
        auto period = std::make_unique<CIssueTechniciansElem>(start, seconds);
        period->SetEndDate(end);
        into.Add(std::move(period));
        seconds = 0;
        open = false;
    }
};
}  // namespace

// Rebuilds both levels from nothing, so it can be called again after the days change. Days from a
// Wednesday to the Tuesday after give two weeks, Wednesday to Sunday and Monday to Tuesday.
void CTechniciansArrayElem::BuildWeeksAndMonths() {
    m_Weekly.RemoveAll();
    m_Monthly.RemoveAll();
    OpenPeriod week, month;
    for (int i = 0; i < m_Daily.GetSize(); ++i) {
        const CIssueTechniciansElem& day = *m_Daily.GetAt(i);
        const DataDate& date = day.GetStartDate();
        // The first day opens a week whatever its weekday; after that a Monday (0) does.
        if (!week.open || WeekDay(date) == 0) week = {date, 0, true};
        if (!month.open) month = {date, 0, true};
        week.seconds += day.GetSeconds();
        month.seconds += day.GetSeconds();
        // Closed after the day's seconds are added, so that Sunday (6) counts in the week it ends.
        if (WeekDay(date) == 6) week.Close(m_Weekly, date);
        if (date.Day() == MonthDays(date.Month(), date.Year())) month.Close(m_Monthly, date);
    }
    // With no days the index below would be -1, and GetAt's null would be dereferenced.
    if (m_Daily.IsEmpty()) return;
    // The range's last week and month end with it.
    const DataDate& last = m_Daily.GetAt(m_Daily.GetSize() - 1)->GetStartDate();
    if (week.open) week.Close(m_Weekly, last);
    if (month.open) month.Close(m_Monthly, last);
}

}  // namespace lendbatches
