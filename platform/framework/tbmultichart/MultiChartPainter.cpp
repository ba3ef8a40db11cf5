/*
 * Turns a chart's state into a PNG or SVG file. Save calls Write, which picks the cairo surface
 * from the file's name and hands a context to Paint; the background goes down first, then the
 * headers, then each cell on top. Positions come from the chart's own rectangles, so the picture
 * agrees with the areas the chart reports. The painter holds just a reference to the chart, which
 * must outlive it.
 */
#include "tbmultichart/MultiChartPainter.h"

#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <memory>

#include "tbgeneric/StrUtil.h"
#include "tbmultichart/CMultiChartCtrl.h"

namespace {
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// The header passes the context as void* and so needs no cairo include; the pointer given here
// must be a cairo_t.
cairo_t* Cairo(void* context) {
    return static_cast<cairo_t*>(context);
}

// Scales each 0-255 channel to cairo's 0-1 range, so 51 becomes 0.2. The colour stays set on the
// context until the next call.
void Colour(cairo_t* cr, COLORREF colour) {
    cairo_set_source_rgb(cr, GetRValue(colour) / 255.0, GetGValue(colour) / 255.0,
                         GetBValue(colour) / 255.0);
}

void Fill(cairo_t* cr, double x, double y, double width, double height, COLORREF colour) {
    Colour(cr, colour);
    cairo_rectangle(cr, x, y, width, height);
    cairo_fill(cr);
}

// A one-pixel line along pixel centres, so that it covers whole pixels.
void Line(cairo_t* cr, double x1, double y1, double x2, double y2, COLORREF colour) {
    Colour(cr, colour);
    cairo_set_line_width(cr, 1);
    // A vertical line at x 10 runs along 10.5 and covers 10 to 11; without the half it would smear
    // over two pixel columns.
    cairo_move_to(cr, x1 + 0.5, y1 + 0.5);
    cairo_line_to(cr, x2 + 0.5, y2 + 0.5);
    cairo_stroke(cr);
}

// The y given is the text's baseline, not its top, so the letters rise above it.
void Text(cairo_t* cr, const std::string& text, double x, double baseline, double size) {
    if (text.empty()) return;
    Colour(cr, CMultiChartCtrl::kText);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, text.c_str());
}

// Gives two decimals, 6 as "6.00"; snprintf cuts a longer number at 31 characters instead of
// overrunning the buffer.
std::string Value(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Looks at the last path component alone, in either case. The size test comes first because size()
// - 4 would wrap round for a shorter name.
bool EndsWithSvg(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    return name.size() >= 4 && EqualNoCase(name.substr(name.size() - 4), ".svg");
}
}  // namespace

bool MultiChartPainter::Save(const std::filesystem::path& file, std::string& error) const {
    const bool written = Write(file, error);
    // cairo and fontconfig otherwise keep the fonts they matched for the life of the process,
    // allocated where no stack can be followed back to us: a run draws its picture once, so
    // they are let go with it, and a leak check at exit finds nothing of theirs. No cairo
    // object of ours outlives Write.
    cairo_debug_reset_static_data();
    // Must follow cairo's reset, since the fonts cairo caches hold fontconfig objects until then.
    FcFini();
    return written;
}

bool MultiChartPainter::Write(const std::filesystem::path& file, std::string& error) const {
    const int width = m_Chart.GetPictureWidth();
    const int height = m_Chart.GetPictureHeight();
    const bool svg = EndsWithSvg(file);
    Surface surface(svg ? cairo_svg_surface_create(file.c_str(), width, height)
                        : cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height),
                    &cairo_surface_destroy);
    // Cairo reports a failed creation through the surface's status, not by a null pointer, so this
    // has to be asked before drawing.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        error = file.string() + ": " + cairo_status_to_string(cairo_surface_status(surface.get()));
        return false;
    }
    {
        // The inner block releases the context before the surface is finished or flushed.
        Context context(cairo_create(surface.get()), &cairo_destroy);
        Paint(context.get());
    }
    // An SVG is written as it is finished; a PNG is written from the finished pixels.
    if (svg)
        cairo_surface_finish(surface.get());
    else
        cairo_surface_flush(surface.get());
    // Read after the finish, because an SVG's write errors may show up only then; a PNG still has
    // its writing ahead.
    cairo_status_t status = cairo_surface_status(surface.get());
    if (!svg && status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_write_to_png(surface.get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        error = file.string() + ": " + cairo_status_to_string(status);
        std::error_code ignored;
        // A failed write can leave part of a file behind. The removal's own error is dropped so
        // that the caller gets cairo's reason.
        std::filesystem::remove(file, ignored);
        return false;
    }
    return true;
}

