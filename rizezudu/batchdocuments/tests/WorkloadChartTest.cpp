// The technicians' workload chart and its detail, driven as a user drives them, on
// interventions entered through the installed-plants document.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "WorkloadChartFixture.h"
#include "rizezudu/batchdocuments/DBTLoadInfoTechnicians.h"
#include "rizezudu/batchdocuments/DLoadInfoTechnicians.h"
#include "rizezudu/batchdocuments/TEnhLoadInfoTechnicians.h"
#include "tbgenlib/CMenu.h"
#include "tbgenlib/CTabManager.h"
#include "testing/FailWritesTo.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace lendbatchtests {
namespace {

using lendbatches::BDWCChartManager;
using lendbatches::DLoadInfoTechnicians;
using Table = std::vector<std::vector<DbValue>>;

// Adds a fixed month of interventions and the steps that open a bar's detail. With March() loaded
// the chart has three rows, counted from 0: no technician, T1 and T2. In a daily chart that starts
// on 1 March the column is the day less one.
class WorkloadChartTest : public WorkloadChartFixture {
protected:
    // T1 has 3.5 hours on 2 March (two interventions), an intervention ending before it
    // starts on 5 March, one hour on 20 March and one in April; T2 four hours on 10 March;
    // one intervention of 6 March has no technician.
    void March() {
        // The 14:00 intervention is entered before the 08:00 one, so a detail that lists them by
        // hour must have sorted them. The statement further down finds its row by the start of
        // 36000 seconds, 10:00, and sets the end to 32400, 09:00, which gives minus one hour;
        // another intervention starting at 10:00 would be changed with it.
        ASSERT_NO_FATAL_FAILURE(Enter({{"2026-03-02", nullptr, "14:00", "15:30"},
                                       {"2026-03-02", nullptr, "08:00", "10:00"},
                                       {"2026-03-05", nullptr, "10:00", "11:00"},
                                       {"2026-03-06", "", "08:00", "09:00"},
                                       {"2026-03-10", "T2", "08:00", "12:00"},
                                       {"2026-03-20", nullptr, "08:00", "09:00"},
                                       {"2026-04-20", nullptr, "08:00", "09:00"}}));
        // A save now refuses an end before its start; the chart still meets one stored before.
        company.GetConnection().Execute(
            "UPDATE QV_BranchInterventions SET EndingHour = 32400 WHERE StartingHour = 36000");
    }
    BDWCChartManager* ChartOfMarch() {
        BDWCChartManager* chart = OpenChart();
        // Null means that the chart did not open. A step that fails inside Run is recorded as a
        // failure, but the chart is still returned.
        if (!chart) return nullptr;
        Run(chart, "2026-03-01", "2026-03-31");
        return chart;
    }
    // A right click on a bar, answered with the menu's only item.
    static void OpenDetailOf(BDWCChartManager* chart, short row, short col) {
        const auto bar = chart->GetChart()->GetBarRect(row, col, 0);
        // Answers with the item's id if the menu has exactly one; with none or several it answers
        // 0, so nothing is chosen and no detail opens.
        const auto previous = CMenu::SetResponder([](const CMenu::Shown& menu) {
            return menu.items.size() == 1 ? menu.items[0].id : 0u;
        });
        // One pixel in from the left and up from the bottom lies within the bar, however low it
        // is.
        chart->GetChart()->ClickAt(bar.left + 1, bar.bottom - 1, true);
        // The menu is answered during the click, so the responder can go back before the pump runs
        // the chosen command.
        CMenu::SetResponder(previous);
        CCommandBus::Get().Pump();
    }
    // Gives one text for each row: date, start in seconds, customer code and company name, as in
    // "02/03/2026 28800 C001" followed by the name. A null detail gives an empty list, so the
    // comparison fails without a crash.
    static std::vector<std::string> Detail(DLoadInfoTechnicians* detail) {
        std::vector<std::string> rows;
        for (int i = 0; detail && i < detail->GetDBT()->GetSize(); ++i) {
            const auto* row = detail->GetDBT()->GetDetail(i);
            rows.push_back(row->l_Date.FormatData() + " " + std::to_string(row->l_StartingHour) +
                           " " + std::string(row->l_Customer) + " " + std::string(row->l_CompName));
        }
        return rows;
    }
    // Null both when no detail is open and when the open one is of another class.
    static DLoadInfoTechnicians* OpenedDetail(BDWCChartManager* chart) {
        return chart->GetDetail()
                   ? dynamic_cast<DLoadInfoTechnicians*>(chart->GetDetail()->GetDocument())
                   : nullptr;
    }
};

TEST_F(WorkloadChartTest, TheRunTotalsEachDayOfEachTechnicianOnce) {
    ASSERT_NO_FATAL_FAILURE(March());
    BDWCChartManager* chart = ChartOfMarch();
    ASSERT_NE(chart, nullptr);
    const std::string sql =
        "SELECT Technician, Month, Year, Day2Hours, Day5Hours, Day6Hours, Day10Hours, "
        "Day20Hours FROM QV_SimHoursTechnicians ORDER BY Technician, Year, Month";
    // 12600 is the 3.5 hours of 2 March. The reversed intervention is stored as -3600, so the
    // table keeps the sign and the chart deals with it. The hours of 20 April lie outside the
    // range, so T1 has no row for month 4.
    const Table expected{{"", 3LL, 2026LL, 0LL, 0LL, 3600LL, 0LL, 0LL},
                         {"T1", 3LL, 2026LL, 12600LL, -3600LL, 0LL, 0LL, 3600LL},
                         {"T2", 3LL, 2026LL, 0LL, 0LL, 0LL, 14400LL, 0LL}};
    EXPECT_EQ(Query(sql), expected);
    EXPECT_TRUE(chart->IsChartActive());
    EXPECT_TRUE(chart->GetRefreshGridStep());

    // From the chart tab a run shows the chart it has; from the selections it runs again,
    // and the table holds this run's hours, not twice the hours.
    ASSERT_TRUE(Press(chart, ID_EXTDOC_BATCH_START));
    // Going back to the selections is what makes the next press run the chart again.
    ASSERT_TRUE(chart->GetTabManager()->Activate(lendbatches::IDD_WCCHART_SELECTION));
    ASSERT_TRUE(Press(chart, ID_EXTDOC_BATCH_START));
    EXPECT_EQ(Query(sql), expected);

    // A range of technicians; an empty end leaves its side open.
    ASSERT_TRUE(chart->GetTabManager()->Activate(lendbatches::IDD_WCCHART_SELECTION));
    EXPECT_FALSE(Type(chart, lendbatches::IDC_WCCHART_FROM_TECHNICIAN, "T2"))
        << "all technicians: the range is closed";
    // Ticking the choice of technicians ends "all technicians" and opens the two range fields; the
    // same text was refused just before.
    ASSERT_TRUE(Type(chart, lendbatches::IDC_WCCHART_SELECTION_TECHNICIAN, "1"));
    EXPECT_FALSE(chart->GetAllTechnician());
    ASSERT_TRUE(Type(chart, lendbatches::IDC_WCCHART_FROM_TECHNICIAN, "T2"));
    // The end was not typed: it takes the code entered as the start, which makes a range of T2
    // alone.
    EXPECT_EQ(std::string(chart->GetToTechnician()), "T2");
    ASSERT_TRUE(Press(chart, ID_EXTDOC_BATCH_START));
    EXPECT_EQ(Query("SELECT Technician FROM QV_SimHoursTechnicians"), (Table{{"T2"}}));
    ASSERT_TRUE(chart->GetTabManager()->Activate(lendbatches::IDD_WCCHART_SELECTION));
    ASSERT_TRUE(Type(chart, lendbatches::IDC_WCCHART_FROM_TECHNICIAN, "T1"));
    // With the start at T1 and no end, T1 and T2 are both in. The row without a technician stays
    // out, as the empty code sorts before T1.
    ASSERT_TRUE(Type(chart, lendbatches::IDC_WCCHART_TO_TECHNICIAN, ""));
    ASSERT_TRUE(Press(chart, ID_EXTDOC_BATCH_START));
    EXPECT_EQ(Query("SELECT Technician FROM QV_SimHoursTechnicians ORDER BY Technician"),
              (Table{{"T1"}, {"T2"}}));
}

TEST_F(WorkloadChartTest, EachLevelHandsTheChartItsCellsScaleAndLabels) {
    ASSERT_NO_FATAL_FAILURE(March());
    BDWCChartManager* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    // Before a run the chart tab is closed and the zoom buttons with it.
    EXPECT_FALSE(chart->GetMasterFrame()->GetAuxToolBar()->IsButtonEnabled(
        lendbatches::ID_WCCHART_ZOOM_MINUS));
    Run(chart, "2026-03-01", "2026-03-31");
    CMultiChartCtrl* control = chart->GetChart();
    ASSERT_NE(control, nullptr);
    const std::vector<std::string> daily = control->GetCalls();
    // Checked first, because the comparison below reads 16 calls from the beginning and would run
    // past the end of a shorter list.
    ASSERT_GE(daily.size(), 17u);
    // The settings have to arrive in this order, ending in a first Refresh; the later one closes
    // the filling of the chart. The scale is T2's four hours x 1.1 = 4.4, and the grid step a
    // tenth of it, 0.44. Three rows: no technician, T1 and T2.
    EXPECT_EQ(std::vector<std::string>(daily.begin(), daily.begin() + 16),
              (std::vector<std::string>{
                  "SetUseCustomWidthBars(true)", "SetRows(3)", "SetCols(31)", "SetBars(1)",
                  "SetWhereShowValueBars(0)", "SetShowTotBars(true)", "SetShowHeightBars(true)",
                  "SetMaxHeightAllBars(4.4)", "SetStepHeightGrid(0.44)", "SetDCHeightAllRows(70)",
                  "SetDCWidthCols(70)", "SetDCCustomWidthBars(30)", "SetDCHeightColHeader(35)",
                  "SetNumLabelRowHeader(2)", "SetNumLabelColHeader(2)", "Refresh()"}));
    EXPECT_EQ(daily.back(), "Refresh()");
    EXPECT_NEAR(chart->GetGridStep(), 0.44, 1e-9);
    // The empty technician first; a negative day drawn as none.
    EXPECT_EQ(control->GetLabelRowHeader(0, 0), "");
    EXPECT_EQ(control->GetLabelRowHeader(1, 0), "T1");
    EXPECT_EQ(control->GetLabelRowHeader(1, 1), "Luca Bianchi");
    EXPECT_EQ(control->GetLabelColHeader(1, 0), "02/03/2026");
    EXPECT_EQ(control->GetLabelColHeader(1, 1), "");
    // Row 1, column 1 is T1 on 2 March, in hours and no longer in seconds: 12600 / 3600 = 3.5.
    EXPECT_DOUBLE_EQ(control->GetHeightBar(1, 1, 0), 3.5);
    // 5 March holds -3600 in the work table, yet its bar has height 0.
    EXPECT_DOUBLE_EQ(control->GetHeightBar(1, 4, 0), 0);
    EXPECT_DOUBLE_EQ(control->GetHeightBar(0, 5, 0), 1);
    EXPECT_DOUBLE_EQ(control->GetHeightBar(2, 9, 0), 4);

    struct Zoom {
        UINT button;
        int level;
        std::vector<std::string> calls;  // the settings that tell the level
        std::string label0, label1;
    };
    // The presses walk from days to weeks to months and back, with one press too many at each end.
    // Weeks need six columns: 1 March alone, four full weeks from the 2nd to the 29th, and 30 to
    // 31 March. The monthly scale is T1's 4.5 hours x 1.1 = 4.95.
    const Zoom zooms[] = {
        {lendbatches::ID_WCCHART_ZOOM_MINUS,
         1,
         {"SetCols(6)", "SetMaxHeightAllBars(4.4)", "SetDCHeightAllRows(100)",
          "SetDCWidthCols(100)", "SetDCCustomWidthBars(40)"},
         "Dal 02/03/2026",
         " Al 08/03/2026"},
        {lendbatches::ID_WCCHART_ZOOM_MINUS,
         2,
         {"SetCols(1)", "SetMaxHeightAllBars(4.95)", "SetDCHeightAllRows(120)",
          "SetDCWidthCols(160)", "SetDCCustomWidthBars(70)"},
         "Marzo 2026",
         "(dal 01/03/2026 al 31/03/2026)"},
        {lendbatches::ID_WCCHART_ZOOM_MINUS, 2, {}, "", ""},
        {lendbatches::ID_WCCHART_ZOOM_PLUS, 1, {"SetCols(6)"}, "Dal 02/03/2026", " Al 08/03/2026"},
        {lendbatches::ID_WCCHART_ZOOM_PLUS, 0, {"SetCols(31)"}, "02/03/2026", ""},
        {lendbatches::ID_WCCHART_ZOOM_PLUS, 0, {}, "", ""},
    };
    for (const Zoom& zoom : zooms) {
        SCOPED_TRACE(zoom.level);
        // Cleared before each press, so the calls read below belong to this change of level.
        control->ClearCalls();
        ASSERT_TRUE(Press(chart, zoom.button));
        EXPECT_EQ(chart->GetDisplayLevel(), zoom.level);
        const auto& calls = control->GetCalls();
        // Empty calls mark a press at the last level: the button still takes it, but the level
        // stays and the control is left alone.
        if (zoom.calls.empty()) {
            EXPECT_TRUE(calls.empty()) << "the last level does nothing";
            continue;
        }
        for (const std::string& call : zoom.calls)
            EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end()) << call;
        // Months have the single column 0. For days and weeks column 1 is read, since the first
        // week holds just 1 March and would not show a full period.
        const short col = zoom.level == 2 ? 0 : 1;
        EXPECT_EQ(control->GetLabelColHeader(col, 0), zoom.label0);
        EXPECT_EQ(control->GetLabelColHeader(col, 1), zoom.label1);
    }
    // Monthly, T1 has 3.5 + 1 hours: the negative day takes nothing away.
    ASSERT_TRUE(Press(chart, lendbatches::ID_WCCHART_ZOOM_MINUS));
    // The table above ended at days, so two presses are needed to reach months.
    ASSERT_TRUE(Press(chart, lendbatches::ID_WCCHART_ZOOM_MINUS));
    EXPECT_DOUBLE_EQ(control->GetHeightBar(1, 0, 0), 4.5);

