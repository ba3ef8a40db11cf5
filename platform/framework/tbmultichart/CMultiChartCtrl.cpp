/*
 * Stores a bar chart's settings, labels and heights, and computes from them the geometry shared by
 * drawing and hit-testing. Setters limit values that would break the arithmetic and log each call
 * with the caller's own argument; they draw nothing. A refresh drops entries beyond the current
 * grid and marks the chart as drawn, and until then SaveImage and ClickAt refuse to work. Cell and
 * bar rectangles are computed on demand, so a size changed after a refresh takes effect at once. A
 * click is turned into a row, column and bar by the same geometry and sent on as a notification.
 */
#include "tbmultichart/CMultiChartCtrl.h"

#include <algorithm>
#include <cstdio>

#include "tbmultichart/MultiChartPainter.h"

IMPLEMENT_DYNCREATE(CMultiChartCtrl, CWnd)

namespace {
// Room above a cell's bars for their values, and below them.
constexpr int kValueRoom = 16;
constexpr int kFootRoom = 4;

// Writes up to six significant digits without trailing zeros, so 3.0 is logged as "3" and 0.1 as
// "0.1".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string Flag(bool value) {
    return value ? "true" : "false";
}
}  // namespace

void CMultiChartCtrl::Log(const std::string& call) {
    m_Calls.push_back(call);
}

void CMultiChartCtrl::SetUseCustomWidthBars(bool custom) {
    m_bCustomWidthBars = custom;
    Log("SetUseCustomWidthBars(" + Flag(custom) + ")");
}

void CMultiChartCtrl::SetRows(short rows) {
    // The limit applies only to the stored value: SetRows(-2) keeps 0 rows but is logged as
    // "SetRows(-2)". The other setters with a limit do the same.
    m_nRows = std::max<short>(rows, 0);
    Log("SetRows(" + std::to_string(rows) + ")");
}

void CMultiChartCtrl::SetCols(short cols) {
    m_nCols = std::max<short>(cols, 0);
    Log("SetCols(" + std::to_string(cols) + ")");
}

void CMultiChartCtrl::SetBars(short bars) {
    // Never below 1, because BarWidth divides by it.
    m_nBars = std::max<short>(bars, 1);
    Log("SetBars(" + std::to_string(bars) + ")");
}

void CMultiChartCtrl::SetWhereShowValueBars(int where) {
    m_nWhereValues = where;
    Log("SetWhereShowValueBars(" + std::to_string(where) + ")");
}

void CMultiChartCtrl::SetShowTotBars(bool show) {
    m_bShowTot = show;
    Log("SetShowTotBars(" + Flag(show) + ")");
}

void CMultiChartCtrl::SetShowHeightBars(bool show) {
    m_bShowHeights = show;
    Log("SetShowHeightBars(" + Flag(show) + ")");
}

void CMultiChartCtrl::SetMaxHeightAllBars(double height) {
    m_MaxHeight = height;
    Log("SetMaxHeightAllBars(" + Number(height) + ")");
}

void CMultiChartCtrl::SetStepHeightGrid(double step) {
    m_Step = step;
    Log("SetStepHeightGrid(" + Number(step) + ")");
}

void CMultiChartCtrl::SetDCHeightAllRows(int height) {
    // The least height is 16 + 4 + 1 = 21, which leaves the bars one pixel between the two
    // margins.
    m_nRowHeight = std::max(height, kValueRoom + kFootRoom + 1);
    Log("SetDCHeightAllRows(" + std::to_string(height) + ")");
}

void CMultiChartCtrl::SetDCWidthCols(int width) {
    // At least 1, because ClickAt divides by the width and GetBarRect takes a cell of no width as
    // missing.
    m_nColWidth = std::max(width, 1);
    Log("SetDCWidthCols(" + std::to_string(width) + ")");
}

void CMultiChartCtrl::SetDCCustomWidthBars(int width) {
    m_nCustomBarWidth = std::max(width, 1);
    Log("SetDCCustomWidthBars(" + std::to_string(width) + ")");
}

