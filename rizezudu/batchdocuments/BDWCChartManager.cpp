/*
 * Shows the hours technicians spent on interventions as a bar chart by day, week or month. A run
 * adds up the interventions of the chosen dates and technicians into monthly rows of a work table,
 * reads those rows back as one series of days per technician, and derives weeks, months and scale
 * maxima from them. Zooming redraws from the series in memory without another query. Chart rows
 * lead back to technicians through m_Positions, which each drawing rebuilds and the detail of a
 * bar relies on. The series must be loaded before drawing, and clearing them also drops what
 * points into them.
 */
#include "rizezudu/batchdocuments/BDWCChartManager.h"

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <tuple>

#include "rizezudu/batchdocuments/ADMLoadInfoTechniciansObj.h"
#include "rizezudu/batchdocuments/LendBatchesIds.h"
#include "rizezudu/dbl/HKLTecniciRizezudu.h"
#include "rizezudu/dbl/TBranchInterventions.h"
#include "rizezudu/dbl/TRTechnicians.h"
#include "rizezudu/dbl/TSimHoursTechnicians.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/CalendarFunctions.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBatchFrame.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CBaseApp.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CTransactionScope.h"
#include "tbmultichart/CMultiChartCtrl.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(BDWCChartManager, CAbstractFormDoc)

using lendtables::TBranchInterventions;
using lendtables::TSimHoursTechnicians;

namespace {
// The hours of one technician in one month, by day.
struct MonthHours {
    // The code as first read from the interventions, kept because the map key holds it in upper
    // case and the rows should show the original spelling.
    std::string technician;
    // Index 0 is day 1. Short months leave their last places at zero, and ReadDataTechnician skips
    // those days when it reads the row back.
    std::array<long, 31> seconds{};
};
// By technician (upper case: codes compare without regard to case), year and month.
using MonthKey = std::tuple<std::string, int, int>;

// Cell sizes by level: row height, column width, bar width.
struct LevelCells {
    // The fields follow the order of the initializers below, so {70, 70, 30} is a row 70 high, a
    // column 70 wide and a bar 30 wide.
    int rowHeight;
    int colWidth;
    int barWidth;
};
// Indexed by the numeric display level, so the order of the entries must follow the level
// constants. DrawLevel clamps the index to 0..2, and a further level would need its own entry here
// and a wider clamp.
constexpr LevelCells kLevelCells[] = {{70, 70, 30}, {100, 100, 40}, {120, 160, 70}};
}  // namespace

// All technicians are selected at the start. The grid step stays read-only until a run has loaded
// series, since before that there is no chart to apply it to.
BDWCChartManager::BDWCChartManager() {
    SetBatch();
    m_FromTechnician.SetUpperCase();
    m_ToTechnician.SetUpperCase();
    m_AllTechnician = true;
    m_Processing.SetReadOnly(true);
    m_GridStep.SetReadOnly(true);
    BeginMessageMap()
        .CommandState(ID_WCCHART_ZOOM_PLUS, [this] { return OnEnableZoomPlus(); })
        .CommandState(ID_WCCHART_ZOOM_MINUS, [this] { return OnEnableZoomPlus(); })
        .Command(ID_WCCHART_ZOOM_PLUS, [this] { OnZoomPlus(); })
        .Command(ID_WCCHART_ZOOM_MINUS, [this] { OnZoomMinus(); })
        .Command(IDC_WCCHART_REFRESH, [this] { OnRefreshStepGrid(); })
        .Command(ID_WCCHART_SHOW_DETAIL, [this] { OnShowDetailIssueTechnician(); });
}

BDWCChartManager::~BDWCChartManager() = default;

bool BDWCChartManager::OnAttachData() {
    SetFormTitle(_TB("Istogramma Manager Interventi"));
    const auto lookup = [this] {
        auto* hkl = static_cast<lendtables::HKLTecniciRizezudu*>(
            AttachHotLink(new lendtables::HKLTecniciRizezudu, ""));
        hkl->MustExistData(true);
        return hkl;
    };
    m_pHKLFromTechnician = lookup();
    m_pHKLToTechnician = lookup();
    return true;
}

