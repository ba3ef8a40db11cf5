#pragma once
// The field formats of the customs' record files (the report of receipt of an e-AD, the
// excise data file). Widths count characters, which the files write one byte each.
#include <string>
#include <string_view>

class DataDate;

class FixedWidthFields {
public:
    // The text left-padded with "0" to `width` characters, or cut to its first `width`; an
    // empty text becomes `width` zeros.
    static std::string Zero(std::string_view text, int width);
    // An empty text stays empty; any other is right-padded with blanks to `width` characters
    // or cut to its first `width`, and then every CR and LF in it becomes a blank.
    static std::string Blank(std::string_view text, int width);
    // The number with `decimals` decimals, a full stop and no grouping whatever the locale,
    // without blanks around it: 12.5 is "12.500".
    static std::string Quantity(double value, int decimals = 3);
    // YYYYMMDD; the empty date is an empty field.
    static std::string Date(const DataDate& date);
    // The text `count` times; empty for a count of 0 or less.
    static std::string Repeat(std::string_view text, int count);
};