void CMultiChartCtrl::SetDCHeightColHeader(int height) {
    m_nColHeaderHeight = std::max(height, 0);
    Log("SetDCHeightColHeader(" + std::to_string(height) + ")");
}

void CMultiChartCtrl::SetNumLabelRowHeader(int lines) {
    m_nRowLabelLines = std::max(lines, 1);
    Log("SetNumLabelRowHeader(" + std::to_string(lines) + ")");
}

void CMultiChartCtrl::SetNumLabelColHeader(int lines) {
    m_nColLabelLines = std::max(lines, 1);
    Log("SetNumLabelColHeader(" + std::to_string(lines) + ")");
}

void CMultiChartCtrl::SetLabelRowHeader(short row, const std::string& text, int line) {
    m_RowLabels[{row, line}] = text;
    Log("SetLabelRowHeader(" + std::to_string(row) + ", \"" + text + "\", " + std::to_string(line) +
        ")");
}

void CMultiChartCtrl::SetLabelColHeader(short col, const std::string& text, int line) {
    m_ColLabels[{col, line}] = text;
    Log("SetLabelColHeader(" + std::to_string(col) + ", \"" + text + "\", " + std::to_string(line) +
        ")");
}

void CMultiChartCtrl::SetHeightBar(short row, short col, short bar, double height) {
    // Not checked against the grid, so heights may be given before the rows and columns are set;
    // the next refresh drops those that lie beyond it.
    m_Heights[{row, col, bar}] = height;
    Log("SetHeightBar(" + std::to_string(row) + ", " + std::to_string(col) + ", " +
        std::to_string(bar) + ", " + Number(height) + ")");
}

void CMultiChartCtrl::Refresh() {
    Redraw();
    Log("Refresh()");
}

void CMultiChartCtrl::Redraw() {
    // What lies outside the rows and columns now set is no longer part of the chart.
    std::erase_if(m_Heights, [this](const auto& entry) {
        const auto& [row, col, bar] = entry.first;
        return row >= m_nRows || col >= m_nCols || bar >= m_nBars;
    });
    std::erase_if(m_RowLabels, [this](const auto& entry) { return entry.first.first >= m_nRows; });
    std::erase_if(m_ColLabels, [this](const auto& entry) { return entry.first.first >= m_nCols; });
    // With 5 columns a position of 9 becomes 4. With no columns the inner max keeps the upper
    // limit at 0, as clamp needs a limit not below the lower one.
    m_nPos = std::clamp<short>(m_nPos, 0, std::max<short>(m_nCols - 1, 0));
    m_bDrawn = true;
}

void CMultiChartCtrl::RefreshAndSetPos(short col) {
    // Stored before Redraw, which brings it into range; the log keeps the column as asked for.
    m_nPos = col;
    Redraw();
    Log("RefreshAndSetPos(" + std::to_string(col) + ")");
}

double CMultiChartCtrl::GetHeightBar(short row, short col, short bar) const {
    // A lookup that adds no entry; a bar never given a height counts as 0.
    const auto it = m_Heights.find({row, col, bar});
    return it == m_Heights.end() ? 0 : it->second;
}

std::string CMultiChartCtrl::GetLabelRowHeader(short row, int line) const {
    const auto it = m_RowLabels.find({row, line});
    return it == m_RowLabels.end() ? std::string() : it->second;
}

std::string CMultiChartCtrl::GetLabelColHeader(short col, int line) const {
    const auto it = m_ColLabels.find({col, line});
    return it == m_ColLabels.end() ? std::string() : it->second;
}

int CMultiChartCtrl::GetPictureWidth() const {
    return kRowHeaderWidth + m_nCols * m_nColWidth;
}

int CMultiChartCtrl::GetPictureHeight() const {
    return m_nColHeaderHeight + m_nRows * m_nRowHeight;
}

CMultiChartCtrl::Rect CMultiChartCtrl::GetCellRect(short row, short col) const {
    if (row < 0 || row >= m_nRows || col < 0 || col >= m_nCols) return {};
    // With the default sizes, row 1 and column 2 start at 150 + 2 * 60 = 270 and 30 + 60 = 90.
    // Right and bottom are exclusive, being the next cell's left and top.
    const int left = kRowHeaderWidth + col * m_nColWidth;
    const int top = m_nColHeaderHeight + row * m_nRowHeight;
    return {left, top, left + m_nColWidth, top + m_nRowHeight};
}