    // The grid step typed by the user takes effect with "Refresh".
    ASSERT_TRUE(Type(chart, lendbatches::IDC_WCCHART_GRID_STEP, "1"));
    // Cleared after the typing, so that the list holds what the click does and nothing before it.
    control->ClearCalls();
    auto* refresh = dynamic_cast<CParsedCtrl*>(
        chart->GetFirstView()->FindControl(lendbatches::IDC_WCCHART_REFRESH));
    ASSERT_NE(refresh, nullptr);
    ASSERT_TRUE(refresh->Click());
    CCommandBus::Get().Pump();
    // A refresh sends the new step and redraws; rows, columns and scale are not set again.
    EXPECT_THAT(control->GetCalls(), ElementsAre("SetStepHeightGrid(1)", "Refresh()"));

    // Back on the selections, the zoom buttons are off and the grid step is read-only.
    ASSERT_TRUE(chart->GetTabManager()->Activate(lendbatches::IDD_WCCHART_SELECTION));
    EXPECT_FALSE(chart->GetMasterFrame()->GetAuxToolBar()->IsButtonEnabled(
        lendbatches::ID_WCCHART_ZOOM_PLUS));
    EXPECT_TRUE(chart->GetGridStep().IsReadOnly());
}

TEST_F(WorkloadChartTest, ABarOpensTheInterventionsBehindIt) {
    ASSERT_NO_FATAL_FAILURE(March());
    BDWCChartManager* chart = ChartOfMarch();
    ASSERT_NE(chart, nullptr);
    struct Bar {
        int level;
        short col;
        const char* type;
        const char* from;
        const char* to;
        double hours;
        std::vector<std::string> rows;
    };
    // The levels must rise, because the loop below zooms out and not back in. Starts are in
    // seconds: 28800 is 08:00, 36000 is 10:00 and 50400 is 14:00. The reversed intervention of 5
    // March is listed for its week and month but takes nothing from the total: the week stays at
    // 3.5 and the month is 3.5 + 1 = 4.5.
    const Bar bars[] = {
        {0,
         1,
         "Dettaglio giornaliero",
         "02/03/2026",
         "02/03/2026",
         3.5,
         {"02/03/2026 28800 C001 Bar Centrale", "02/03/2026 50400 C001 Bar Centrale"}},
        {1,
         1,
         "Dettaglio settimanale",
         "02/03/2026",
         "08/03/2026",
         3.5,
         {"02/03/2026 28800 C001 Bar Centrale", "02/03/2026 50400 C001 Bar Centrale",
          "05/03/2026 36000 C001 Bar Centrale"}},
        {2,
         0,
         "Dettaglio mensile",
         "01/03/2026",
         "31/03/2026",
         4.5,
         {"02/03/2026 28800 C001 Bar Centrale", "02/03/2026 50400 C001 Bar Centrale",
          "05/03/2026 36000 C001 Bar Centrale", "20/03/2026 28800 C001 Bar Centrale"}},
    };
    for (const Bar& bar : bars) {
        SCOPED_TRACE(bar.type);
        while (chart->GetDisplayLevel() < bar.level)
            ASSERT_TRUE(Press(chart, lendbatches::ID_WCCHART_ZOOM_MINUS));
        // Row 1 is T1, as the hours without a technician take row 0.
        OpenDetailOf(chart, 1, bar.col);
        DLoadInfoTechnicians* detail = OpenedDetail(chart);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(std::string(detail->GetTechnician()), "T1");
        EXPECT_EQ(std::string(detail->GetTechnicianName()), "Luca Bianchi");
        EXPECT_EQ(std::string(detail->GetDisplayType()), bar.type);
        EXPECT_EQ(detail->GetFromDate().FormatData(), bar.from);
        EXPECT_EQ(detail->GetToDate().FormatData(), bar.to);
        EXPECT_DOUBLE_EQ(detail->GetTotalHours(), bar.hours);
        // Rows come by date and then by hour, although the 14:00 intervention was entered first.
        EXPECT_EQ(Detail(detail), bar.rows);
        // Closed, it redraws the chart at the level shown.
        chart->GetChart()->ClearCalls();
        AfxGetTbCmdManager()->CloseDocument(detail);
        // The chart must let go of its detail on closing, or it would keep pointing at a document
        // that is gone.
        EXPECT_EQ(chart->GetDetail(), nullptr);
        EXPECT_EQ(chart->GetDisplayLevel(), bar.level);
        EXPECT_FALSE(chart->GetChart()->GetCalls().empty());
    }
}

