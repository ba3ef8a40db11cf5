#pragma once
// The company's fiscal calendar taken from its fiscal years (TCompanyFiscalYears).
#include <optional>

#include "erp/core/TCompanyFiscalYears.h"
#include "tbges/FiscalCalendar.h"

class SqlConnection;

namespace erp {

class CompanyFiscalCalendar {
public:
    // The calendar a fiscal year describes: twelve months from the first day of a month, up to
    // the day before the same day a year later, numbered by the calendar year of its first
    // or of its last day. Nothing for any other year.
    static std::optional<FiscalCalendar> CalendarOf(const TCompanyFiscalYears& year);

    // Gives AfxGetCompanyInfo() the calendar of the company's latest fiscal year that
    // describes one. False, with the calendar year in force, when none does or the fiscal
    // years cannot be read (a company whose tables are not made yet): a calendar left by
    // another company never stays.
    static bool Load(SqlConnection* connection = nullptr);
};

}  // namespace erp
