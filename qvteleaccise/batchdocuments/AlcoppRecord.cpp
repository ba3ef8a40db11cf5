#include "qvteleaccise/batchdocuments/AlcoppRecord.h"

#include <algorithm>

#include "tbgeneric/DataDate.h"
#include "tbgeneric/FixedWidthFields.h"

namespace excisebatches {

AlcoppRecord::AlcoppRecord(std::string_view dutyRepository, const DataDate& date, char kind) {
    m_Fields.reserve(kFieldsReserved);
    Start(dutyRepository, date, kind);
}

void AlcoppRecord::Start(std::string_view dutyRepository, const DataDate& date, char kind) {
    m_Prefix.assign("ALCOPP");
    m_Prefix.append(dutyRepository);
    Blank(m_Prefix);
    m_Prefix.append(PrefixDate(date));
    m_Prefix += kind;
    m_nFields = 0;
}

std::string& AlcoppRecord::NextField() {
    if (m_nFields == m_Fields.size()) m_Fields.emplace_back();
    std::string& field = m_Fields[m_nFields++];
    field.clear();
    return field;
}

std::string AlcoppRecord::PrefixDate(const DataDate& date) {
    return date.IsEmpty() ? std::string("00000000") : FixedWidthFields::Date(date);
}

AlcoppRecord& AlcoppRecord::Add(std::string_view value) {
    std::string& field = NextField();
    field.assign(value);
    Blank(field);
    return *this;
}

AlcoppRecord& AlcoppRecord::AddEmpty(int count) {
    for (int i = 0; i < count; ++i) NextField();
    return *this;
}

void AlcoppRecord::Set(int number, std::string_view value) {
    if (number < 1 || static_cast<std::size_t>(number) > m_nFields) return;
    std::string& field = m_Fields[number - 1];
    field.assign(value);
    Blank(field);
}

std::string AlcoppRecord::GetLine() const {
    std::string line;
    AppendTo(line);
    return line;
}

void AlcoppRecord::AppendTo(std::string& text) const {
    const auto fields = m_Fields.begin() + static_cast<std::ptrdiff_t>(m_nFields);
    std::size_t size = m_Prefix.size() + 2;
    for (auto field = m_Fields.begin(); field != fields; ++field) size += field->size() + 1;
    // Room for the line without giving up the growth that keeps appending linear.
    if (text.capacity() < text.size() + size)
        text.reserve(std::max(text.size() + size, 2 * text.size()));
    text += m_Prefix;
    for (auto field = m_Fields.begin(); field != fields; ++field) {
        text += *field;
        text += '\t';
    }
    text += "\r\n";
}

}  // namespace excisebatches