TEST_F(WorkloadChartTest, ACustomerMissingFromTheMasterShowsNoName) {
    ASSERT_NO_FATAL_FAILURE(March());
    // Deleted after the interventions are saved, since entering them needs the customer.
    company.GetConnection().Execute("DELETE FROM ERP_CustSupp WHERE CustSupp = 'C001'");
    BDWCChartManager* chart = ChartOfMarch();
    ASSERT_NE(chart, nullptr);
    OpenDetailOf(chart, 2, 9);
    // Row 2, column 9 is T2 on 10 March. The row is still listed with its customer code; the text
    // ends in the separating blank because the name is empty.
    EXPECT_THAT(Detail(OpenedDetail(chart)), ElementsAre("10/03/2026 28800 C001 "));
}

TEST_F(WorkloadChartTest, OnlyABarOfTheChartOpensADetail) {
    ASSERT_NO_FATAL_FAILURE(March());
    BDWCChartManager* chart = ChartOfMarch();
    ASSERT_NE(chart, nullptr);
    // The count of open documents is the measure: any detail that opened would raise it.
    const size_t open = AfxGetTbCmdManager()->GetOpenDocuments().size();
    CMultiChartCtrl* control = chart->GetChart();
    // Outside the drawn chart, on the corner, or a column beyond the technician's periods.
    EXPECT_FALSE(control->ClickAt(control->GetPictureWidth() + 5, 40));
    // The command is called directly, without the menu, so it has to check the selection by
    // itself.
    chart->OnShowDetailIssueTechnician();
    control->ClickAt(2, 2);
    chart->OnShowDetailIssueTechnician();
    // The daily chart has columns 0 to 30 and rows 0 to 2, so column 40 and, further down, row 7
    // point at no bar.
    chart->SetSelection(1, 40, 0);
    chart->OnShowDetailIssueTechnician();
    chart->SetSelection(7, 1, 0);
    chart->OnShowDetailIssueTechnician();
    EXPECT_EQ(AfxGetTbCmdManager()->GetOpenDocuments().size(), open);

    // Another document cannot open the detail.
    EXPECT_EQ(
        AfxGetTbCmdManager()->RunDocument(
            "Calicore.Rizezudu.BatchDocuments.LoadInfoTechnicians", "Default",
            AfxGetTbCmdManager()->RunDocument("Calicore.Rizezudu.BatchDocuments.RicostruzioneId")),
        nullptr);
    // One more than before: the document passed as the caller was opened, and the detail was not.
    // TearDown closes it.
    EXPECT_EQ(AfxGetTbCmdManager()->GetOpenDocuments().size(), open + 1);
}

