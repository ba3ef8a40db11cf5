/*
 * Builds the text fields of fixed-format records from strings, numbers and dates. Each function
 * stands alone and keeps no state. Padding and cutting measure length through Utf8Text, so a
 * character of several bytes isn't counted by its bytes.
 */
#include "tbgeneric/FixedWidthFields.h"

#include <charconv>
#include <cstdio>

#include "tbgeneric/DataDate.h"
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
    // One blank replaces one character, so the width already reached doesn't change.
    for (char& c : field)
        if (c == '\r' || c == '\n') c = ' ';
    return field;
}

std::string FixedWidthFields::Quantity(double value, int decimals) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::fixed, decimals < 0 ? 0 : decimals);
    // A number that doesn't fit the 64 characters, such as 1e70, gives an empty field rather than
    // part of its digits.
    if (result.ec != std::errc()) return {};
    return std::string(buffer, result.ptr);
}

std::string FixedWidthFields::Date(const DataDate& date) {
    if (date.IsEmpty()) return {};
    const int parts[] = {date.Year(), date.Month(), date.Day()};
    const int widths[] = {4, 2, 2};
    // Digits are written backwards from the end of each part, at 4, 6 and 8, over a text of zeros.
    // For 2026-03-05 the month writes only '3' at index 5, and the zero at index 4 remains.
    std::string text(8, '0');
    std::size_t end = 0;
    for (int i = 0; i < 3; ++i) {
        end += static_cast<std::size_t>(widths[i]);
        int value = parts[i];
        // A part too wide for its place would overwrite the one before it, so the whole date is
        // formatted again and may exceed eight characters: year 12026 gives "120261214".
        if (value < 0 || value >= (i == 0 ? 10000 : 100)) {
            char wide[40];
            std::snprintf(wide, sizeof wide, "%04d%02d%02d", parts[0], parts[1], parts[2]);
            return wide;
        }
        for (std::size_t at = end; value > 0; value /= 10)
            text[--at] = static_cast<char>('0' + value % 10);
    }
    return text;
}

std::string FixedWidthFields::Repeat(std::string_view text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}
