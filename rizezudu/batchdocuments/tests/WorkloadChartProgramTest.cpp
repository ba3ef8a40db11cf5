// `calicore run` of the workload chart on a fresh company whose technicians and interventions
// were entered through their documents: the chart's picture, read back from the file.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "tbmultichart/CMultiChartCtrl.h"
#include "tbmultichart/tests/PngPicture.h"
#include "testing/CalicoreScenario.h"

using ::testing::HasSubstr;

namespace {

constexpr const char* kChart = "Calicore.Rizezudu.BatchDocuments.WCChartManager";

// Each case runs the program through its command line and judges the exit code, the printed
// output, the database and the picture. The exit codes expected here are 0 for a finished run, 1
// for a run that failed and 2 for bad use of the command line.
class WorkloadChartProgramTest : public CalicoreScenario {
protected:
    WorkloadChartProgramTest() : CalicoreScenario("lendbatches-chart-") {}

    // Entered once per build on a fresh company and copied by the cases after.
    void Masters() {
        Prepared("WorkloadChartProgramTest::Masters", [&] { EnterMasters(); });
    }
    // The order follows the references: customer with its branch, technicians, the intervention
    // type that names T1, and last the interventions that use all of them. Each step must exit
    // with 0 before the next one is worth trying.
    void EnterMasters() {
        ProgramRun run = Doc("ERP.CustomersSuppliers.Documents.Customers", R"({
            "header": {"ERP_CustSupp_CustSupp": "C001", "ERP_CustSupp_CompanyName": "Bar Centrale"},
            "lines": [{"Branch": "02", "CompanyName": "Porto"}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // Each string is a piece of JSON that starts at the value of the technician's key and goes
        // on with the name, so the closing braces added in the loop complete the header object.
        for (const char* technician : {R"("T1", "QV_Technicians_Name": "Luca Bianchi")",
                                       R"("T2", "QV_Technicians_Name": "Anna Rossi")"}) {
            run = Doc(
                "Calicore.Rizezudu.Documents.TecniciRizezudu",
                std::string(R"({"header": {"QV_Technicians_Technician": )") + technician + "}}");
            ASSERT_EQ(run.exitCode, 0) << run.output;
        }
        // The type names T1, so the lines below that give no technician count as T1's hours.
        run = Doc("Calicore.Rizezudu.Documents.InterventiRizezudu", R"({
            "header": {"QV_Interventions_Intervention": "SAN",
                       "QV_Interventions_Description": "Sanificazione",
                       "QV_Interventions_Technician": "T1"}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // T1: 3.5 hours on 2 March and one on 20 March; T2: four hours on 10 March.
        run = Doc("Calicore.Rizezudu.Documents.ImpiantiSede", R"({
            "header": {"QV_BranchPlants_Customer": "C001", "QV_BranchPlants_Branch": "02"},
            "grid": "InterventiSede",
            "lines": [
              {"Intervention": "SAN", "InterventionDate": "2026-03-02", "StartingHour": "08:00",
               "EndingHour": "10:00"},
              {"Intervention": "SAN", "InterventionDate": "2026-03-02", "StartingHour": "14:00",
               "EndingHour": "15:30"},
              {"Intervention": "SAN", "InterventionDate": "2026-03-10", "Technician": "T2",
               "StartingHour": "08:00", "EndingHour": "12:00"},
              {"Intervention": "SAN", "InterventionDate": "2026-03-20", "StartingHour": "08:00",
               "EndingHour": "09:00"}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    // The chart run from its JSON; with a picture, the chart written to that file of the folder.
    ProgramRun Chart(const std::string& json, const std::string& picture = "") const {
        const std::filesystem::path file = folder / "run.json";
        // The stream is a temporary, destroyed at the end of this statement; the file is therefore
        // flushed and closed before the program reads it. A second call in the same test
        // overwrites it.
        std::ofstream(file) << json;
        // The paths stand in single quotes so that blanks in them do not split the argument. 41730
        // names the chart control, as it also does in a click command; without a picture name the
        // option is left out altogether.
        return Calicore(
            std::string("run ") + kChart + " --db " + Db() + " --json '" + file.string() + "'" +
            (picture.empty() ? "" : " --picture '41730=" + (folder / picture).string() + "'"));
    }
    // The height of the bar colour from the bottom of a bar's rectangle up, in the picture.
    static int BarHeight(const PngPicture& picture, const CMultiChartCtrl::Rect& bar) {
        // The middle column keeps clear of the bar's left and right edges.
        const int x = (bar.left + bar.right) / 2;
        int height = 0;
        // The bottom edge is exclusive, so counting begins one pixel above it. It ends at the
        // first pixel of another colour or at the top of the picture, and gives 0 where no bar
        // stands.
        while (bar.bottom - 1 - height >= 0 &&
               picture.Pixel(x, bar.bottom - 1 - height) == CMultiChartCtrl::kBar)
            ++height;
        return height;
    }
};

TEST_F(WorkloadChartProgramTest, TheDailyChartIsAPictureOfEachTechniciansHours) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    // No commands are given, and the chart is run all the same; the cases that list commands name
    // Start themselves.
    const ProgramRun run =
        Chart(R"({"header": {"FromDate": "2026-03-01", "ToDate": "2026-03-31"}})", "chart.png");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Hours are stored in seconds under the number of the day: 08:00 to 10:00 and 14:00 to 15:30
    // make 3.5 hours, so 3.5 x 3600 = 12600 in Day2Hours.
    EXPECT_EQ(Query("SELECT Technician, Day2Hours, Day10Hours, Day20Hours FROM "
                    "QV_SimHoursTechnicians ORDER BY Technician"),
              (std::vector<std::vector<DbValue>>{{"T1", 12600LL, 0LL, 3600LL},
                                                 {"T2", 0LL, 14400LL, 0LL}}));
    EXPECT_THAT(run.output, HasSubstr("chart.png"));

    const PngPicture picture(folder / "chart.png");
    ASSERT_TRUE(picture.IsValid());
    // Two technicians by 31 days, at the daily level's cells.
    EXPECT_EQ(picture.Width(), CMultiChartCtrl::kRowHeaderWidth + 31 * 70);
    // A column header of 35 pixels and two rows of 70 make 175.
    EXPECT_EQ(picture.Height(), 35 + 2 * 70);
    // Where the bars lie: the same chart, given the daily level's settings.
    CMultiChartCtrl layout;
    // This control serves for its geometry alone and is not drawn. Its settings have to equal
    // those of the daily level, or the pixels read below would lie beside the bars.
    layout.SetUseCustomWidthBars(true);
    layout.SetRows(2);
    layout.SetCols(31);
    // The scale is a tenth above the longest bar: T2's four hours x 1.1 = 4.4.
    layout.SetMaxHeightAllBars(4.4);
    layout.SetDCHeightAllRows(70);
    layout.SetDCWidthCols(70);
    layout.SetDCCustomWidthBars(30);
    layout.SetDCHeightColHeader(35);
    // Rows and columns count from 0: T1 is row 0 and 2 March column 1, T2 is row 1 and 10 March
    // column 9.
    const auto t1 = layout.GetBarRect(0, 1, 0), t2 = layout.GetBarRect(1, 9, 0);
    EXPECT_EQ(picture.Pixel((t1.left + t1.right) / 2, t1.bottom - 1), CMultiChartCtrl::kBar);
    EXPECT_GT(BarHeight(picture, t2), BarHeight(picture, t1)) << "4 hours against 3.5";
    // A bar ends on a whole pixel, so one pixel either way is allowed for rounding.
    EXPECT_NEAR(BarHeight(picture, t1), layout.GetPlotHeight() * 3.5 / 4.4, 1);
    EXPECT_NEAR(BarHeight(picture, t2), layout.GetPlotHeight() * 4 / 4.4, 1);
    // Column 5 is 6 March, a day without hours for T1: just above the foot of the plot, where a
    // bar would begin, the background must show.
    const auto empty = layout.GetCellRect(0, 5);
    EXPECT_EQ(picture.Pixel((empty.left + empty.right) / 2, layout.GetPlotBottom(0) - 2),
              CMultiChartCtrl::kBackground);
}

TEST_F(WorkloadChartProgramTest, ZoomedOutToMonthsThePictureHasAColumnAMonth) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    // The chart opens at days and each zoom command moves it one level: ZoomMinus takes it to
    // weeks and 28202, a command given by number, on to months.
    const ProgramRun run = Chart(R"({"header": {"FromDate": "2026-03-01", "ToDate": "2026-04-15"},
                                     "commands": ["Start", "ZoomMinus", "28202"]})",
                                 "months.png");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const PngPicture picture(folder / "months.png");
    ASSERT_TRUE(picture.IsValid());
    // March and the first half of April give two columns of 160 pixels, so a month cut short by
    // the range still takes a full column. The rows are 120 pixels high at this level, which makes
    // 35 + 240 = 275.
    EXPECT_EQ(picture.Width(), CMultiChartCtrl::kRowHeaderWidth + 2 * 160);
    EXPECT_EQ(picture.Height(), 35 + 2 * 120);
}

TEST_F(WorkloadChartProgramTest, ARightClickOnABarOpensItsInterventions) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    // Rows and columns of a click count from 1, unlike those of the chart control. 1 March 2026 is
    // a Sunday and fills the first week column alone, so row 1, column 2 is T1 in the week from 2
    // to 8 March.
    ProgramRun run = Chart(R"({"header": {"FromDate": "2026-03-01", "ToDate": "2026-03-31"},
        "commands": ["Start", "ZoomMinus",
                     {"click": {"chart": "Chart", "row": 1, "col": 2, "button": "right",
                                "menu": "Visualizza Impegni Tecnico"}}]})",
                           "weeks.png");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output,
                HasSubstr("Document.Calicore.Rizezudu.BatchDocuments.LoadInfoTechnicians"));
    EXPECT_THAT(run.output, HasSubstr("\"DisplayType\": \"Dettaglio settimanale\""));
    EXPECT_THAT(run.output, HasSubstr("\"TotalHours\": 3.5"));
    // 50400 seconds is 14:00, the start of the second intervention of 2 March; the first one alone
    // would not give this line.
    EXPECT_THAT(run.output, HasSubstr("\"StartingHour\": 50400"));
    EXPECT_THAT(run.output, HasSubstr("\"CompName\": \"Bar Centrale\""));

    // The masters hold two technicians, so row 3 is one past the last. The click fails the run
    // with exit code 1 instead of being passed over.
    run = Chart(R"({"header": {"FromDate": "2026-03-01", "ToDate": "2026-03-31"},
                    "commands": ["Start", {"click": {"chart": "41730", "row": 3, "col": 1,
                                                       "button": "right", "menu": "Visualizza Impegni Tecnico"}}]})",
                "none.png");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("has no row 3"));
}