// Proposes the whole month of the application date: with 14 February 2024 the range runs from 1 to
// 29 February. The selection of -1 means that no bar is chosen, which OnShowDetailIssueTechnician
// tests before it uses the indexes.
bool BDWCChartManager::OnInitDocument() {
    const DataDate today = AfxGetApplicationDate();
    m_FromDate = DataDate(1, today.Month(), today.Year());
    m_ToDate = DataDate(MonthDays(today.Month(), today.Year()), today.Month(), today.Year());
    SetSelection(-1, -1, -1);
    DisableControlsForBatch();
    return true;
}

void BDWCChartManager::OnCloseDocument() {
    // A detail still open keeps no chart to redraw.
    m_pDetail = nullptr;
    CAbstractFormDoc::OnCloseDocument();
}

// The two ends of the technician range can be edited only while the range is chosen. It must run
// again whenever that choice changes, or the fields keep their former state.
void BDWCChartManager::DisableControlsForBatch() {
    const bool range = m_SelectionTechnician;
    m_FromTechnician.SetReadOnly(!range);
    m_ToTechnician.SetReadOnly(!range);
}

void BDWCChartManager::SetSelection(short row, short col, short bar) {
    m_nSelRow = row;
    m_nSelCol = col;
    m_nSelBar = bar;
}

CTabManager* BDWCChartManager::GetTabManager() const {
    CAbstractFormView* view = GetFirstView();
    return view ? dynamic_cast<CTabManager*>(view->FindControl(IDC_WCCHART_TABBER)) : nullptr;
}

// Null when there is no view, or when the view has no such control at the moment, so callers test
// the result before drawing.
CMultiChartCtrl* BDWCChartManager::GetChart() const {
    CAbstractFormView* view = GetFirstView();
    return view ? dynamic_cast<CMultiChartCtrl*>(view->FindControl(IDC_WCCHART_CHART)) : nullptr;
}

CBatchFrame* BDWCChartManager::GetFrame() const {
    const CAbstractFormView* pView = GetFirstView();
    if (!TB_ASSERT(pView, "BDWCChartManager::GetFrame")) return nullptr;
    return dynamic_cast<CBatchFrame*>(GetMasterFrame());
}

// True only while the chart tab is the active one. The optional chartTab is written in both cases,
// null when the tab is not active, so a caller never keeps an older pointer.
bool BDWCChartManager::IsChartActive(CTabDialog** chartTab) const {
    const CTabManager* tabs = GetTabManager();
    const bool active = tabs && tabs->GetActiveDialogId() == IDD_WCCHART_CHART;
    if (chartTab) *chartTab = active ? tabs->GetActiveDlg() : nullptr;
    return active;
}

void BDWCChartManager::SetTabStatus(int status) {
    CTabManager* tabs = GetTabManager();
    if (!tabs) return;
    if (status == STATUS_CHART_TAB) {
        // The tab is enabled before it is activated, because DisableChart may have left it
        // disabled.
        tabs->EnableDialog(IDD_WCCHART_CHART, true);
        tabs->Activate(IDD_WCCHART_CHART);
    } else if (status == STATUS_SELECTION) {
        tabs->Activate(IDD_WCCHART_SELECTION);
    }
}

void BDWCChartManager::DisableChart() {
    if (CTabManager* tabs = GetTabManager()) {
        // The selection tab is brought forward first, so that the tab being disabled is not the
        // one the user is on.
        if (tabs->GetActiveDialogId() == IDD_WCCHART_CHART) tabs->Activate(IDD_WCCHART_SELECTION);
        tabs->EnableDialog(IDD_WCCHART_CHART, false);
    }
    m_RefreshGridStep = false;
}

// Appends to the status line, after emptying it if `clear` is set. Only the first %s of the text
// is replaced by the argument. An empty text with `clear` just wipes the line, which is how Run
// ends its progress message.
void BDWCChartManager::UpdateProcessStatus(const std::string& text, const std::string& argument,
                                           bool clear) {
    if (clear) m_Processing.Clear();
    if (text.empty()) return;
    std::string line = text;
    if (!argument.empty())
        if (const size_t at = line.find("%s"); at != std::string::npos)
            line.replace(at, 2, argument);
    m_Processing = std::string(m_Processing) + line;
}

