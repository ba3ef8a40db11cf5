// The company's fiscal calendar from its fiscal years, as the framework answers it.
#include <gtest/gtest.h>

#include "erp/core/CompanyFiscalCalendar.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

namespace {

using erp::CompanyFiscalCalendar;
using erp::TCompanyFiscalYears;

// Builds the record in memory only; Add is what stores it.
TCompanyFiscalYears Year(int number, const DataDate& from, const DataDate& to) {
    TCompanyFiscalYears year;
    year.FiscalYear = number;
    year.FromDate = from;
    year.ToDate = to;
    return year;
}

// Gives each test its own company with the ErpCore module. The fiscal calendar and the application
// date are reached through global functions and outlive the company, so TearDown puts both back.
class CompanyFiscalCalendarTest : public ::testing::Test {
protected:
    void TearDown() override {
        AfxGetCompanyInfo()->SetFiscalCalendar(FiscalCalendar());
        AfxSetApplicationDate(DataDate::Today());
    }
    // Stores a fiscal year as the fiscal-years master data holds it.
    void Add(const TCompanyFiscalYears& year) {
        // The table works on a record it can change, while the caller's is const, hence the clone.
        auto copy = year.Clone();
        SqlTable table(copy.get());
        table.Open(true);
        table.AddNew(false);
        table.Update();
    }
    // Finds the add-on by its library's namespace, so that a test can call the hook that registers
    // the tables. It throws when the library is missing, since a reference cannot be null.
    AddOnInterfaceObj& CoreAddOn() {
        for (const auto& library : company.GetLoader().GetLibraries())
            if (library->GetNamespace().ToString() == "Library.ERP.Core.Dbl")
                return *library->GetAddOn();
        throw std::runtime_error("ErpCore is not loaded");
    }

