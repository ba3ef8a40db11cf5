/*
 * Parses CONTROL=FILE, checks the control before the run and saves its picture afterwards.
 * RequireChart goes by what the window declares and throws, while Write needs the chart itself and
 * returns its reason as text.
 */
#include "host/ChartPicture.h"

#include <system_error>

#include "host/FormControls.h"
#include "tbgeneric/WrittenFiles.h"
#include "tbmultichart/CMultiChartCtrl.h"

std::optional<ChartPicture> ChartPicture::Parse(const std::string& text) {
    // The first '=' divides the text: "Sales=a=b.png" gives the control "Sales" and the file
    // "a=b.png".
    const size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == text.size())
        return std::nullopt;
    ChartPicture picture;
    picture.m_Control = text.substr(0, equals);
    picture.m_File = text.substr(equals + 1);
    return picture;
}

void ChartPicture::RequireChart(const FormControls& controls) const {
    if (!controls.Declares(m_Control, RUNTIME_CLASS(CMultiChartCtrl)))
        throw NoChart("--picture: the window has no chart control \"" + m_Control + "\"");
}

std::string ChartPicture::Write(FormControls& controls) const {
    auto* chart = dynamic_cast<CMultiChartCtrl*>(controls.Find(m_Control));
    if (!chart) return "--picture: no chart \"" + m_Control + "\" was drawn in the window";
    std::string error;
    if (!chart->SaveImage(m_File, error))
        return "--picture: no picture of the chart \"" + m_Control + "\": " + error;
    std::error_code failed;
    // This overload reports a failure in `failed` and does not throw; the size is then
    // meaningless, so 0 is recorded.
    const auto size = std::filesystem::file_size(m_File, failed);
    WrittenFiles::Get().Add(m_File, failed ? 0 : size);
    return {};
}
