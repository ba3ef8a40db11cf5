/*
 * Builds the rule for one column through chained setters and checks values against it. Each setter
 * changes the range in place and returns it, so a later call on the same bound replaces the
 * earlier one. Refusal picks the check by the kind of value it is handed and by which limits are
 * set. An empty result means accepted; otherwise the text comes from Describe, so a message names
 * the limits that were checked.
 */
#include "tboledb/FieldRange.h"

#include <cmath>
#include <sstream>
#include <utility>

#include "tbgeneric/DataObj.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlRecord.h"

namespace {

// The stream's default six digits would show 2147483647 as 2.14748e+09; fifteen keep such limits
// readable in messages.
std::string NumberText(double number) {
    std::ostringstream text;
    text.precision(15);
    text << number;
    return text.str();
}

}  // namespace

FieldRange FieldRange::Of(std::string table, std::string column) {
    FieldRange range;
    range.table = std::move(table);
    range.column = std::move(column);
    return range;
}

// TakesAnyValue tests this text, so an empty reason is replaced; left empty, the range would count
// as one with no exemption.
FieldRange FieldRange::Any(std::string table, std::string column, std::string why) {
    FieldRange range = Of(std::move(table), std::move(column));
    range.anyValue = why.empty() ? "any value" : std::move(why);
    return range;
}

FieldRange& FieldRange::AtLeast(double value) {
    least = value;
    return *this;
}

FieldRange& FieldRange::AtMost(double value) {
    most = value;
    return *this;
}

FieldRange& FieldRange::Whole() {
    whole = true;
    return *this;
}

FieldRange& FieldRange::NotBefore(std::string otherDate) {
    notBefore = std::move(otherDate);
    return *this;
}

// A zero or negative width becomes 0, which sets no limit on the length.
FieldRange& FieldRange::Code(std::string allowed, int mostCharacters) {
    characters = std::move(allowed);
    width = mostCharacters > 0 ? mostCharacters : 0;
    return *this;
}

FieldRange& FieldRange::Required() {
    required = true;
    return *this;
}

FieldRange& FieldRange::AlcoholDegree() {
    meaning = "an alcohol degree";
    return AtLeast(0).AtMost(100);
}

FieldRange& FieldRange::Distance() {
    meaning = "a distance";
    return NonNegative();
}

FieldRange& FieldRange::SequenceNumber(double mostNumber) {
    meaning = "a sequence number";
    return Whole().AtLeast(1).AtMost(mostNumber);
}

// The value is checked in seconds, 0 to 86399, while `typed` makes Describe show hours and minutes
// instead of those numbers.
FieldRange& FieldRange::TimeOfDay() {
    meaning = "a time of the day";
    typed = "hh:mm, 00:00–23:59";
    return Whole().AtLeast(0).AtMost(24 * 60 * 60 - 1);
}

// Both names are upper-cased together, so spellings that differ only in case give the same key.
std::string FieldRange::KeyOf(const std::string& table, const std::string& column) {
    // Built for every column of every record a save checks: joined without temporaries.
    std::string key;
    key.reserve(table.size() + 1 + column.size());
    key += table;
    key += '.';
    key += column;
    return ToUpper(key);
}

std::string FieldRange::Describe() const {
    if (TakesAnyValue()) return "any value (" + anyValue + ")";
    if (!typed.empty()) return meaning + ", " + typed;
    const std::string text = Shape();
    return meaning.empty() ? text : meaning + ", " + text;
}

// The first kind that is set wins: number, then date, then code. Whole().AtLeast(0).AtMost(100)
// gives "a whole number from 0 to 100".
std::string FieldRange::Shape() const {
    std::string text;
    if (least || most || whole) {
        text = whole ? "a whole number" : "a number";
        if (least && most)
            text += " from " + NumberText(*least) + " to " + NumberText(*most);
        else if (least)
            text += " of at least " + NumberText(*least);
        else if (most)
            text += " of at most " + NumberText(*most);
        if (required) text += ", not 0";
    } else if (!notBefore.empty()) {
        text = "a date not before " + notBefore;
        if (required) text += ", required";
    } else if (!characters.empty() || width > 0) {
        text = "a code";
        if (width > 0) text += " of at most " + std::to_string(width) + " characters";
        if (!characters.empty()) text += " among " + characters;
        if (required) text += ", required";
    } else {
        text = required ? "a value (required)" : "any value";
    }
    return text;
}