TEST_F(WorkloadChartTest, RefusedRunsAndEmptyRangesDrawNothing) {
    ASSERT_NO_FATAL_FAILURE(March());
    BDWCChartManager* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    {
        // Each block has its own recorder, so its count starts at zero and boxes of one refusal do
        // not mix with the next.
        BoxRecorder boxes;
        Run(chart, "2027-04-01", "2027-04-30");
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, "Nessun dato estratto");
        EXPECT_EQ(boxes.boxes[0].flags, MB_ICONSTOP);
        // The range is valid but holds no interventions: the chart tab stays closed and the work
        // table has no rows.
        EXPECT_FALSE(chart->GetTabManager()->IsDialogEnabled(lendbatches::IDD_WCCHART_CHART));
        EXPECT_EQ(Query("SELECT COUNT(*) FROM QV_SimHoursTechnicians"), (Table{{0LL}}));
    }
    {
        BoxRecorder boxes;
        ASSERT_TRUE(Type(chart, lendbatches::IDC_WCCHART_FROM_DATE, "2027-05-01"));
        ASSERT_TRUE(Press(chart, ID_EXTDOC_BATCH_START));
        // The end is still 30/04/2027 from the run above, so typing 01/05/2027 as the start gives
        // the first box and the press gives the second.
        ASSERT_EQ(boxes.boxes.size(), 2u);
        EXPECT_EQ(boxes.boxes[0].text,
                  "Date incorrette (data di fine maggione della data di inizio)");
        // MB_OK is 0, so this equality also says that the notice has no icon, unlike the stop box
        // after it.
        EXPECT_EQ(boxes.boxes[0].flags, MB_OK);
        EXPECT_EQ(boxes.boxes[1].text,
                  "Date incorrette (data di fine maggiore della data di inizio)");
        EXPECT_EQ(boxes.boxes[1].flags, MB_ICONSTOP);
    }
    {
        BoxRecorder boxes;
        // This puts the start before the end again without a box; the one box counted below
        // therefore comes from the technicians, chosen by range with both ends empty.
        ASSERT_TRUE(Type(chart, lendbatches::IDC_WCCHART_FROM_DATE, "2026-03-01"));
        ASSERT_TRUE(Type(chart, lendbatches::IDC_WCCHART_SELECTION_TECHNICIAN, "1"));
        ASSERT_TRUE(Press(chart, ID_EXTDOC_BATCH_START));
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, "Impostare i Tecnici di selezione");
        EXPECT_EQ(boxes.boxes[0].flags, MB_ICONSTOP);
    }
    // Holds both when the control does not exist yet and when it exists without a picture.
    EXPECT_FALSE(chart->GetChart() && chart->GetChart()->HasPicture());
}

