#include "qvteleaccise/batchdocuments/AlcoppRecord.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

#include "tbgeneric/DataDate.h"
#include "tbgeneric/FixedWidthFields.h"

namespace excisebatches {

AlcoppRecord::AlcoppRecord(std::string_view dutyRepository, const DataDate& date, char kind) {
    m_Starts.reserve(kFieldsReserved);
    Start(dutyRepository, date, kind);
}

void AlcoppRecord::Start(std::string_view dutyRepository, const DataDate& date, char kind) {
    m_Starts.clear();
    // The records of a walk mostly share the date of the one before.
    if (m_DatedSize == 0 || date.Day() != m_Day || date.Month() != m_Month ||
        date.Year() != m_Year || dutyRepository != m_Repository) {
        m_Size = 0;
        Write("ALCOPP");
        Write(dutyRepository);
        char* const out = Room(kShortRoom);
        char* end = date.IsEmpty() ? std::fill_n(out, 8, '0') : ShortDate(date, out);
        if (!end) {
            const std::string text = FixedWidthFields::Date(date);
            end = std::copy(text.begin(), text.end(), Room(text.size()));
        }
        m_Size = static_cast<std::size_t>(end - m_Line.data());
        m_DatedSize = m_Size;
        m_Repository.assign(dutyRepository);
        m_Year = date.Year();
        m_Month = date.Month();
        m_Day = date.Day();
    }
    m_Size = m_DatedSize;
    *Room(1) = kind;
    ++m_Size;
}

void AlcoppRecord::Grow(std::size_t count) {
    m_Line.resize(std::max(2 * m_Line.size(), m_Size + count + kShortRoom));
}

void AlcoppRecord::Write(std::string_view value) {
    char* out = Room(value.size());
    for (const char c : value) *out++ = Safe(c);
    m_Size += value.size();
}

char* AlcoppRecord::ShortDate(const DataDate& date, char* out) {
    const int parts[] = {date.Year(), date.Month(), date.Day()};
    const int widths[] = {4, 2, 2};
    for (int i = 0; i < 3; ++i) {
        int value = parts[i];
        if (value < 0 || value >= (i == 0 ? 10000 : 100)) return nullptr;
        for (int at = widths[i] - 1; at >= 0; --at, value /= 10)
            out[at] = static_cast<char>('0' + value % 10);
        out += widths[i];
    }
    return out;
}

char* AlcoppRecord::ShortNumber(double value, int decimals, char* out) {
    static constexpr double kScales[] = {1, 10, 100, 1000, 10000, 100000};
    if (decimals < 0 || decimals >= static_cast<int>(std::size(kScales))) return nullptr;
    // The text rounds the value's exact decimal expansion to the last decimal. Well inside
    // double's exact integers, the scaled value is within a sixteenth of the scaled expansion,
    // so a scaled value within 0.4 of an integer rounds to that integer: its digits are
    // written at once instead of through the general conversion, which costs more than the
    // rest of a record. A value near a half, or one rounding to a negative zero, goes the
    // general way. The fraction is exact: the magnitude less its whole part loses no digit.
    const double magnitude = std::fabs(value * kScales[decimals]);
    if (!(magnitude < 1e15)) return nullptr;
    auto whole = static_cast<long long>(magnitude);
    const double fraction = magnitude - static_cast<double>(whole);
    if (fraction > 0.6)
        ++whole;
    else if (!(fraction < 0.4))
        return nullptr;
    if (whole == 0 && std::signbit(value)) return nullptr;
    if (whole != 0 && value < 0) *out++ = '-';
    // As many digits as the whole number has, and at least a unit before the decimals; they
    // are written from the last.
    int digits = decimals + 1;
    for (long long power = static_cast<long long>(kScales[decimals]) * 10;
         digits < 16 && whole >= power; power *= 10)
        ++digits;
    char* const end = out + digits + (decimals > 0 ? 1 : 0);
    char* at = end;
    for (int written = 0; written < decimals; ++written, whole /= 10)
        *--at = static_cast<char>('0' + whole % 10);
    if (decimals > 0) *--at = '.';
    for (; at > out; whole /= 10) *--at = static_cast<char>('0' + whole % 10);
    return end;
}

std::string AlcoppRecord::Number(double value, int decimals) {
    char text[kShortRoom];
    if (const char* const end = ShortNumber(value, decimals, text))
        return std::string(text, static_cast<std::size_t>(end - text));
    return FixedWidthFields::Quantity(value, decimals);
}

AlcoppRecord& AlcoppRecord::Add(std::string_view value) {
    m_Starts.push_back(m_Size);
    char* out = Room(value.size() + 1);
    for (const char c : value) *out++ = Safe(c);
    return Close(out);
}

AlcoppRecord& AlcoppRecord::AddEmpty(int count) {
    for (int i = 0; i < count; ++i) {
        m_Starts.push_back(m_Size);
        Close(Room(1));
    }
    return *this;
}

AlcoppRecord& AlcoppRecord::AddNumber(double value, int decimals) {
    char* const end = ShortNumber(value, decimals, Room(kShortRoom + 1));
    // A number's text holds nothing that breaks the line.
    if (!end) return Add(FixedWidthFields::Quantity(value, decimals));
    m_Starts.push_back(m_Size);
    return Close(end);
}

AlcoppRecord& AlcoppRecord::AddInteger(long long value) {
    char* const out = Room(kShortRoom + 1);
    m_Starts.push_back(m_Size);
    return Close(std::to_chars(out, out + kShortRoom, value).ptr);
}

AlcoppRecord& AlcoppRecord::AddDate(const DataDate& date) {
    if (date.IsEmpty()) return AddEmpty();
    char* const end = ShortDate(date, Room(kShortRoom + 1));
    if (!end) return Add(FixedWidthFields::Date(date));
    m_Starts.push_back(m_Size);
    return Close(end);
}

void AlcoppRecord::Set(int number, std::string_view value) {
    if (number < 1 || static_cast<std::size_t>(number) > m_Starts.size()) return;
    const auto index = static_cast<std::size_t>(number - 1);
    const std::size_t start = m_Starts[index];
    // The field ends at its TAB, just before the next field's start or the line's end.
    const std::size_t end = (index + 1 < m_Starts.size() ? m_Starts[index + 1] : m_Size) - 1;
    // A field set to what it holds (mostly an empty one emptied) stays as it is.
    if (std::string_view(m_Line).substr(start, end - start) == value) return;
    // The room after the line moves with it.
    m_Line.replace(start, end - start, value);
    char* const line = m_Line.data();
    for (std::size_t at = start; at < start + value.size(); ++at) line[at] = Safe(line[at]);
    const auto shift =
        static_cast<std::ptrdiff_t>(value.size()) - static_cast<std::ptrdiff_t>(end - start);
    m_Size = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(m_Size) + shift);
    for (std::size_t i = index + 1; i < m_Starts.size(); ++i)
        m_Starts[i] = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(m_Starts[i]) + shift);
}

std::string AlcoppRecord::GetFields() const {
    if (m_Starts.empty()) return {};
    return m_Line.substr(m_Starts.front(), m_Size - m_Starts.front());
}

void AlcoppRecord::SetFields(std::string_view fields, std::initializer_list<int> kept) {
    int number = 1;
    for (std::size_t start = 0; start < fields.size(); ++number) {
        std::size_t end = fields.find('\t', start);
        if (end == std::string_view::npos) end = fields.size();
        if (std::find(kept.begin(), kept.end(), number) == kept.end())
            Set(number, fields.substr(start, end - start));
        start = end + 1;
    }
}

std::string AlcoppRecord::GetLine() const {
    std::string line;
    AppendTo(line);
    return line;
}

void AlcoppRecord::AppendTo(std::string& text) const {
    const std::size_t size = m_Size + 2;
    // Room for the line without giving up the growth that keeps appending linear.
    if (text.capacity() < text.size() + size)
        text.reserve(std::max(text.size() + size, 2 * text.size()));
    text.append(m_Line.data(), m_Size);
    text += "\r\n";
}

}  // namespace excisebatches