// The top of the scale for a level, already including the tenth of headroom added by
// LoadArrayData. A level that is neither weekly nor monthly gets the daily value.
double BDWCChartManager::GetMaximum(int level) const {
    switch (level) {
        case CTechniciansArrayElem::WEEKLY:
            return m_WeeklyMax;
        case CTechniciansArrayElem::MONTHLY:
            return m_MonthlyMax;
        default:
            return m_DailyMax;
    }
}

// The run.

void BDWCChartManager::OnBatchExecute() {
    // Empty dates are refused before the two are compared, as the comparison means something only
    // with both ends set. For technicians one end is enough, because FillArraySelectTechnician
    // leaves an empty end open.
    if (m_ToDate.IsEmpty() || m_FromDate.IsEmpty()) {
        Message(_TB("Impostare le date di selezione"), MB_ICONSTOP);
        return;
    }
    if (m_FromDate > m_ToDate) {
        Message(_TB("Date incorrette (data di fine maggiore della data di inizio)"), MB_ICONSTOP);
        return;
    }
    if (m_SelectionTechnician && m_FromTechnician.IsEmpty() && m_ToTechnician.IsEmpty()) {
        Message(_TB("Impostare i Tecnici di selezione"), MB_ICONSTOP);
        return;
    }
    // From the chart tab the run shows the chart it has.
    if (m_nStatusChart == STATUS_SELECTION) {
        AfxGetBaseApp()->BeginWaitCursor();
        Run();
        AfxGetBaseApp()->EndWaitCursor();
    }
    UpdateDataView();
}

// Rebuilds the work table and the series in one transaction. It returns true only if the rows were
// committed and there are hours to show; each way out after the progress text is set also wipes
// that text.
bool BDWCChartManager::Run() {
    CTransactionScope transaction(*GetTBContext());
    if (!transaction.IsOpen()) {
        const std::string text = _TB("Impossibile aprire una nuova transazione.");
        GetMessages()->Add(text, CMessages::MSG_ERROR);
        Message(text, MB_ICONSTOP);
        return false;
    }
    bool loaded = false;
    try {
        // The series of the previous run are still untouched here, so leaving at this point keeps
        // them; LoadArrayData is what clears them.
        if (!FillArraySelectTechnician()) {
            transaction.Rollback();
            Message(_TB("Nessun dato estratto"), MB_ICONSTOP);
            return false;
        }
        UpdateProcessStatus(_TB("Elaborazione in corso"), "", true);
        m_nDisplayLevel = CTechniciansArrayElem::DAILY;
        loaded = LoadArrayData();
    } catch (const std::exception& e) {
        transaction.Rollback();
        UpdateProcessStatus("", "", true);
        GetMessages()->Add(e.what(), CMessages::MSG_ERROR);
        Message(e.what(), MB_ICONSTOP);
        return false;
    }
    // The table keeps this run's rows, also when they hold no hours.
    if (!transaction.Commit()) {
        UpdateProcessStatus("", "", true);
        // The series were loaded from rows that were not committed, so they are dropped rather
        // than shown as the result of a run.
        ClearSeries();
        return false;
    }
    if (loaded) {
        m_GridStep.SetReadOnly(false);
        m_RefreshGridStep = true;
        FillBarChart();
        SetTabStatus(STATUS_CHART_TAB);
    }
    UpdateProcessStatus("", "", true);
    return loaded;
}

// Empties the whole table without a filter: it holds the rows of a single run, and a new run
// replaces all of them, whatever dates or technicians they were made for.
bool BDWCChartManager::DeleteTableContents() {
    const std::string table = TSimHoursTechnicians::GetStaticName();
    try {
        AfxGetDefaultSqlConnection()->Execute("DELETE FROM " + table + " ");
    } catch (const std::exception& e) {
        // Hours would be counted twice on the rows left.
        GetMessages()->Add(_TB("Deleting failed ") + table + "\r\n" + e.what(),
                           CMessages::MSG_ERROR);
        return false;
    }
    return true;
}