std::string FieldRange::Refusal(const DataObj& value, const SqlRecord* row) const {
    return Refusal(value.GetDbValue(), value.IsEmpty(), row);
}

// The order matters: an exemption beats every limit, and a required field refuses emptiness before
// its value is examined. A value that is neither number nor text passes the kind checks, and the
// date pair is compared only when a row is given and nothing has refused yet.
std::string FieldRange::Refusal(const DbValue& value, bool empty, const SqlRecord* row) const {
    if (TakesAnyValue()) return "";
    if (required && empty) return Describe();
    std::string refused;
    if (const auto* real = std::get_if<double>(&value)) refused = NumberRefusal(*real);
    if (const auto* integer = std::get_if<long long>(&value))
        refused = NumberRefusal(static_cast<double>(*integer));
    if (const auto* text = std::get_if<std::string>(&value); text && !empty)
        refused = IsNumber() ? DigitsRefusal(*text) : TextRefusal(*text);
    if (refused.empty() && row && !empty && !notBefore.empty()) refused = PairRefusal(value, *row);
    return refused;
}

std::string FieldRange::NumberRefusal(double number) const {
    // Every comparison with NaN is false, so without this test it would slip past both bounds.
    if (!std::isfinite(number)) return Describe();
    if (least && number < *least) return Describe();
    if (most && number > *most) return Describe();
    if (whole && number != std::floor(number)) return Describe();
    return "";
}

// A number kept as text (a message's sequence number): its digits, read as the number.
std::string FieldRange::DigitsRefusal(const std::string& text) const {
    const std::string digits = Trim(text);
    if (digits.empty()) return required ? Describe() : "";
    // At most fifteen digits keeps std::stod from overflowing and the double exact. Signs and
    // decimal points are refused here, so "-5" and "1.0" never reach the bounds.
    if (digits.size() > 15 || digits.find_first_not_of("0123456789") != std::string::npos)
        return Describe();
    return NumberRefusal(std::stod(digits));
}

// Counts UTF-8 characters, not bytes, so "é" takes one place of the width though it holds two
// bytes. With no character list, only control characters are refused.
std::string FieldRange::TextRefusal(const std::string& text) const {
    if (characters.empty() && width == 0) return "";
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // A character is counted at its first byte; one beyond ASCII is never a code's.
        if ((byte & 0xC0) == 0x80) continue;
        ++count;
        if (!characters.empty() && (byte >= 0x80 || !IsAllowedCharacter(byte))) return Describe();
        if (characters.empty() && byte < 0x20) return Describe();
    }
    if (width > 0 && count > static_cast<size_t>(width)) return Describe();
    return "";
}

// Reads "A-Za-z0-9" as three ranges, stepping over three characters for each. A dash with nothing
// after it, as in "A-", stands for itself.
bool FieldRange::IsAllowedCharacter(char32_t c) const {
    for (size_t i = 0; i < characters.size(); ++i) {
        const auto first = static_cast<unsigned char>(characters[i]);
        if (i + 2 < characters.size() && characters[i + 1] == '-') {
            const auto last = static_cast<unsigned char>(characters[i + 2]);
            if (c >= first && c <= last) return true;
            i += 2;
            continue;
        }
        if (c == first) return true;
    }
    return false;
}

// An unset other date leaves nothing to compare, and equal dates are accepted. The refusal adds
// the other date's value, since Describe names only its column.
std::string FieldRange::PairRefusal(const DbValue& value, const SqlRecord& row) const {
    const DataObj* other = row.GetDataObjFromColumnName(notBefore);
    if (!other || other->IsEmpty()) return "";
    const DbValue pair = other->GetDbValue();
    const auto* mine = std::get_if<std::string>(&value);
    const auto* theirs = std::get_if<std::string>(&pair);
    // Dates are stored in one sortable form, so their text orders them.
    if (mine && theirs && *mine < *theirs) return Describe() + " (" + other->FormatData() + ")";
    return "";
}
