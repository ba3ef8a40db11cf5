/*
 * Maintains the company's fiscal years and keeps them on one calendar. A new year gets its first
 * and last day from the calendar of the stored years, when its number is typed or at the latest
 * when it is saved. Before a save the days must form a valid calendar that agrees with the other
 * years, and before a delete the year must not be in use. Both paths then register a reload of the
 * shared calendar, which runs on commit.
 */
#include "erp/core/DCompanyFiscalYears.h"

#include "erp/core/CompanyFiscalCalendar.h"
#include "erp/core/DBTCompanyFiscalYears.h"
#include "erp/core/TCompanyFiscalYears.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlSession.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(DCompanyFiscalYears, CAbstractFormDoc)

namespace {
constexpr UINT kYearControl = 10581;

// Other processes number by it too: the calendar is read again once the change is stored.
void ReloadCalendarOnCommit(CBaseDocument& document) {
    SqlSession* session = document.GetUpdatableSqlSession();
    SqlConnection* connection = session ? session->GetSqlConnection() : nullptr;
    // The callback keeps the connection pointer and not the document, so it does not need the
    // document to be open when the commit comes.
    if (connection) connection->OnCommit([connection] { CompanyFiscalCalendar::Load(connection); });
}
}  // namespace

DCompanyFiscalYears::DCompanyFiscalYears() {
    BeginMessageMap().Control(EN_VALUE_CHANGED, kYearControl, [this] { FillDays(); });
}

bool DCompanyFiscalYears::OnAttachData() {
    Attach(new DBTCompanyFiscalYears(this));
    return true;
}

bool DCompanyFiscalYears::OnInitDocument() {
    SetFormTitle("Fiscal years");
    return true;
}

TCompanyFiscalYears* DCompanyFiscalYears::GetYear() const {
    return GetMaster() ? dynamic_cast<TCompanyFiscalYears*>(GetMaster()->GetRecord()) : nullptr;
}

std::optional<FiscalCalendar> DCompanyFiscalYears::StoredCalendar(int exceptYear) {
    TCompanyFiscalYears stored;
    SqlTable table(&stored, GetReadOnlySqlSession());
    table.Open();
    table.SelectAll();
    table.AddSortColumn(stored.FiscalYear, true);
    table.Query();
    // The year being saved is left out, so that a company with just one year can still change its
    // days; rows whose days form no calendar are passed over.
    for (; !table.IsEOF(); table.MoveNext())
        if (int(stored.FiscalYear) != exceptYear)
            if (const auto calendar = CompanyFiscalCalendar::CalendarOf(stored)) return calendar;
    return std::nullopt;
}

void DCompanyFiscalYears::FillDays() {
    TCompanyFiscalYears* year = GetYear();
    if (!year || year->FiscalYear <= 0 || GetFormMode() != NEW) return;
    // Days typed by the user are kept, even if just one of the two is filled in.
    if (!year->FromDate.IsEmpty() || !year->ToDate.IsEmpty()) return;
    // With no other usable year stored, the calendar of the company info is taken.
    const FiscalCalendar calendar =
        StoredCalendar(year->FiscalYear).value_or(AfxGetCompanyInfo()->GetFiscalCalendar());
    year->FromDate = calendar.GetYearOpeningDate(year->FiscalYear);
    year->ToDate = calendar.GetYearClosingDate(year->FiscalYear);
}

// Returns false so that a caller can report the error and refuse in one statement.
bool DCompanyFiscalYears::Refuse(const std::string& text) {
    GetMessages()->Add(text, CDiagnostic::TYPE_ERROR);
    return false;
}

bool DCompanyFiscalYears::OnBeforeOkTransaction() {
    // Has to come before the check, which reads the days: a new year may be saved with both still
    // empty.
    FillDays();
    TCompanyFiscalYears* year = GetYear();
    if (!year) return false;
    const std::string number = std::to_string(int(year->FiscalYear));
    const auto calendar = CompanyFiscalCalendar::CalendarOf(*year);
    if (!calendar)
        return Refuse("The fiscal year " + number +
                      " runs twelve months from the first day of a month, and is numbered by "
                      "the year it starts or ends in: " +
                      year->FromDate.FormatData() + " to " + year->ToDate.FormatData() +
                      " is not such a year");
    // One calendar for the whole company: its years neither overlap nor leave a gap between
    // them.
    const auto stored = StoredCalendar(year->FiscalYear);
    // The first year may follow any valid calendar. After that, if the stored years run from
    // January to December, one from July to June is refused.
    if (stored && !(*stored == *calendar))
        return Refuse("The fiscal year " + number + " runs from " +
                      stored->GetYearOpeningDate(year->FiscalYear).FormatData() + " to " +
                      stored->GetYearClosingDate(year->FiscalYear).FormatData() +
                      " in the company's calendar, which its other years follow");
    return true;
}

bool DCompanyFiscalYears::OnOkTransaction() {
    ReloadCalendarOnCommit(*this);
    return true;
}

std::string DCompanyFiscalYears::UseOf(int year) {
    SqlSession* session = GetReadOnlySqlSession();
    SqlConnection* connection = session ? session->GetSqlConnection() : nullptr;
    if (!connection) return {};
    const struct {
        const char* table;
        const char* what;
        const char* moved;
    } uses[] = {{"ERP_ItemsStorageQty", "stock is moved",
                 " AND (DeliveredQty <> 0 OR ReturnedQty <> 0 OR AdjustmentQty <> 0)"},
                {"ERP_SalesNumbering", "documents are numbered", ""}};
    // A stock row counts only if one of its three quantities is not zero; a numbering row counts
    // by being there. The first hit ends the search, so stock is named before numbering.
    for (const auto& use : uses)
        if (!connection
                 ->Query(std::string("SELECT 1 FROM ") + use.table + " WHERE FiscalYear = ?" +
                             use.moved + " LIMIT 1",
                         {static_cast<long long>(year)})
                 .empty())
            return use.what;
    return {};
}

bool DCompanyFiscalYears::OnOkDelete() {
    const TCompanyFiscalYears* year = GetYear();
    if (!year) return false;
    if (const std::string use = UseOf(year->FiscalYear); !use.empty())
        return Refuse("The fiscal year " + std::to_string(int(year->FiscalYear)) +
                      " is in use and cannot be deleted: " + use + " in it");
    ReloadCalendarOnCommit(*this);
    return true;
}

}  // namespace erp