// Adds up the interventions in memory first and touches the work table only when there is
// something to write. False means that no new rows were written, either for lack of interventions
// or because the old rows could not be deleted.
bool BDWCChartManager::FillArraySelectTechnician() {
    std::map<MonthKey, MonthHours> months;
    {
        TBranchInterventions intervention;
        SqlTable table(&intervention, GetReadOnlySqlSession());
        table.Open(false);
        table.Select(intervention.Technician);
        table.Select(intervention.InterventionDate);
        table.Select(intervention.StartingHour);
        table.Select(intervention.EndingHour);
        table.AddFilterKey(intervention.InterventionDate, "FromDate", m_FromDate, ">=");
        table.AddFilterKey(intervention.InterventionDate, "ToDate", m_ToDate, "<=");
        // An empty end of the range leaves that side open.
        if (m_SelectionTechnician && !m_FromTechnician.IsEmpty())
            table.AddFilterKey(intervention.Technician, "FromTechnician", m_FromTechnician, ">=");
        if (m_SelectionTechnician && !m_ToTechnician.IsEmpty())
            table.AddFilterKey(intervention.Technician, "ToTechnician", m_ToTechnician, "<=");
        table.AddSortColumn(intervention.Technician);
        table.AddSortColumn(intervention.InterventionDate);
        table.Query();
        for (; !table.IsEOF(); table.MoveNext()) {
            const DataDate& date = intervention.InterventionDate;
            const std::string technician = intervention.Technician;
            // Codes that differ only in case meet in one entry, so "ab1" and "AB1" in the same
            // month add up instead of giving two rows.
            MonthHours& month = months[{ToUpper(technician), date.Year(), date.Month()}];
            if (month.technician.empty()) month.technician = technician;
            // Several interventions on one day add up. A start of 28800 and an end of 37800 add
            // 9000 seconds, or 2.5 hours. The date filter bounds the days read, and day 1 goes to
            // index 0.
            month.seconds[static_cast<size_t>(date.Day() - 1)] +=
                static_cast<long>(intervention.EndingHour) -
                static_cast<long>(intervention.StartingHour);
        }
        table.Close();
    }
    // Without interventions the last run's rows stay: there is nothing to show instead.
    if (months.empty() || !DeleteTableContents()) return false;
    // Every technician with hours gets a row for every month the range touches.
    std::map<std::string, std::string> technicians;
    // The first spelling met for a code is kept and then given to all its months. Otherwise the
    // rows of one technician could carry different spellings of the same code.
    for (const auto& [key, month] : months) technicians.emplace(std::get<0>(key), month.technician);
    // With a range from 15 January to 10 March, d takes 1 January, 1 February and 1 March.
    // Starting from the 15th would lose March, since 15 March is past the end. Months without
    // interventions get rows of zeros, so that all technicians have the same columns in the chart.
    for (const auto& [upper, technician] : technicians)
        for (DataDate d(1, m_FromDate.Month(), m_FromDate.Year()); d <= m_ToDate;
             d = d.AddMonths(1))
            months[{upper, d.Year(), d.Month()}].technician = technician;

    TSimHoursTechnicians row;
    SqlTable table(&row, GetUpdatableSqlSession());
    table.Open(true);
    for (const auto& [key, month] : months) {
        table.AddNew();
        row.Technician = month.technician;
        row.Year = std::get<1>(key);
        row.Month = std::get<2>(key);
        for (int day = 1; day <= 31; ++day)
            *row.GetDayHours(day) = static_cast<std::int32_t>(month.seconds[day - 1]);
        table.Update();
    }
    table.Close();
    return true;
}

// Destroys the series and resets what depends on them. m_Positions holds their indexes and
// m_pDetailElem points to one of them, so neither may outlive the elements.
void BDWCChartManager::ClearSeries() {
    for (int i = 0; i < m_Technicians.GetSize(); ++i) m_Technicians.GetAt(i)->RemoveAll();
    m_Technicians.RemoveAll();
    m_Positions.RemoveAll();
    m_pDetailElem = nullptr;
    m_DailyMax = m_WeeklyMax = m_MonthlyMax = 0;
}

