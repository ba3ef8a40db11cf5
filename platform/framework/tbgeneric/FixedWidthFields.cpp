#include "tbgeneric/FixedWidthFields.h"

#include <charconv>

#include "tbgeneric/DataDate.h"
#include "tbgeneric/StrUtil.h"
#include "tbgeneric/Utf8Text.h"

std::string FixedWidthFields::Zero(std::string_view text, int width) {
    if (width <= 0) return {};
    const std::size_t length = Utf8Text::Length(text);
    const auto wanted = static_cast<std::size_t>(width);
    if (length >= wanted) return Utf8Text::Left(text, wanted);
    return std::string(wanted - length, '0') + std::string(text);
}

std::string FixedWidthFields::Blank(std::string_view text, int width) {
    if (text.empty() || width <= 0) return {};
    const std::size_t length = Utf8Text::Length(text);
    const auto wanted = static_cast<std::size_t>(width);
    std::string field = length >= wanted ? Utf8Text::Left(text, wanted)
                                         : std::string(text) + std::string(wanted - length, ' ');
    for (char& c : field)
        if (c == '\r' || c == '\n') c = ' ';
    return field;
}

std::string FixedWidthFields::Quantity(double value, int decimals) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::fixed, decimals < 0 ? 0 : decimals);
    if (result.ec != std::errc()) return {};
    return std::string(buffer, result.ptr);
}

std::string FixedWidthFields::Date(const DataDate& date) {
    if (date.IsEmpty()) return {};
    return cwsprintf("%04d%02d%02d", date.Year(), date.Month(), date.Day());
}

std::string FixedWidthFields::Repeat(std::string_view text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}
