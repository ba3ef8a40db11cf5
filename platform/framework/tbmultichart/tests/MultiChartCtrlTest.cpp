// The chart control: what it keeps, the picture it draws and the clicks it answers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tbgenlib/CCmdTarget.h"
#include "tbgenlib/CParsedForm.h"
#include "tbmultichart/CResizableMultiChartCtrl.h"
#include "tbmultichart/tests/PngPicture.h"

namespace {

namespace fs = std::filesystem;

// A form that keeps the notifications of its chart.
class ChartForm : public CParsedForm {
public:
    // Holds a copy of the arguments, so a later click does not alter what was recorded.
    struct Received {
        int code;
        MultiChartEventArguments event;
    };
    ChartForm() : CParsedForm("Chart", 1) {
        // The form is handed the control itself; this pointer only refers to it. The cast is sound
        // because the control is created here with that very type.
        chart = static_cast<CResizableMultiChartCtrl*>(
            SubclassDlgItem(100, std::make_unique<CResizableMultiChartCtrl>(), "Chart"));
        // Relies on the five codes being consecutive, 2025 to 2029; a code outside that range
        // would go unrecorded. The handlers capture this, so the form must stay where it was
        // built.
        for (int code = MCN_LBUTTONDOWN; code <= MCN_CORNERHEADERCLICK; ++code)
            BeginMessageMap().Control(code, 100, [this, code] {
                // Reads the arguments while the notification is being handled, so the chart has to
                // set them before it notifies.
                received.push_back({code, chart->GetEventArguments()});
            });
    }
    CResizableMultiChartCtrl* chart;
    std::vector<Received> received;
};

class MultiChartCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock's tick count keeps the folders of separate tests and runs apart.
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        folder = fs::temp_directory_path() / ("tbmultichart-" + std::to_string(stamp));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Two rows of three columns, one bar each; row 1 has twice the hours of row 0.
    static void Fill(CMultiChartCtrl& chart) {
        // The order of these calls matters: one test checks the recorded calls by position, so a
        // setter added or moved before the column label shifts its index.
        chart.SetUseCustomWidthBars(true);
        chart.SetRows(2);
        chart.SetCols(3);
        chart.SetBars(1);
        chart.SetMaxHeightAllBars(10);
        chart.SetStepHeightGrid(1);
        chart.SetDCHeightAllRows(100);
        chart.SetDCWidthCols(80);
        chart.SetDCCustomWidthBars(30);
        chart.SetDCHeightColHeader(35);
        chart.SetNumLabelRowHeader(2);
        chart.SetNumLabelColHeader(2);
        chart.SetLabelRowHeader(0, "T1", 0);
        chart.SetLabelColHeader(0, "01/03/2026", 0);
        chart.SetHeightBar(0, 0, 0, 3);
        chart.SetHeightBar(1, 0, 0, 6);
        chart.SetHeightBar(1, 2, 0, -2);
        chart.Refresh();
    }

    fs::path folder;
};

TEST_F(MultiChartCtrlTest, KeepsItsSettingsAndTheCallsInOrder) {
    CMultiChartCtrl chart;
    // A new chart has no picture; Fill ends in Refresh, after which there is one.
    EXPECT_FALSE(chart.HasPicture());
    Fill(chart);
    EXPECT_TRUE(chart.HasPicture());
    EXPECT_EQ(chart.GetHeightBar(1, 0, 0), 6);
    EXPECT_EQ(chart.GetLabelColHeader(0, 0), "01/03/2026");
    EXPECT_EQ(chart.GetCalls().front(), "SetUseCustomWidthBars(true)");
    // Thirteen setters come before this one in Fill, hence index 13.
    EXPECT_EQ(chart.GetCalls()[13], "SetLabelColHeader(0, \"01/03/2026\", 0)");
    EXPECT_EQ(chart.GetCalls().back(), "Refresh()");
    // Fewer columns drop what lay beyond them.
    chart.SetCols(1);
    chart.Refresh();
    // Held -2 before; a read beyond the remaining column gives 0 rather than failing.
    EXPECT_EQ(chart.GetHeightBar(1, 2, 0), 0);
    EXPECT_EQ(chart.GetPictureWidth(), CMultiChartCtrl::kRowHeaderWidth + 80);
}