// Turns the rows of the work table into one element per technician, then works out the three
// maxima. Returns false, with the series emptied, when no technician has a row.
bool BDWCChartManager::LoadArrayData() {
    ClearSeries();
    double dailyMax = 0;
    bool data = false;
    try {
        TSimHoursTechnicians distinct;
        SqlTable technicians(&distinct, GetReadOnlySqlSession());
        technicians.Open(false);
        technicians.Select(distinct.Technician);
        technicians.AddGroupByColumn(distinct.Technician);
        technicians.AddSortColumn(distinct.Technician);
        technicians.Query();

        TSimHoursTechnicians row;
        SqlTable query(&row, GetReadOnlySqlSession());
        query.Open(false);
        query.SelectAll();
        // The query is prepared once and run again for each technician by ReadDataTechnician,
        // which sets this parameter.
        query.AddFilterParam(row.Technician, "Technician");
        query.AddSortColumn(row.Technician);
        // Year before month keeps the days in date order, also across a year end. The weeks and
        // months are built from that sequence.
        query.AddSortColumn(row.Year);
        query.AddSortColumn(row.Month);
        lendtables::TRTechnicians reader(this);
        for (; !technicians.IsEOF(); technicians.MoveNext()) {
            CTechniciansArrayElem* element =
                m_Technicians.Add(std::make_unique<CTechniciansArrayElem>(m_Technicians.GetSize()));
            element->SetCode(distinct.Technician);
            // A technician missing from the master table still gets a series, with the code and no
            // name read for it.
            if (reader.FindRecord(distinct.Technician) == TableReader::FOUND)
                element->SetName(reader.GetRecord()->Name);
            if (ReadDataTechnician(distinct.Technician, dailyMax, *element, query, row, true))
                data = true;
        }
        query.Close();
        technicians.Close();
    } catch (const std::exception& e) {
        Message(_TB("CaricaArrayDati()"), MB_OK);
        GetMessages()->Add(e.what(), CMessages::MSG_ERROR);
    }
    if (!data) {
        ClearSeries();
        Message(_TB("Nessun dato estratto."), MB_ICONSTOP);
        return false;
    }
    double weeklyMax = 0, monthlyMax = 0;
    for (int i = 0; i < m_Technicians.GetSize(); ++i) {
        CTechniciansArrayElem& element = *m_Technicians.GetAt(i);
        // Needs the complete daily series, so it comes after all rows have been read. The weekly
        // and monthly maxima can be taken only from its result.
        element.BuildWeeksAndMonths();
        for (int w = 0; w < element.GetWeekly().GetSize(); ++w)
            weeklyMax = std::max(weeklyMax, element.GetWeekly().GetAt(w)->GetHours());
        for (int m = 0; m < element.GetMonthly().GetSize(); ++m)
            monthlyMax = std::max(monthlyMax, element.GetMonthly().GetAt(m)->GetHours());
    }
    // A tenth of headroom keeps the highest bar below the top: a longest day of 8 hours gives a
    // scale of 8.8.
    m_DailyMax = dailyMax * 1.1;
    m_WeeklyMax = weeklyMax * 1.1;
    m_MonthlyMax = monthlyMax * 1.1;
    return true;
}

// Adds one daily element for each day inside the range, zero hours included, or with `append`
// false adds the seconds to the elements already there by position. dailyMax is carried from
// technician to technician. The result tells whether rows were found, not whether they hold hours.
bool BDWCChartManager::ReadDataTechnician(const DataStr& technician, double& dailyMax,
                                          CTechniciansArrayElem& element, SqlTable& query,
                                          TSimHoursTechnicians& row, bool append) {
    bool found = false;
    int position = 0;
    try {
        query.SetParamValue("Technician", technician);
        query.Query();
        for (; !query.IsEOF(); query.MoveNext()) {
            found = true;
            const int month = row.Month, year = row.Year;
            for (int day = 1; day <= 31; ++day) {
                // The rows cover whole months, so only the first and last need trimming. From 10
                // January to 5 February, January gives days 10 to 31 and February days 1 to 5: 27
                // elements.
                if (month == m_FromDate.Month() && year == m_FromDate.Year() &&
                    day < m_FromDate.Day())
                    continue;
                if (month == m_ToDate.Month() && year == m_ToDate.Year() && day > m_ToDate.Day())
                    continue;
                if (day > MonthDays(month, year)) continue;
                DataDate date;
                long seconds = 0;
                DataOfTheDay(row, day, date, seconds);
                long compared = seconds;
                if (append) {
                    element.GetDaily().Add(std::make_unique<CIssueTechniciansElem>(date, seconds));
                } else if (CIssueTechniciansElem* existing = element.GetDaily().GetAt(position)) {
                    existing->SetSeconds(existing->GetSeconds() + seconds);
                    compared = existing->GetSeconds();
                }
                // Advances only for days that are kept, so a position stands for the same date on
                // each pass over the same range.
                ++position;
                dailyMax = std::max(dailyMax, GetDecHours(compared));
            }
        }
    } catch (const std::exception& e) {
        GetMessages()->Add(e.what(), CMessages::MSG_ERROR);
    }
    return found;
}