TEST_F(WorkloadChartTest, ARunThatFailsWritingLeavesTheLastRunsRows) {
    ASSERT_NO_FATAL_FAILURE(March());
    BDWCChartManager* chart = ChartOfMarch();
    ASSERT_NE(chart, nullptr);
    // All columns are compared, so a row rewritten with other hours would show too.
    const Table before = Query("SELECT * FROM QV_SimHoursTechnicians ORDER BY Technician");
    ASSERT_EQ(before.size(), 3u);
    ASSERT_TRUE(chart->GetTabManager()->Activate(lendbatches::IDD_WCCHART_SELECTION));
    // Inserts fail and deletes do not, so the old rows are really removed before the run breaks
    // off; finding them again proves the rollback.
    FailWritesTo fail(company.GetConnection(), "QV_SimHoursTechnicians", {"INSERT"});
    BoxRecorder boxes;
    ASSERT_TRUE(Press(chart, ID_EXTDOC_BATCH_START));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].flags, MB_ICONSTOP);
    // The deletion went back with the failed writes: one transaction holds both.
    EXPECT_EQ(Query("SELECT * FROM QV_SimHoursTechnicians ORDER BY Technician"), before);
    // After the failure the chart tab does not come forward, though the chart of the earlier run
    // had been shown.
    EXPECT_FALSE(chart->IsChartActive());
}