TEST_F(MultiChartCtrlTest, ThePictureShowsTheBarsOnTheirScale) {
    CMultiChartCtrl chart;
    std::string error;
    // Saving before anything was drawn must fail and leave no file behind.
    EXPECT_FALSE(chart.SaveImage(folder / "none.png", error));
    EXPECT_FALSE(fs::exists(folder / "none.png"));
    Fill(chart);
    ASSERT_TRUE(chart.SaveImage(folder / "chart.png", error)) << error;
    const PngPicture picture(folder / "chart.png");
    ASSERT_TRUE(picture.IsValid());
    EXPECT_EQ(picture.Width(), CMultiChartCtrl::kRowHeaderWidth + 3 * 80);
    EXPECT_EQ(picture.Height(), 35 + 2 * 100);
    const auto low = chart.GetBarRect(0, 0, 0), high = chart.GetBarRect(1, 0, 0);
    // Exact equality: the bars for 6 and 3 must stay at two to one after rounding to whole pixels.
    EXPECT_EQ(high.bottom - high.top, 2 * (low.bottom - low.top));
    // Samples the middle of each bar just inside its base or top. The painter draws bars after the
    // grid, so no grid line shows through here.
    EXPECT_EQ(picture.Pixel((low.left + low.right) / 2, low.bottom - 2), CMultiChartCtrl::kBar);
    EXPECT_EQ(picture.Pixel((high.left + high.right) / 2, high.top + 1), CMultiChartCtrl::kBar);
    // Beside the bar, between two grid lines: background.
    EXPECT_EQ(picture.Pixel(chart.GetCellRect(0, 0).right - 5, low.top + 4),
              CMultiChartCtrl::kBackground);
    // The negative day is drawn as no bar at all.
    const auto negative = chart.GetBarRect(1, 2, 0);
    EXPECT_EQ(negative.top, negative.bottom);
    EXPECT_EQ(picture.Pixel((negative.left + negative.right) / 2, negative.bottom - 2),
              CMultiChartCtrl::kBackground);

    ASSERT_TRUE(chart.SaveImage(folder / "chart.svg", error)) << error;
    std::ifstream svg(folder / "chart.svg");
    const std::string text((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
    // Enough to show that the name's ending chose the SVG surface.
    EXPECT_NE(text.find("<svg"), std::string::npos);
    // A folder that does not exist is answered with false, not with an exception.
    EXPECT_FALSE(chart.SaveImage(folder / "missing" / "chart.png", error));
}

TEST_F(MultiChartCtrlTest, AClickAnswersWithThePartItFellOn) {
    ChartForm form;
    CResizableMultiChartCtrl& chart = *form.chart;
    Fill(chart);
    const auto bar = chart.GetBarRect(1, 0, 0);
    const auto cell = chart.GetCellRect(0, 2);
    struct Case {
        int x, y;
        bool right;
        int code;
        short row, col, bar;
    };
    // Takes each kind of target once. The column header is 35 pixels high and each row 100, so y
    // 200 lies in row 1, which spans 135 to 235. Cell (0, 2) has no height set, so a click there
    // reports bar -1. The corner is clicked with the right button and still sends its own code,
    // not MCN_RBUTTONDOWN.
    const Case cases[] = {
        {bar.left + 1, bar.bottom - 1, false, MCN_LBUTTONDOWN, 1, 0, 0},
        {cell.left + 2, cell.top + 50, true, MCN_RBUTTONDOWN, 0, 2, -1},
        {10, 200, false, MCN_ROWHEADERCLICK, 1, -1, -1},
        {cell.left + 1, 5, false, MCN_COLHEADERCLICK, -1, 2, -1},
        {5, 5, true, MCN_CORNERHEADERCLICK, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Emptied for each case, so a size of 1 below means that this click sent exactly one
        // notification.
        form.received.clear();
        ASSERT_TRUE(chart.ClickAt(c.x, c.y, c.right));
        ASSERT_EQ(form.received.size(), 1u);
        EXPECT_EQ(form.received[0].code, c.code);
        EXPECT_EQ(form.received[0].event.row, c.row);
        EXPECT_EQ(form.received[0].event.col, c.col);
        EXPECT_EQ(form.received[0].event.bar, c.bar);
        EXPECT_EQ(chart.GetPosLastClick(), (CPoint{c.x, c.y}));
    }
    form.received.clear();
    // The picture's width is the first x outside it, the last inside being one less; such a click
    // is refused and notifies nobody.
    EXPECT_FALSE(chart.ClickAt(chart.GetPictureWidth(), 10));
    EXPECT_TRUE(form.received.empty());

    chart.RefreshAndSetPos(2);
    // Forgets the recorded calls, including the one that moved to column 2, so that only those the
    // resize makes remain.
    chart.ClearCalls();
    EXPECT_TRUE(chart.WindowProc(UM_RESIZE_CONTROL, 640, 480));
    EXPECT_EQ(chart.GetWindowWidth(), 640);
    // Compares the whole list: a resize must redraw once, at the column already shown.
    EXPECT_EQ(chart.GetCalls(), std::vector<std::string>{"RefreshAndSetPos(2)"});
    // One above the resize message, so the chart leaves it unhandled.
    EXPECT_FALSE(chart.WindowProc(1171, 1, 1));
}

}  // namespace