void BDWCChartManager::DataOfTheDay(TSimHoursTechnicians& row, int day, DataDate& date,
                                    long& seconds) {
    date = DataDate(day, row.Month, row.Year);
    const DataLng* hours = row.GetDayHours(day);
    // A negative total counts as zero, so bars and maxima never go below the base line.
    seconds = hours ? std::max<long>(*hours, 0) : 0;
}

// The chart.

void BDWCChartManager::CalculateColumnHorizon(short& cols, short& rows) {
    cols = rows = 0;
    for (int i = 0; i < m_Technicians.GetSize(); ++i) {
        const int periods = m_Technicians.GetAt(i)->GetLevel(m_nDisplayLevel).GetSize();
        cols = static_cast<short>(std::max<int>(cols, periods));
        if (periods > 0) ++rows;
    }
}

// Does nothing unless the chart tab is active, so it has to be called again once that tab is
// shown. The positions are emptied first because the rows are numbered afresh at each drawing.
void BDWCChartManager::FillBarChart() {
    CMultiChartCtrl* chart = GetChart();
    if (!IsChartActive() || !chart) return;
    short cols = 0, rows = 0;
    CalculateColumnHorizon(cols, rows);
    m_Positions.RemoveAll();
    if (cols == 0 || rows == 0) {
        // A level without periods shows no chart rather than the one drawn before.
        chart->SetRows(0);
        chart->SetCols(0);
        chart->Refresh();
    } else {
        DrawLevel(*chart, cols, rows);
    }
    m_GridStep.SetReadOnly(m_nStatusChart != STATUS_CHART_TAB);
    m_RefreshGridStep = m_nStatusChart == STATUS_CHART_TAB;
    UpdateDataView();
}

void BDWCChartManager::DrawLevel(CMultiChartCtrl& chart, short cols, short rows) {
    chart.SetUseCustomWidthBars(true);
    chart.SetRows(rows);
    chart.SetCols(cols);
    chart.SetBars(1);
    chart.SetWhereShowValueBars(0);
    chart.SetShowTotBars(true);
    chart.SetShowHeightBars(true);
    // A reference, so that the correction below also changes the member, and GetMaximum then
    // returns the scale actually drawn.
    double& maximum = m_nDisplayLevel == CTechniciansArrayElem::WEEKLY    ? m_WeeklyMax
                      : m_nDisplayLevel == CTechniciansArrayElem::MONTHLY ? m_MonthlyMax
                                                                          : m_DailyMax;
    // A scale of at least 1 hour avoids a zero grid step. A longest day of half an hour gives
    // 0.55, which becomes 1 with steps of 0.1; 8.8 stays and gives steps of 0.88.
    if (maximum - 1 < m_GridStep.GetEpsilon()) maximum = 1;
    chart.SetMaxHeightAllBars(maximum);
    chart.SetStepHeightGrid(maximum / 10);
    // Each redraw, zooming included, replaces a step typed by the user with a tenth of the scale.
    m_GridStep = maximum / 10;
    const LevelCells& cells = kLevelCells[std::clamp(m_nDisplayLevel, 0, 2)];
    chart.SetDCHeightAllRows(cells.rowHeight);
    chart.SetDCWidthCols(cells.colWidth);
    chart.SetDCCustomWidthBars(cells.barWidth);
    chart.SetDCHeightColHeader(35);
    chart.SetNumLabelRowHeader(2);
    chart.SetNumLabelColHeader(2);
    chart.Refresh();
    short row = 0;
    for (int i = 0; i < m_Technicians.GetSize(); ++i) {
        CTechniciansArrayElem& element = *m_Technicians.GetAt(i);
        if (element.GetDaily().IsEmpty()) continue;
        // Added in step with `row`, so that m_Positions at a chart row gives the index of its
        // technician even when technicians without days are skipped.
        m_Positions.Add(element.GetIndex());
        chart.SetLabelRowHeader(row, element.GetCode(), 0);
        chart.SetLabelRowHeader(row, element.GetName(), 1);
        const CIssueTechniciansArray& periods = element.GetLevel(m_nDisplayLevel);
        for (short col = 0; col < periods.GetSize(); ++col) {
            const CIssueTechniciansElem& period = *periods.GetAt(col);
            // The headers are written again for each technician. This works because all series
            // cover the same periods, thanks to the rows of zeros added by the run.
            chart.SetLabelColHeader(col, ColumnLabel(period, 0), 0);
            chart.SetLabelColHeader(col, ColumnLabel(period, 1), 1);
            const long nTotIssueToProd = period.GetSeconds();
            TB_ASSERT(nTotIssueToProd >= 0, "BDWCChartManager::FillBarChart");
            chart.SetHeightBar(row, col, 0, period.GetHours());
        }
        ++row;
    }
    chart.Refresh();
}