TEST_F(WorkloadChartTest, AWorkTableThatCannotBeEmptiedStopsTheRun) {
    ASSERT_NO_FATAL_FAILURE(March());
    BDWCChartManager* chart = ChartOfMarch();
    ASSERT_NE(chart, nullptr);
    const Table before = Query("SELECT * FROM QV_SimHoursTechnicians ORDER BY Technician");
    ASSERT_TRUE(chart->GetTabManager()->Activate(lendbatches::IDD_WCCHART_SELECTION));
    // Here the deletion itself fails, at the first write of the run.
    FailWritesTo fail(company.GetConnection(), "QV_SimHoursTechnicians", {"DELETE"});
    BoxRecorder boxes;
    ASSERT_TRUE(Press(chart, ID_EXTDOC_BATCH_START));
    EXPECT_THAT(chart->GetMessages()->ToString(),
                HasSubstr("Deleting failed QV_SimHoursTechnicians"));
    // Guards back() on the next line, which needs at least one box.
    ASSERT_FALSE(boxes.boxes.empty());
    // The last box is read because this test does not fix how many come before it; the run ends as
    // one that found no data, and the cause stands in the messages.
    EXPECT_EQ(boxes.boxes.back().text, "Nessun dato estratto");
    // The rows of the earlier run remain, with none of the new run added to them.
    EXPECT_EQ(Query("SELECT * FROM QV_SimHoursTechnicians ORDER BY Technician"), before);
}

}  // namespace
}  // namespace lendbatchtests