    ModulesCompany company{"ErpCore"};
};

TEST_F(CompanyFiscalCalendarTest, AYearFromJulyToJuneNumbersDatesAroundItsBoundaries) {
    Add(Year(2024, DataDate(1, 7, 2024), DataDate(30, 6, 2025)));
    Add(Year(2025, DataDate(1, 7, 2025), DataDate(30, 6, 2026)));
    ASSERT_TRUE(CompanyFiscalCalendar::Load());
    const CompanyInfo* info = AfxGetCompanyInfo();
    struct Case {
        DataDate date;
        int year, period;
    };
    // Periods count months from July: February is (2 - 7 + 12) % 12 + 1 = 8. The dates 29/2/2024
    // and 1/7/2026 lie outside both stored years, so the calendar has to carry the pattern on in
    // both directions. An empty date gives 0 for year and period.
    const Case cases[] = {
        {DataDate(30, 6, 2025), 2024, 12}, {DataDate(1, 7, 2025), 2025, 1},
        {DataDate(31, 12, 2025), 2025, 6}, {DataDate(1, 1, 2026), 2025, 7},
        {DataDate(29, 2, 2024), 2023, 8},  {DataDate(30, 6, 2026), 2025, 12},
        {DataDate(1, 7, 2026), 2026, 1},   {DataDate(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.FormatData());
        EXPECT_EQ(info->GetFiscalYear(c.date), c.year);
        EXPECT_EQ(info->GetFiscalPeriodNo(c.date), c.period);
        // The overloads without a date answer for the application date, so they must agree with
        // the ones above.
        AfxSetApplicationDate(c.date);
        EXPECT_EQ(info->GetFiscalYearNo(), c.year) << "of the application date";
        EXPECT_EQ(info->GetFiscalPeriodNo(), c.period);
    }
    // Period 1 of 2025 is July 2025, so period 7 opens in January 2026.
    EXPECT_EQ(info->GetFiscalPeriodOpeningDate(2025, 7), DataDate(1, 1, 2026));
    EXPECT_EQ(info->GetFiscalYearClosingDate(2025), DataDate(30, 6, 2026));
}

TEST_F(CompanyFiscalCalendarTest, AYearNumberedByItsLastDayCountsFromThatYear) {
    // The number 2026 matches the year of the last day, not of the first. The day before the start
    // therefore falls in 2025, where numbering by start year would give 2024.
    Add(Year(2026, DataDate(1, 7, 2025), DataDate(30, 6, 2026)));
    ASSERT_TRUE(CompanyFiscalCalendar::Load());
    EXPECT_EQ(AfxGetCompanyInfo()->GetFiscalYear(DataDate(1, 7, 2025)), 2026);
    EXPECT_EQ(AfxGetCompanyInfo()->GetFiscalYear(DataDate(30, 6, 2025)), 2025);
}

TEST_F(CompanyFiscalCalendarTest, OnlyAWholeYearFromTheFirstOfAMonthDescribesACalendar) {
    struct Case {
        const char* name;
        TCompanyFiscalYears year;
        bool describes;
    };
    // A valid year starts on the first of a month, lasts twelve months and bears the number of its
    // start or end year. March 2023 must end on 29 February 2024, as that February is a leap one.
    const Case cases[] = {
        {"calendar year", Year(2025, DataDate(1, 1, 2025), DataDate(31, 12, 2025)), true},
        {"July to June", Year(2025, DataDate(1, 7, 2025), DataDate(30, 6, 2026)), true},
        {"March, leap February", Year(2023, DataDate(1, 3, 2023), DataDate(29, 2, 2024)), true},
        {"from the 15th", Year(2025, DataDate(15, 7, 2025), DataDate(14, 7, 2026)), false},
        {"eighteen months", Year(2025, DataDate(1, 7, 2025), DataDate(31, 12, 2026)), false},
        {"number of neither year", Year(2027, DataDate(1, 7, 2025), DataDate(30, 6, 2026)), false},
        {"no dates", Year(2025, DataDate(), DataDate()), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompanyFiscalCalendar::CalendarOf(c.year).has_value(), c.describes) << c.name;
}

TEST_F(CompanyFiscalCalendarTest, TheLatestWellFormedYearDecidesAndWithoutOneCalendarYearsHold) {
    // Starting from a calendar that is not the default shows that a failed Load resets it instead
    // of leaving it alone.
    AfxGetCompanyInfo()->SetFiscalCalendar(FiscalCalendar(4));  // another company's
    EXPECT_FALSE(CompanyFiscalCalendar::Load()) << "no fiscal years yet";
    EXPECT_EQ(AfxGetCompanyInfo()->GetFiscalCalendar(), FiscalCalendar());
    Add(Year(2024, DataDate(1, 7, 2024), DataDate(30, 6, 2025)));
    // This is the later year, but it lasts eighteen months, so Load passes over it and takes 2024:
    // start month 7, numbered by start year.
    Add(Year(2025, DataDate(1, 7, 2025), DataDate(31, 12, 2026)));  // not a whole year
    ASSERT_TRUE(CompanyFiscalCalendar::Load());
    EXPECT_EQ(AfxGetCompanyInfo()->GetFiscalCalendar(),
              FiscalCalendar(7, FiscalCalendar::BY_START_YEAR));
    // With the table gone, Load must return false and fall back to calendar years, not throw.
    company.GetConnection().ExecuteScript("DROP TABLE ERP_CompanyFiscalYears");
    EXPECT_FALSE(CompanyFiscalCalendar::Load()) << "a company whose tables are not made";
    EXPECT_EQ(AfxGetCompanyInfo()->GetFiscalCalendar(), FiscalCalendar());
}

TEST_F(CompanyFiscalCalendarTest, OpeningTheCompanyTakesTheCalendarFromItsFiscalYears) {
    Add(Year(2025, DataDate(1, 7, 2025), DataDate(30, 6, 2026)));
    // A second connection to the same database stands for opening the company again. Load is not
    // called here: registering the tables has to do it. January 2026 would be year 2026 in
    // calendar years, so 2025 shows that the stored year was used.
    SqlConnection reopened;
    reopened.Open(company.GetDatabasePath().string());
    CTBNamespace library("Library.ERP.Core.Dbl");
    ASSERT_TRUE(CoreAddOn().AOI_RegisterTables(&reopened, "", &library));
    EXPECT_EQ(AfxGetCompanyInfo()->GetFiscalYear(DataDate(1, 1, 2026)), 2025);
}

}  // namespace
