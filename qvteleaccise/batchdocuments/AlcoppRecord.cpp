#include "qvteleaccise/batchdocuments/AlcoppRecord.h"

#include <algorithm>

#include "tbgeneric/DataDate.h"
#include "tbgeneric/FixedWidthFields.h"

namespace excisebatches {

AlcoppRecord::AlcoppRecord(std::string_view dutyRepository, const DataDate& date, char kind)
    : m_Prefix("ALCOPP" + Clean(dutyRepository) + PrefixDate(date) + kind) {
    m_Fields.reserve(kFieldsReserved);
}

std::string AlcoppRecord::PrefixDate(const DataDate& date) {
    return date.IsEmpty() ? std::string("00000000") : FixedWidthFields::Date(date);
}

std::string AlcoppRecord::Clean(std::string_view value) {
    std::string text(value);
    Blank(text);
    return text;
}

AlcoppRecord& AlcoppRecord::Add(std::string_view value) {
    Blank(m_Fields.emplace_back(value));
    return *this;
}

AlcoppRecord& AlcoppRecord::AddEmpty(int count) {
    for (int i = 0; i < count; ++i) m_Fields.emplace_back();
    return *this;
}

void AlcoppRecord::Set(int number, std::string_view value) {
    if (number >= 1 && static_cast<std::size_t>(number) <= m_Fields.size())
        m_Fields[number - 1] = Clean(value);
}

std::string AlcoppRecord::GetLine() const {
    std::string line;
    AppendTo(line);
    return line;
}

void AlcoppRecord::AppendTo(std::string& text) const {
    std::size_t size = m_Prefix.size() + 2;
    for (const std::string& field : m_Fields) size += field.size() + 1;
    // Room for the line without giving up the growth that keeps appending linear.
    if (text.capacity() < text.size() + size)
        text.reserve(std::max(text.size() + size, 2 * text.size()));
    text += m_Prefix;
    for (const std::string& field : m_Fields) {
        text += field;
        text += '\t';
    }
    text += "\r\n";
}

}  // namespace excisebatches
