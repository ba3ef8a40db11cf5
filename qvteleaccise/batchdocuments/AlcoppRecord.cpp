#include "qvteleaccise/batchdocuments/AlcoppRecord.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "tbgeneric/DataDate.h"
#include "tbgeneric/FixedWidthFields.h"

namespace excisebatches {

AlcoppRecord::AlcoppRecord(std::string_view dutyRepository, const DataDate& date, char kind) {
    m_Starts.reserve(kFieldsReserved);
    Start(dutyRepository, date, kind);
}

void AlcoppRecord::Start(std::string_view dutyRepository, const DataDate& date, char kind) {
    m_Line.assign("ALCOPP");
    m_Line.append(dutyRepository);
    Blank(0, m_Line.size());
    m_Line.append(PrefixDate(date));
    m_Line += kind;
    m_Starts.clear();
}

std::string AlcoppRecord::PrefixDate(const DataDate& date) {
    return date.IsEmpty() ? std::string("00000000") : FixedWidthFields::Date(date);
}

std::string AlcoppRecord::Number(double value, int decimals) {
    static constexpr double kScales[] = {1, 10, 100, 1000, 10000, 100000};
    if (decimals < 0 || decimals >= static_cast<int>(std::size(kScales)))
        return FixedWidthFields::Quantity(value, decimals);
    // The text rounds the value's exact decimal expansion to the last decimal. Well inside
    // double's exact integers, the scaled value is within a sixteenth of the scaled expansion,
    // so a scaled value within 0.4 of an integer rounds to that integer: its digits are
    // written at once instead of through the general conversion, which costs more than the
    // rest of a record. A value near a half, or one rounding to a negative zero, goes the
    // general way.
    const double scaled = value * kScales[decimals];
    const double nearest = std::round(scaled);
    if (!(std::fabs(scaled) < 1e15) || !(std::fabs(scaled - nearest) < 0.4) ||
        (nearest == 0 && std::signbit(value)))
        return FixedWidthFields::Quantity(value, decimals);
    auto whole = static_cast<long long>(std::fabs(nearest));
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole > 0);
    while (count <= decimals) digits[count++] = '0';
    std::string text;
    text.reserve(static_cast<std::size_t>(count) + 2);
    if (nearest < 0) text += '-';
    for (int at = count - 1; at >= 0; --at) {
        text += digits[at];
        if (at == decimals && decimals > 0) text += '.';
    }
    return text;
}

void AlcoppRecord::Blank(std::size_t from, std::size_t to) {
    char* const line = m_Line.data();
    for (std::size_t at = from; at < to; ++at) {
        // Every character that could break the line sorts at or below CR.
        const char c = line[at];
        if (static_cast<unsigned char>(c) <= '\r' && (c == '\t' || c == '\r' || c == '\n'))
            line[at] = ' ';
    }
}

AlcoppRecord& AlcoppRecord::Add(std::string_view value) {
    const std::size_t start = m_Line.size();
    m_Starts.push_back(start);
    m_Line.append(value);
    Blank(start, m_Line.size());
    m_Line += '\t';
    return *this;
}

AlcoppRecord& AlcoppRecord::AddEmpty(int count) {
    for (int i = 0; i < count; ++i) {
        m_Starts.push_back(m_Line.size());
        m_Line += '\t';
    }
    return *this;
}

void AlcoppRecord::Set(int number, std::string_view value) {
    if (number < 1 || static_cast<std::size_t>(number) > m_Starts.size()) return;
    const auto index = static_cast<std::size_t>(number - 1);
    const std::size_t start = m_Starts[index];
    // The field ends at its TAB, just before the next field's start or the line's end.
    const std::size_t end = (index + 1 < m_Starts.size() ? m_Starts[index + 1] : m_Line.size()) - 1;
    // A field set to what it holds (mostly an empty one emptied) stays as it is.
    if (std::string_view(m_Line).substr(start, end - start) == value) return;
    m_Line.replace(start, end - start, value);
    Blank(start, start + value.size());
    const auto shift =
        static_cast<std::ptrdiff_t>(value.size()) - static_cast<std::ptrdiff_t>(end - start);
    for (std::size_t i = index + 1; i < m_Starts.size(); ++i)
        m_Starts[i] = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(m_Starts[i]) + shift);
}

std::string AlcoppRecord::GetLine() const {
    std::string line;
    AppendTo(line);
    return line;
}

void AlcoppRecord::AppendTo(std::string& text) const {
    const std::size_t size = m_Line.size() + 2;
    // Room for the line without giving up the growth that keeps appending linear.
    if (text.capacity() < text.size() + size)
        text.reserve(std::max(text.size() + size, 2 * text.size()));
    text += m_Line;
    text += "\r\n";
}

}  // namespace excisebatches