int CMultiChartCtrl::BarWidth() const {
    // The custom width is capped at an equal share of the cell: 4 bars in 60 pixels get 15 each,
    // not 20.
    if (m_bCustomWidthBars) return std::min(m_nCustomBarWidth, m_nColWidth / m_nBars);
    // Bars share three fifths of the cell.
    return std::max(1, m_nColWidth * 3 / 5 / m_nBars);
}

int CMultiChartCtrl::GetPlotBottom(short row) const {
    return m_nColHeaderHeight + (row + 1) * m_nRowHeight - kFootRoom;
}

int CMultiChartCtrl::GetPlotHeight() const {
    return m_nRowHeight - kValueRoom - kFootRoom;
}

CMultiChartCtrl::Rect CMultiChartCtrl::GetBarRect(short row, short col, short bar) const {
    const Rect cell = GetCellRect(row, col);
    if (cell.left == cell.right || bar < 0 || bar >= m_nBars) return {};
    const int width = BarWidth();
    // Centres the group of bars in the cell. Two bars in 60 pixels are 18 wide, leaving (60 - 36)
    // / 2 = 12 on each side, so they start at 12 and 30.
    const int left = cell.left + (m_nColWidth - width * m_nBars) / 2 + bar * width;
    // A negative height is drawn as none; a height above the scale stops at its top.
    const double scale = m_MaxHeight > 0 ? m_MaxHeight : 1;
    const double share = std::clamp(GetHeightBar(row, col, bar) / scale, 0.0, 1.0);
    const int bottom = GetPlotBottom(row);
    // Adding 0.5 rounds to the nearest pixel. By default a plot is 40 high and row 0 ends at 86,
    // so a height of 3 on a scale of 4 gives 30 pixels and a top of 56.
    return {left, bottom - static_cast<int>(share * GetPlotHeight() + 0.5), left + width, bottom};
}

bool CMultiChartCtrl::SaveImage(const std::filesystem::path& file, std::string& error) const {
    if (!HasPicture()) {
        error = "the chart has drawn nothing";
        return false;
    }
    return MultiChartPainter(*this).Save(file, error);
}

bool CMultiChartCtrl::ClickAt(int x, int y, bool rightButton) {
    // Right and bottom edges are excluded, so the divisions below cannot give a row or column past
    // the last.
    if (!HasPicture() || x < 0 || y < 0 || x >= GetPictureWidth() || y >= GetPictureHeight())
        return false;
    m_LastClick = {x, y};
    MultiChartEventArguments event;
    const bool inRowHeader = x < kRowHeaderWidth;
    const bool inColHeader = y < m_nColHeaderHeight;
    // Left unset for a click on the row headers, as the row is for one on the column headers. At x
    // = 275 the column is 125 / 60 = 2.
    if (!inRowHeader) event.col = static_cast<short>((x - kRowHeaderWidth) / m_nColWidth);
    if (!inColHeader) event.row = static_cast<short>((y - m_nColHeaderHeight) / m_nRowHeight);
    int code = rightButton ? MCN_RBUTTONDOWN : MCN_LBUTTONDOWN;
    if (inRowHeader && inColHeader)
        code = MCN_CORNERHEADERCLICK;
    else if (inRowHeader)
        code = MCN_ROWHEADERCLICK;
    else if (inColHeader)
        code = MCN_COLHEADERCLICK;
    else
        for (short bar = 0; bar < m_nBars; ++bar) {
            // Only x is compared, so a click above a short bar still selects it; one between or
            // beside the bars leaves the event's bar at its default.
            const Rect band = GetBarRect(event.row, event.col, bar);
            if (x >= band.left && x < band.right) event.bar = bar;
        }
    // Stored before Notify, so that a handler calling GetEventArguments gets this click and not
    // the previous one.
    m_Event = event;
    Notify(code);
    return true;
}