void MultiChartPainter::Paint(void* context) const {
    cairo_t* cr = Cairo(context);
    Fill(cr, 0, 0, m_Chart.GetPictureWidth(), m_Chart.GetPictureHeight(),
         CMultiChartCtrl::kBackground);
    PaintHeaders(context);
    for (short row = 0; row < m_Chart.GetRows(); ++row)
        for (short col = 0; col < m_Chart.GetCols(); ++col) PaintCell(context, row, col);
}

void MultiChartPainter::PaintHeaders(void* context) const {
    cairo_t* cr = Cairo(context);
    const int header = m_Chart.GetDCHeightColHeader();
    const int rowHeader = CMultiChartCtrl::kRowHeaderWidth;
    Fill(cr, 0, 0, m_Chart.GetPictureWidth(), header, CMultiChartCtrl::kHeader);
    Fill(cr, 0, 0, rowHeader, m_Chart.GetPictureHeight(), CMultiChartCtrl::kHeader);
    const int colLines = m_Chart.m_nColLabelLines;
    for (short col = 0; col < m_Chart.GetCols(); ++col) {
        const CMultiChartCtrl::Rect cell = m_Chart.GetCellRect(0, col);
        Line(cr, cell.left, 0, cell.left, m_Chart.GetPictureHeight() - 1, CMultiChartCtrl::kBorder);
        // Splits the header's height evenly among the lines: at height 35 with two lines the
        // baselines fall at 13.5 and 31.
        for (int line = 0; line < colLines; ++line)
            Text(cr, m_Chart.GetLabelColHeader(col, line), cell.left + 3,
                 (line + 1) * header / double(colLines) - 4, 10);
    }
    const int rowLines = m_Chart.m_nRowLabelLines;
    for (short row = 0; row < m_Chart.GetRows(); ++row) {
        const CMultiChartCtrl::Rect cell = m_Chart.GetCellRect(row, 0);
        Line(cr, 0, cell.top, m_Chart.GetPictureWidth() - 1, cell.top, CMultiChartCtrl::kBorder);
        // Row labels keep a fixed 14-pixel pitch whatever the row's height: baselines at 16, 30
        // and so on below the cell's top.
        for (int line = 0; line < rowLines; ++line)
            Text(cr, m_Chart.GetLabelRowHeader(row, line), 4, cell.top + 16 + line * 14, 11);
    }
}

void MultiChartPainter::PaintCell(void* context, short row, short col) const {
    cairo_t* cr = Cairo(context);
    const CMultiChartCtrl::Rect cell = m_Chart.GetCellRect(row, col);
    // Falls back to 1 when no maximum is set, so the divisions below never meet a zero.
    const double scale = m_Chart.GetMaxHeightAllBars() > 0 ? m_Chart.GetMaxHeightAllBars() : 1;
    const int bottom = m_Chart.GetPlotBottom(row);
    const double step = m_Chart.GetStepHeightGrid();
    // Grid lines from the base up to the scale's top; a step too fine to see draws none.
    if (step > 0 && step / scale * m_Chart.GetPlotHeight() >= 3)
        for (double at = step; at <= scale * (1 + 1e-9); at += step) {
            // Measured upwards from the base and rounded: value 3 on a scale of 10 in an 80-pixel
            // plot lies 24 pixels up. The loop's small tolerance saves the top line from rounding:
            // 0.1 added three times slightly exceeds 0.3.
            const int y = bottom - static_cast<int>(at / scale * m_Chart.GetPlotHeight() + 0.5);
            Line(cr, cell.left + 1, y, cell.right - 1, y, CMultiChartCtrl::kGridLine);
        }
    double total = 0;
    for (short bar = 0; bar < m_Chart.GetBars(); ++bar) {
        const double height = m_Chart.GetHeightBar(row, col, bar);
        // Negative heights count in the total although they get no value text: 5 and -2 show a
        // total of "3.00".
        total += height;
        const CMultiChartCtrl::Rect rect = m_Chart.GetBarRect(row, col, bar);
        if (rect.bottom > rect.top)
            Fill(cr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 CMultiChartCtrl::kBar);
        if (!m_Chart.IsShowHeightBars() || height <= 0) continue;
        // A value goes inside its bar only when the bar is taller than 12 pixels, enough for the
        // size 9 text; otherwise it stands just above.
        const bool inside = m_Chart.m_nWhereValues == 1 && rect.bottom - rect.top > 12;
        Text(cr, Value(height), rect.left, inside ? rect.top + 10 : rect.top - 3, 9);
    }
    if (m_Chart.IsShowTotBars() && m_Chart.GetBars() > 1 && total > 0)
        Text(cr, Value(total), cell.left + 2, cell.top + 10, 9);
}
