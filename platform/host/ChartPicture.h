#pragma once
// "--picture CONTROL=FILE" of calicore run: after the run, the picture that a chart control
// of the window drew, written to FILE (PNG, or SVG for a name ending in ".svg").
#include <filesystem>
#include <optional>
#include <string>

class FormControls;

class ChartPicture {
public:
    // Empty when the text is not CONTROL=FILE with both parts.
    static std::optional<ChartPicture> Parse(const std::string& text);

    const std::string& GetControl() const { return m_Control; }
    const std::filesystem::path& GetFile() const { return m_File; }

    // Writes the picture; the reason when the window has no such chart, the chart has drawn
    // nothing or the file cannot be written (no file is left then). Empty on success.
    std::string Write(FormControls& controls) const;

private:
    std::string m_Control;
    std::filesystem::path m_File;
};
