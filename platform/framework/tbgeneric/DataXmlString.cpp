// Values as XML documents write them (XML Schema's lexical forms), whatever the user's
// conventions for typing them.
#include <charconv>
#include <cstdint>

#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataObj.h"
#include "tbgeneric/StrUtil.h"

namespace {
// Digits only, exactly `width` of them.
bool FixedNumber(std::string_view text, size_t width, int& value) {
    if (text.size() != width) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so "1a" would pass as 1 without the
    // test on the end.
    return error == std::errc() && end == text.data() + text.size();
}

// "HH:MM:SS", then an optional fraction and zone, which a time of day does not keep.
bool XmlTime(std::string_view text, int& hour, int& minute, int& second) {
    // The length test comes first because the fixed positions up to index 7 are read without
    // further checks.
    if (text.size() < 8 || text[2] != ':' || text[5] != ':') return false;
    if (!FixedNumber(text.substr(0, 2), 2, hour) || !FixedNumber(text.substr(3, 2), 2, minute) ||
        !FixedNumber(text.substr(6, 2), 2, second))
        return false;
    std::string_view rest = text.substr(8);
    if (!rest.empty() && rest[0] == '.') {
        // Counting starts after the dot: for ".25Z" it ends at 3 and leaves "Z" for the zone test,
        // while a dot without digits stays at 1 and is refused.
        size_t digits = 1;
        while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
        if (digits == 1) return false;
        rest.remove_prefix(digits);
    }
    // The zone is dropped without shifting the hour, so "10:20:30+01:00" gives 10:20:30.
    if (!(rest.empty() || rest == "Z" ||
          (rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') && rest[3] == ':')))
        return false;
    return DataDate::IsValidTime(hour, minute, second);
}

bool XmlDate(std::string_view text, DataDate& date) {
    int year = 0, month = 0, day = 0;
    // Without a 'T', find gives npos and substr then takes the whole text as the date part.
    const size_t t = text.find('T');
    std::string_view datePart = text.substr(0, t);
    // A zone after a plain date ("2026-12-14Z", "2026-12-14+01:00") is dropped.
    if (datePart.size() > 10) {
        const std::string_view zone = datePart.substr(10);
        if (!(zone == "Z" || (zone.size() == 6 && (zone[0] == '+' || zone[0] == '-'))))
            return false;
        datePart = datePart.substr(0, 10);
    }
    if (datePart.size() != 10 || datePart[4] != '-' || datePart[7] != '-') return false;
    if (!FixedNumber(datePart.substr(0, 4), 4, year) ||
        !FixedNumber(datePart.substr(5, 2), 2, month) ||
        !FixedNumber(datePart.substr(8, 2), 2, day) || !DataDate::IsValidDate(day, month, year))
        return false;
    int hour = 0, minute = 0, second = 0;
    if (t != std::string_view::npos && !XmlTime(text.substr(t + 1), hour, minute, second))
        return false;
    // The object is first touched here, after date and time have both passed, so a refused text
    // leaves the old value in place.
    date.SetDate(day, month, year);
    // A time in the text must be valid even when it isn't kept. For a full date, a text without a
    // time sets midnight.
    if (date.IsFullDate()) date.SetTime(hour, minute, second);
    return true;
}

bool XmlInteger(std::string_view text, long long& value) {
    // from_chars takes no leading '+', so it is removed first; a lone "+" becomes empty and is
    // refused below.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for long long sets the error code, and so is refused rather than cut.
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

bool XmlDouble(std::string_view text, double& value) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    // from_chars ignores the locale and accepts an exponent: "1.5e3" gives 1500.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}
}  // namespace

bool DataObj::AssignFromXMLString(const std::string& raw) {
    // Text keeps its outer blanks, so a string of blanks is stored as it stands, while blanks
    // alone clear a value of another type.
    const std::string text = GetDataType() == DataType::String ? raw : Trim(raw);
    if (text.empty()) {
        Clear();
        SetModified();
        return true;
    }
    switch (GetDataType()) {
        case DataType::String:
            SetDbValue(text);
            break;
        case DataType::Date: {
            auto* date = dynamic_cast<DataDate*>(this);
            // XmlDate writes into the object itself, so this case needs no SetDbValue.
            if (!date || !XmlDate(text, *date)) return false;
            break;
        }
        case DataType::Bool:
            // The match is exact: "TRUE" is refused.
            if (text == "true" || text == "1")
                SetDbValue(1LL);
            else if (text == "false" || text == "0")
                SetDbValue(0LL);
            else
                return false;
            break;
        case DataType::Integer:
        case DataType::Long:
        case DataType::Enum: {
            auto* time = dynamic_cast<DataLng*>(this);
            int hour = 0, minute = 0, second = 0;
            // "01:02:03" gives 3600 + 120 + 3 = 3723. A text that is no time goes on to the
            // integer reading, so "3723" gives the same value.
            if (time && time->IsTimeOfDay() && XmlTime(text, hour, minute, second)) {
                *time = hour * 3600 + minute * 60 + second;
                break;
            }
            long long value = 0;
            // All three types are held to 32 bits: 3000000000 fits long long but is refused here.
            if (!XmlInteger(text, value) || value < INT32_MIN || value > INT32_MAX) return false;
            SetDbValue(value);
            break;
        }
        default: {
            double value = 0;
            if (!XmlDouble(text, value)) return false;
            SetDbValue(value);
            break;
        }
    }
    // Refusals have returned before this point, so they leave the modified flag as it was.
    SetModified();
    return true;
}
