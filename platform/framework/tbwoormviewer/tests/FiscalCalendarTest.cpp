// Fiscal years and periods, for a year that runs July to June and for a calendar year.
#include <gtest/gtest.h>

#include "tbgeneric/ApplicationContext.h"
#include "tbges/CompanyInfo.h"

namespace {

// The company's calendar and the application date outlive a test, so each test puts the calendar
// back and sets the date to today.
class FiscalCalendarTest : public testing::Test {
protected:
    void SetUp() override { m_Saved = AfxGetCompanyInfo()->GetFiscalCalendar(); }
    void TearDown() override {
        AfxGetCompanyInfo()->SetFiscalCalendar(m_Saved);
        AfxSetApplicationDate(DataDate::Today());
    }

private:
    FiscalCalendar m_Saved;
};

// The cases sit on both sides of the turn of the fiscal year and of the calendar year. With July
// as first month, January is the seventh period: 1 January 2026 falls in period 7 of the year that
// began in July 2025.
TEST_F(FiscalCalendarTest, YearAndPeriodAroundTheYearsBoundaries) {
    const FiscalCalendar july(7);
    // The same periods, but the year is named after the one it ends in: 30 June 2025 belongs to
    // 2025 here and to 2024 under the plain July calendar.
    const FiscalCalendar julyByEnd(7, FiscalCalendar::BY_END_YEAR);
    const FiscalCalendar calendar;
    const struct {
        // Refers to the calendars declared above, which must outlive the table.
        const FiscalCalendar& calendar;
        DataDate date;
        int year;
        int period;
    } cases[] = {
        {july, DataDate(30, 6, 2025), 2024, 12},
        {july, DataDate(1, 7, 2025), 2025, 1},
        {july, DataDate(31, 12, 2025), 2025, 6},
        {july, DataDate(1, 1, 2026), 2025, 7},
        {july, DataDate(29, 2, 2028), 2027, 8},
        {julyByEnd, DataDate(30, 6, 2025), 2025, 12},
        {julyByEnd, DataDate(1, 7, 2025), 2026, 1},
        {julyByEnd, DataDate(1, 1, 2026), 2026, 7},
        {calendar, DataDate(31, 12, 2025), 2025, 12},
        {calendar, DataDate(1, 1, 2026), 2026, 1},
        {july, DataDate(), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.FormatData() + " from month " +
                     std::to_string(c.calendar.GetFirstMonth()));
        EXPECT_EQ(c.calendar.GetFiscalYear(c.date), c.year);
        EXPECT_EQ(c.calendar.GetFiscalPeriod(c.date), c.period);
        // An empty date has year 0 and period 0, which name no real period to compare with.
        if (c.date.IsEmpty()) continue;
        // Each date lies within its own period.
        EXPECT_LE(c.calendar.GetPeriodOpeningDate(c.year, c.period), c.date);
        EXPECT_GE(c.calendar.GetPeriodClosingDate(c.year, c.period), c.date);
    }
}

// Period 8 of 2027 checks a leap year, as it closes on 29 February 2028. Periods 0 and 13 lie
// outside 1 to 12 and give empty dates.
TEST_F(FiscalCalendarTest, OpeningAndClosingDates) {
    const FiscalCalendar july(7);
    const FiscalCalendar julyByEnd(7, FiscalCalendar::BY_END_YEAR);
    const struct {
        const FiscalCalendar& calendar;
        int year;
        int period;
        DataDate opening;
        DataDate closing;
    } cases[] = {
        {july, 2025, 1, DataDate(1, 7, 2025), DataDate(31, 7, 2025)},
        {july, 2025, 7, DataDate(1, 1, 2026), DataDate(31, 1, 2026)},
        {july, 2027, 8, DataDate(1, 2, 2028), DataDate(29, 2, 2028)},
        {july, 2025, 12, DataDate(1, 6, 2026), DataDate(30, 6, 2026)},
        {julyByEnd, 2026, 1, DataDate(1, 7, 2025), DataDate(31, 7, 2025)},
        {july, 2025, 0, DataDate(), DataDate()},
        {july, 2025, 13, DataDate(), DataDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "/" + std::to_string(c.period));
        EXPECT_EQ(c.calendar.GetPeriodOpeningDate(c.year, c.period), c.opening);
        EXPECT_EQ(c.calendar.GetPeriodClosingDate(c.year, c.period), c.closing);
    }
    // A whole year runs from the opening of period 1 to the closing of period 12, so 2025 ends in
    // June 2026.
    EXPECT_EQ(july.GetYearOpeningDate(2025), DataDate(1, 7, 2025));
    EXPECT_EQ(july.GetYearClosingDate(2025), DataDate(30, 6, 2026));
}

TEST_F(FiscalCalendarTest, TheCompanysCurrentYearFollowsTheApplicationDate) {
    CompanyInfo* company = AfxGetCompanyInfo();
    company->SetFiscalCalendar(FiscalCalendar(7));
    // January 2026 tells the two calendars apart: it is 2025, period 7, from July, and 2026,
    // period 1, for the calendar year checked at the end.
    AfxSetApplicationDate(DataDate(15, 1, 2026));
    EXPECT_EQ(company->GetFiscalYearNo(), 2025);
    EXPECT_EQ(company->GetFiscalPeriodNo(), 7);
    EXPECT_EQ(company->GetFiscalPeriodNo(AfxGetApplicationDate()), 7);
    EXPECT_EQ(company->GetFiscalYear(DataDate(1, 7, 2026), 0), 2026);

    DataInt year, period;
    // August is the second month counted from July, hence period 2, whose opening date is 1
    // August.
    EXPECT_TRUE(company->SetFiscalDataFromDate(DataDate(10, 8, 2025), year, period));
    EXPECT_EQ(year, 2025);
    EXPECT_EQ(period, 2);
    EXPECT_EQ(company->GetFiscalPeriodOpeningDate(year, period), DataDate(1, 8, 2025));
    // An empty date is refused, and both outputs are reset to 0 rather than keeping 2025 and 2
    // from the call before.
    EXPECT_FALSE(company->SetFiscalDataFromDate(DataDate(), year, period));
    EXPECT_EQ(year, 0);
    EXPECT_EQ(period, 0);

    // The application date is unchanged, so the new answers come from the calendar alone and
    // nothing of the July year may linger.
    company->SetFiscalCalendar(FiscalCalendar());
    EXPECT_EQ(company->GetFiscalYearNo(), 2026);
    EXPECT_EQ(company->GetFiscalPeriodNo(), 1);
}

}  // namespace
