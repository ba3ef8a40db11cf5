/*
 * Shows a count of seconds as hours and minutes and reads such text back; text without a colon
 * goes to the base parser, and a value not stored as an integer is shown in its own format.
 */
#include "tbgenlib/CElapsedTimeEdit.h"

#include <cstdio>
#include <string>

#include "tbgeneric/StrUtil.h"

IMPLEMENT_DYNCREATE(CElapsedTimeEdit, CParsedCtrl)

std::string CElapsedTimeEdit::FormatSeconds(long long seconds) {
    const bool negative = seconds < 0;
    const long long total = negative ? -seconds : seconds;
    char text[32];
    // Leftover seconds are cut off, not rounded: 3725 gives 3725 / 3600 = 1 hour and 62 % 60 = 2
    // minutes, shown as 01:02.
    std::snprintf(text, sizeof text, "%s%02lld:%02lld", negative ? "-" : "", total / 3600,
                  total / 60 % 60);
    return text;
}

std::string CElapsedTimeEdit::FormatValue(const DataObj& value) const {
    const DbValue stored = value.GetDbValue();
    const auto* seconds = std::get_if<long long>(&stored);
    return seconds ? FormatSeconds(*seconds) : value.FormatData();
}

bool CElapsedTimeEdit::ParseValue(DataObj& value, const std::string& typed) const {
    const std::string text = Trim(typed);
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return ParseText(value, text);
    const std::string hours = text.substr(0, colon);
    const std::string minutes = text.substr(colon + 1);
    const auto digits = [](const std::string& part) {
        // Digits alone and at most six of them, so stoll below can neither throw nor overflow.
        return !part.empty() && part.size() <= 6 &&
               part.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!digits(hours) || !digits(minutes)) return false;
    const long long m = std::stoll(minutes);
    if (m >= 60) return false;
    // 01:30 is stored as 1 * 3600 + 30 * 60 = 5400.
    value.SetDbValue(std::stoll(hours) * 3600 + m * 60);
    return true;
}