TEST_F(WorkloadChartProgramTest, ARefusedOrEmptyRunWritesNoPicture) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    struct Case {
        const char* json;
        const char* box;
    };
    // The header fields are typed in the order written, here the end before the start. The second
    // case is a valid range in a year without interventions, so its run begins and finds nothing.
    const Case cases[] = {
        {R"({"header": {"ToDate": "2026-03-05", "FromDate": "2026-03-20"}})",
         "Date incorrette (data di fine maggiore della data di inizio)"},
        {R"({"header": {"FromDate": "2027-01-01", "ToDate": "2027-01-31"}})",
         "Nessun dato estratto"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const ProgramRun run = Chart(c.json, "none.png");
        EXPECT_EQ(run.exitCode, 1) << run.output;
        // The text is compared letter by letter: the stop box of the run says "maggiore", while
        // the notice shown on typing says "maggione", and this tells the two apart.
        EXPECT_THAT(run.output, HasSubstr(c.box));
        EXPECT_FALSE(std::filesystem::exists(folder / "none.png"));
    }
}

// A picture of a control that is no chart of the window is bad use, found before the run stores
// its work table; the chart's own name is known before the run shows its tab.
TEST_F(WorkloadChartProgramTest, APictureOfAChartTheWindowDoesNotHaveIsBadUse) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    // The command is put together here because Chart() names 41730 by itself, and these runs must
    // differ in the control name and in nothing else.
    const std::filesystem::path file = folder / "run.json";
    std::ofstream(file) << R"({"header": {"FromDate": "2026-03-01", "ToDate": "2026-03-31"}})";
    const auto run = [&](const std::string& control) {
        return Calicore(std::string("run ") + kChart + " --db " + Db() + " --json '" +
                        file.string() + "' --picture '" + control + "=" +
                        (folder / "chart.png").string() + "'");
    };
    // The whole database is compared, so a refused run that had stored even its work table would
    // show.
    const auto before = Dump();
    // An unknown name, two names that belong to other fields of the window, and a number next to
    // the chart's own: being a control or a number is not enough.
    for (const char* control : {"Nope", "FromDate", "41731", "GridStep"}) {
        SCOPED_TRACE(control);
        const ProgramRun refused = run(control);
        EXPECT_EQ(refused.exitCode, 2) << refused.output;
        EXPECT_THAT(refused.output, HasSubstr(std::string("--picture: the window has no chart "
                                                          "control \"") +
                                              control + "\""));
        EXPECT_FALSE(std::filesystem::exists(folder / "chart.png"));
        EXPECT_EQ(Dump(), before);
    }
    // The same JSON now succeeds, so the refusals came from the control name. The name is accepted
    // in lower case, while the click command above writes it "Chart".
    const ProgramRun drawn = run("chart");
    ASSERT_EQ(drawn.exitCode, 0) << drawn.output;
    EXPECT_TRUE(PngPicture(folder / "chart.png").IsValid());
    // One row for each technician, as the range lies within a single month.
    EXPECT_EQ(Count("QV_SimHoursTechnicians"), 2);
}

