// A DataLng marked as a time of day: seconds after midnight, shown as "HH:MM:SS".
#include <charconv>
#include <string_view>
#include <vector>

#include "tbgeneric/DataLng.h"
#include "tbgeneric/StrUtil.h"

namespace {

constexpr std::int32_t kSecondsPerDay = 24 * 60 * 60;

// `part` as a number below `limit`: the hours in one or two digits, the rest in two.
bool TimePart(std::string_view part, bool hours, int limit, int& value) {
    if (part.size() != 2 && !(hours && part.size() == 1)) return false;
    if (part.find_first_not_of("0123456789") != std::string_view::npos) return false;
    std::from_chars(part.data(), part.data() + part.size(), value);
    return value < limit;
}

}  // namespace

std::string DataLng::FormatData() const {
    // A value that is no time of day shows as the number it is, so nothing is hidden.
    if (!m_bTimeOfDay || m_Value < 0 || m_Value >= kSecondsPerDay) return std::to_string(m_Value);
    return cwsprintf("%02d:%02d:%02d", m_Value / 3600, m_Value / 60 % 60, m_Value % 60);
}

bool DataLng::ParseTimeOfDay(const std::string& text, std::int32_t& seconds) {
    std::vector<std::string_view> parts;
    std::string_view rest(text);
    for (size_t colon; (colon = rest.find(':')) != std::string_view::npos;) {
        parts.push_back(rest.substr(0, colon));
        rest.remove_prefix(colon + 1);
    }
    parts.push_back(rest);
    if (parts.size() != 2 && parts.size() != 3) return false;
    int value[3] = {0, 0, 0};
    for (size_t i = 0; i < parts.size(); ++i)
        if (!TimePart(parts[i], i == 0, i == 0 ? 24 : 60, value[i])) return false;
    seconds = value[0] * 3600 + value[1] * 60 + value[2];
    return true;
}
