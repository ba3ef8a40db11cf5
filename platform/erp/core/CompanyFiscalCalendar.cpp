/*
 * Derives the company's fiscal calendar from its stored fiscal years and makes it the one in
 * force. Load walks the years from the latest back and stops at the first that CalendarOf can
 * describe.
 */
#include "erp/core/CompanyFiscalCalendar.h"

#include "tbges/CompanyInfo.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlException.h"
#include "tboledb/SqlTable.h"

namespace erp {

std::optional<FiscalCalendar> CompanyFiscalCalendar::CalendarOf(const TCompanyFiscalYears& year) {
    const DataDate& from = year.FromDate;
    const DataDate& to = year.ToDate;
    if (from.IsEmpty() || to.IsEmpty() || from.Day() != 1) return std::nullopt;
    // From 1 July 2023, twelve months on is 1 July 2024 and a day less is 30 June 2024, the one
    // closing date accepted.
    if (!(to == from.AddMonths(FiscalCalendar::PeriodsPerYear).AddDays(-1))) return std::nullopt;
    // A year starting in January begins and ends in the same calendar year, so this test settles
    // it first.
    if (year.FiscalYear == from.Year())
        return FiscalCalendar(from.Month(), FiscalCalendar::BY_START_YEAR);
    if (year.FiscalYear == to.Year())
        return FiscalCalendar(from.Month(), FiscalCalendar::BY_END_YEAR);
    return std::nullopt;
}

bool CompanyFiscalCalendar::Load(SqlConnection* connection) {
    // The reset precedes the checks, so that each failing return below leaves the default
    // calendar.
    AfxGetCompanyInfo()->SetFiscalCalendar(FiscalCalendar());
    if (!connection) connection = AfxGetDefaultSqlConnection();
    if (!connection || !connection->IsValid()) return false;
    TCompanyFiscalYears rec;
    SqlTable table(&rec, connection->GetDefaultSession());
    try {
        table.Open();
        table.SelectAll();
        table.AddSortColumn(rec.FiscalYear, true);
        table.Query();
        for (; !table.IsEOF(); table.MoveNext()) {
            if (const auto calendar = CalendarOf(rec)) {
                AfxGetCompanyInfo()->SetFiscalCalendar(*calendar);
                return true;
            }
        }
    } catch (const SqlException&) {
        return false;
    }
    return false;
}

}  // namespace erp
