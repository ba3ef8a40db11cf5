#pragma once
// The host's bar chart control: a grid of rows and columns, each cell holding one or more
// bars whose heights share one scale, with horizontal grid lines, two-line row and column
// labels and the bars' values. The model keeps every setting and height it is given (and,
// for whoever checks the caller, the calls in order); it draws itself to a picture (PNG, or
// SVG for a name ending in ".svg") and hit-tests a click on what it drew, sending its form
// the notifications 2025 to 2029 with the row, column and bar of the click.
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tbgenlib/CWnd.h"
#include "tbmultichart/MultiChartEventArguments.h"

class CMultiChartCtrl : public CWnd {
    DECLARE_DYNCREATE(CMultiChartCtrl)
public:
    // The colours of the picture.
    static constexpr COLORREF kBackground = RGB(255, 255, 255);
    static constexpr COLORREF kHeader = RGB(228, 228, 228);
    static constexpr COLORREF kGridLine = RGB(205, 205, 205);
    static constexpr COLORREF kBorder = RGB(150, 150, 150);
    static constexpr COLORREF kBar = RGB(46, 104, 178);
    static constexpr COLORREF kText = RGB(0, 0, 0);
    // The row headers' width, in the same units as the cells.
    static constexpr int kRowHeaderWidth = 150;

    CMultiChartCtrl() = default;

    void SetUseCustomWidthBars(bool custom);
    void SetRows(short rows);
    void SetCols(short cols);
    void SetBars(short bars);
    // 0: each bar's value above the bar; 1: inside it, at its top.
    void SetWhereShowValueBars(int where);
    void SetShowTotBars(bool show);
    void SetShowHeightBars(bool show);
    void SetMaxHeightAllBars(double height);
    void SetStepHeightGrid(double step);
    void SetDCHeightAllRows(int height);
    void SetDCWidthCols(int width);
    void SetDCCustomWidthBars(int width);
    void SetDCHeightColHeader(int height);
    void SetNumLabelRowHeader(int lines);
    void SetNumLabelColHeader(int lines);
    void SetLabelRowHeader(short row, const std::string& text, int line);
    void SetLabelColHeader(short col, const std::string& text, int line);
    void SetHeightBar(short row, short col, short bar, double height);
    // Draws what it was given; a change of rows or columns drops heights and labels outside.
    void Refresh();
    // Refresh, showing `col` as the first column.
    void RefreshAndSetPos(short col);
    // Where the last click fell, in the control's own pixels.
    CPoint GetPosLastClick() const { return m_LastClick; }

    short GetRows() const { return m_nRows; }
    short GetCols() const { return m_nCols; }
    short GetBars() const { return m_nBars; }
    short GetPos() const { return m_nPos; }
    double GetMaxHeightAllBars() const { return m_MaxHeight; }
    double GetStepHeightGrid() const { return m_Step; }
    int GetDCHeightAllRows() const { return m_nRowHeight; }
    int GetDCWidthCols() const { return m_nColWidth; }
    int GetDCCustomWidthBars() const { return m_nCustomBarWidth; }
    int GetDCHeightColHeader() const { return m_nColHeaderHeight; }
    bool IsShowTotBars() const { return m_bShowTot; }
    bool IsShowHeightBars() const { return m_bShowHeights; }
    double GetHeightBar(short row, short col, short bar) const;
    std::string GetLabelRowHeader(short row, int line) const;
    std::string GetLabelColHeader(short col, int line) const;

    // The calls received, in order, written as "SetRows(3)"; cleared on request.
    const std::vector<std::string>& GetCalls() const { return m_Calls; }
    void ClearCalls() { m_Calls.clear(); }

    // True once a refresh has drawn at least one row and one column.
    bool HasPicture() const { return m_bDrawn && m_nRows > 0 && m_nCols > 0; }
    // The picture's size in pixels.
    int GetPictureWidth() const;
    int GetPictureHeight() const;
    // The rectangle of a cell's bar in the picture: left, top, right, bottom. Empty (left ==
    // right) for a cell or bar the chart does not have.
    struct Rect {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };
    Rect GetCellRect(short row, short col) const;
    Rect GetBarRect(short row, short col, short bar) const;
    // The bottom of a cell's bars and the height the scale's maximum reaches there.
    int GetPlotBottom(short row) const;
    int GetPlotHeight() const;

    // Writes the picture: PNG, or SVG when the name ends in ".svg". False, with the reason in
    // `error`, when nothing is drawn yet or the file cannot be written.
    bool SaveImage(const std::filesystem::path& file, std::string& error) const;

    // A click of the left or right button at a point of the picture: the part it fell on
    // answers with its notification; a click outside the drawn chart sends nothing. True
    // when a notification was sent.
    bool ClickAt(int x, int y, bool rightButton = false);
    const MultiChartEventArguments& GetEventArguments() const { return m_Event; }

private:
    void Log(const std::string& call);
    void Redraw();
    int BarWidth() const;

    bool m_bCustomWidthBars = false;
    short m_nRows = 0;
    short m_nCols = 0;
    short m_nBars = 1;
    short m_nPos = 0;
    int m_nWhereValues = 0;
    bool m_bShowTot = false;
    bool m_bShowHeights = false;
    double m_MaxHeight = 1;
    double m_Step = 0;
    int m_nRowHeight = 60;
    int m_nColWidth = 60;
    int m_nCustomBarWidth = 20;
    int m_nColHeaderHeight = 30;
    int m_nRowLabelLines = 1;
    int m_nColLabelLines = 1;
    bool m_bDrawn = false;
    std::map<std::pair<short, int>, std::string> m_RowLabels;
    std::map<std::pair<short, int>, std::string> m_ColLabels;
    // By row, column and bar.
    std::map<std::tuple<short, short, short>, double> m_Heights;
    CPoint m_LastClick;
    MultiChartEventArguments m_Event;
    std::vector<std::string> m_Calls;

    friend class MultiChartPainter;
};
