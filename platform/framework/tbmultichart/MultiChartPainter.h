#pragma once
// Draws a chart control's picture with cairo: the headers with their labels, the cells with
// their grid lines, the bars and their values.
#include <filesystem>
#include <string>

class CMultiChartCtrl;

class MultiChartPainter {
public:
    explicit MultiChartPainter(const CMultiChartCtrl& chart) : m_Chart(chart) {}

    // PNG, or SVG for a name ending in ".svg"; false with the reason when it cannot be
    // written.
    bool Save(const std::filesystem::path& file, std::string& error) const;

private:
    bool Write(const std::filesystem::path& file, std::string& error) const;
    void Paint(void* context) const;
    void PaintHeaders(void* context) const;
    void PaintCell(void* context, short row, short col) const;

    const CMultiChartCtrl& m_Chart;
};
