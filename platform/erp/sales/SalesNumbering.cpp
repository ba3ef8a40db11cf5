/*
 * Gives out document numbers and ids from counter rows, one per kind and fiscal year, that hold
 * the last number taken. Peek, Take and TakeId go through Next, which reads the row and either
 * reports the following number or writes it back; TakeOnMove goes through Take. Take and
 * IsNumberUsed first check the date against the company's fiscal years, while Peek does not, so a
 * number can be shown for a date that Take will refuse. Ids use year 0 and have no date to check.
 */
#include "erp/sales/SalesNumbering.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "erp/core/TCompanyFiscalYears.h"
#include "erp/sales/TUSalesNumbering.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CBaseDocument.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlRecord.h"
#include "tboledb/SqlTable.h"

namespace erp {

namespace {
// A document is numbered within the fiscal year of its date: a date that none of the
// company's fiscal years holds would start a numbering of its own, from 1 again, in a year the
// company does not keep. A company that keeps no fiscal year numbers by calendar year.
void RequireFiscalYear(const DataDate& date, CBaseDocument* document) {
    if (date.IsEmpty()) return;
    TCompanyFiscalYears year;
    SqlTable table(&year, document ? document->GetReadOnlySqlSession() : nullptr);
    table.Open();
    DataLng years;
    DataLng holding;
    // One query counts both the years kept and those that hold the date. With 2023 and 2024 kept
    // as calendar years, a date in March 2025 gives years 2 and holding 0 and is refused; one in
    // March 2024 gives holding 1. COALESCE is there because SUM over no rows is NULL.
    table.SelectSqlFun("COUNT(*)", years);
    table.SelectSqlFun(
        cwsprintf("COALESCE(SUM(CASE WHEN %s <= ? AND %s >= ? THEN 1 ELSE 0 END), 0)",
                  table.GetColumnName(year.FromDate).c_str(),
                  table.GetColumnName(year.ToDate).c_str()),
        holding);
    // One parameter for each ? in the select list, in their order; both get the same date.
    table.AddParam("From", date);
    table.AddParam("To", date);
    table.SetParamValue("From", date);
    table.SetParamValue("To", date);
    table.Query();
    if (years == 0 || holding > 0) return;
    throw std::runtime_error(
        "The date " + date.FormatData() +
        " is in no fiscal year of the company: the document cannot be numbered in it. Open "
        "its fiscal year " +
        std::to_string(AfxGetCompanyInfo()->GetFiscalYear(date)) +
        " first, in the document ERP.Company.Documents.FiscalYears");
}

// The next number of `kind` in `year`, or 0 when the counter has reached the highest number
// its column holds (taking it then throws: a number is never wrapped to a negative one).
std::int32_t Next(DWORD kind, int year, CBaseDocument* document, bool take,
                  std::int32_t atLeast = 0) {
    TUSalesNumbering numbering(document);
    const bool found =
        numbering.FindRecord(DataEnum(kind), DataInt(year), take) == TableReader::FOUND;
    TSalesNumbering* row = numbering.GetRecord();
    // Without a row the count starts from 0, so the first number is 1. With LastNumber 41 and
    // atLeast 57, last is 57 and the next number is 58.
    const std::int64_t last =
        std::max<std::int64_t>(found ? std::int32_t(row->LastNumber) : 0, atLeast);
    // Checked before adding 1, so the narrowing cast below cannot overflow.
    if (last >= std::numeric_limits<std::int32_t>::max()) {
        if (!take) return 0;
        throw std::runtime_error(
            cwsprintf("The numbering has reached %d, the highest number it can give: no further "
                      "document can be numbered",
                      std::numeric_limits<std::int32_t>::max()));
    }
    const auto next = static_cast<std::int32_t>(last + 1);
    if (!take) return next;
    // A counter that was not found has no key yet, so it is filled in before UpdateRecord writes
    // the row.
    if (!found) {
        row->Kind = kind;
        row->FiscalYear = year;
    }
    row->LastNumber = next;
    numbering.UpdateRecord();
    return next;
}
}  // namespace

int SalesNumbering::FiscalYearOf(const DataDate& date) {
    return AfxGetCompanyInfo()->GetFiscalYear(date);
}

std::int32_t SalesNumbering::Peek(DWORD kind, const DataDate& date, CBaseDocument* document) {
    return Next(kind, FiscalYearOf(date), document, false);
}

std::int32_t SalesNumbering::Take(DWORD kind, const DataDate& date, CBaseDocument* document) {
    // Comes before Next, so that a refused date leaves the counter as it was.
    RequireFiscalYear(date, document);
    return Next(kind, FiscalYearOf(date), document, true);
}

void SalesNumbering::TakeOnMove(DWORD kind, const DataDate& stored, const DataDate& date,
                                DataObj& number, CBaseDocument* document) {
    // An empty date on either side does not count as a move, so the number stays.
    if (stored.IsEmpty() || date.IsEmpty() || FiscalYearOf(stored) == FiscalYearOf(date)) return;
    number.SetDbText(std::to_string(Take(kind, date, document)));
}

std::int32_t SalesNumbering::TakeId(DWORD kind, const SqlRecord& header, const DataObj& idColumn,
                                    CBaseDocument* document) {
    // The MAX query runs on a clone, which keeps the caller's header out of it; the id column is
    // then found in the clone by name.
    const std::unique_ptr<SqlRecord> record = header.Clone();
    SqlTable table(record.get(), document ? document->GetReadOnlySqlSession() : nullptr);
    table.Open();
    const DataObj* column = record->GetDataObjFromColumnName(header.GetColumnName(&idColumn));
    DataLng highest;
    if (column) {
        table.SelectSqlFun(cwsprintf("COALESCE(MAX(%s), 0)", table.GetColumnName(*column).c_str()),
                           highest);
        table.Query();
    }
    return Next(kind, 0, document, true, highest);
}

bool SalesNumbering::IsNumberUsed(const SqlRecord& header, const DataObj& id, const DataObj* type,
                                  const DataObj& number, const DataDate& date,
                                  CBaseDocument* document) {
    const std::unique_ptr<SqlRecord> record = header.Clone();
    // Maps a member of header to the clone's by its address, so id, type, number and date must be
    // header's own members, not copies of them.
    const auto column = [&](const DataObj& of) {
        return record->GetDataObjFromColumnName(header.GetColumnName(&of));
    };
    DataObj* idColumn = column(id);
    DataObj* numberColumn = column(number);
    DataObj* dateColumn = column(date);
    DataObj* typeColumn = type ? column(*type) : nullptr;
    RequireFiscalYear(date, document);
    if (!idColumn || !numberColumn || !dateColumn || (type && !typeColumn)) return false;
    const int year = FiscalYearOf(date);

    SqlTable table(record.get(), document ? document->GetReadOnlySqlSession() : nullptr);
    table.Open();
    DataLng count;
    table.SelectSqlFun("COUNT(*)", count);
    table.AddFilterColumn(*numberColumn);
    table.AddParam("Number", number);
    table.AddFilterColumn(*dateColumn, ">=");
    table.AddParam("From", date);
    table.AddFilterColumn(*dateColumn, "<=");
    table.AddParam("To", date);
    // Keeps a document that is already stored from finding itself.
    table.AddFilterColumn(*idColumn, "<>");
    table.AddParam("Id", id);
    if (typeColumn) {
        table.AddFilterColumn(*typeColumn);
        table.AddParam("Type", *type);
    }
    // The bounds of the year replace the document's date given to AddParam, widening the search
    // from one day to the whole fiscal year.
    table.SetParamValue("From", AfxGetCompanyInfo()->GetFiscalYearOpeningDate(year));
    table.SetParamValue("To", AfxGetCompanyInfo()->GetFiscalYearClosingDate(year));
    table.Query();
    return count > 0;
}

}  // namespace erp
