#pragma once
// "--picture CONTROL=FILE" of calicore run: after the run, the picture that a chart control
// of the window drew, written to FILE (PNG, or SVG for a name ending in ".svg").
#include <filesystem>
#include <optional>
#include <string>

#include "host/HostError.h"

class FormControls;

class ChartPicture {
public:
    // A CONTROL that names no chart of the window: bad use, found before anything runs.
    class NoChart : public HostError {
    public:
        using HostError::HostError;
    };

    // Empty when the text is not CONTROL=FILE with both parts.
    static std::optional<ChartPicture> Parse(const std::string& text);

    const std::string& GetControl() const { return m_Control; }
    const std::filesystem::path& GetFile() const { return m_File; }

    // Throws NoChart unless the window has, or is to have once the run shows it, a chart
    // control of that name or id; opens nothing of the window.
    void RequireChart(const FormControls& controls) const;
    // Writes the picture; the reason when the window has no such chart, the chart has drawn
    // nothing or the file cannot be written (no file is left then). Empty on success.
    std::string Write(FormControls& controls) const;

private:
    std::string m_Control;
    std::filesystem::path m_File;
};