// The run's stop-sign boxes fail it with no picture asked for too; the box of the dates typed in
// the wrong order, shown while they are typed, is a plain notice.
TEST_F(WorkloadChartProgramTest, AnErrorBoxFailsTheRunWithoutAPictureToo) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    struct Case {
        const char* json;
        int exitCode;
        const char* box;
    };
    // In the last case the dates are typed in the wrong order, which shows the notice, and the
    // start is then corrected to 1 March before Start. The range of 1 to 5 March holds T1's 3.5
    // hours, so the run succeeds with the notice still in its output.
    const Case cases[] = {
        {R"({"header": {"ToDate": "2026-03-05", "FromDate": "2026-03-20"}})", 1,
         "Date incorrette (data di fine maggiore della data di inizio)"},
        {R"({"header": {"FromDate": null}})", 1, "Impostare le date di selezione"},
        {R"({"header": {"SelectionTechnician": true}})", 1, "Impostare i Tecnici di selezione"},
        {R"({"header": {"FromDate": "2027-01-01", "ToDate": "2027-01-31"}})", 1,
         "Nessun dato estratto"},
        {R"({"header": {"FromDate": "2026-03-20", "ToDate": "2026-03-05"},
             "commands": [{"header": {"FromDate": "2026-03-01"}}, "Start"]})",
         0, "Date incorrette (data di fine maggione della data di inizio)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const ProgramRun run = Chart(c.json);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.box));
        // The closing failure line is asked for where the run fails; the corrected run has exit
        // code 0 and is checked for its box alone.
        if (c.exitCode != 0) {
            EXPECT_THAT(run.output, HasSubstr("calicore run: the run failed"));
        }
    }
}

}  // namespace