std::string BDWCChartManager::ColumnLabel(const CIssueTechniciansElem& period, int line) const {
    const std::string from = period.GetStartDate().FormatData();
    const std::string to = period.GetEndDate().FormatData();
    switch (m_nDisplayLevel) {
        case CTechniciansArrayElem::WEEKLY:
            return line == 0 ? cwsprintf(_TB("Dal %s").c_str(), from.c_str())
                             : cwsprintf(_TB(" Al %s").c_str(), to.c_str());
        case CTechniciansArrayElem::MONTHLY:
            return line == 0 ? cwsprintf(_TB("%s %d").c_str(),
                                         MonthName(period.GetStartDate().Month()).c_str(),
                                         period.GetStartDate().Year())
                             : cwsprintf(_TB("(dal %s al %s)").c_str(), from.c_str(), to.c_str());
        default:
            return line == 0 ? from : std::string();
    }
}

// Moves one level towards days and stops there. The maxima of all levels are already known, so
// only the drawing is repeated.
void BDWCChartManager::OnZoomPlus() {
    if (m_nDisplayLevel == CTechniciansArrayElem::DAILY) return;
    --m_nDisplayLevel;
    FillBarChart();
}

void BDWCChartManager::OnZoomMinus() {
    if (m_nDisplayLevel == CTechniciansArrayElem::MONTHLY) return;
    ++m_nDisplayLevel;
    FillBarChart();
}

void BDWCChartManager::OnRefreshStepGrid() {
    CMultiChartCtrl* chart = GetChart();
    if (!IsChartActive() || !chart) return;
    // Changes only the spacing of the grid; bars and scale stay as DrawLevel set them.
    chart->SetStepHeightGrid(m_GridStep);
    chart->Refresh();
}

// The detail of a bar.

void BDWCChartManager::OnShowDetailIssueTechnician() {
    if (!IsChartActive() || m_nSelRow < 0 || m_nSelCol < 0) return;
    // The selected row is a chart row, not an index into m_Technicians, so it goes through
    // m_Positions first.
    CTechniciansArrayElem* element = m_Technicians.Find(m_Positions.GetAt(m_nSelRow));
    if (!element) return;
    const CIssueTechniciansElem* period = element->GetLevel(m_nDisplayLevel).GetAt(m_nSelCol);
    if (!period) return;
    // The detail receives this document when it is opened, so the technician, period and hours are
    // set before that call.
    m_DetailTechnician = element->GetCode();
    m_DetailTechnicianName = element->GetName();
    m_DetailFromDate = period->GetStartDate();
    m_DetailToDate = period->GetEndDate();
    m_DetailHours = period->GetHours();
    m_pDetailElem = element;
    CTbCommandManager* manager = AfxGetTbCmdManager();
    if (!manager) return;
    ADMObj* adm = manager->RunADMDocument(ADMLoadInfoTechniciansObj::admADMLoadInfoTechniciansObj,
                                          "Default", this);
    m_pDetail = dynamic_cast<ADMLoadInfoTechniciansObj*>(adm);
}

void BDWCChartManager::OnDetailClosed(const ADMLoadInfoTechniciansObj* detail) {
    // Compared first, so that closing an earlier detail does not forget one opened after it.
    if (m_pDetail == detail) m_pDetail = nullptr;
}

}  // namespace lendbatches
