#include "qvteleaccise/batchdocuments/AlcoppRecord.h"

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

void AlcoppRecord::Blank(std::string& text) {
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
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
    std::size_t size = m_Prefix.size() + 2;
    for (const std::string& field : m_Fields) size += field.size() + 1;
    std::string line;
    line.reserve(size);
    line += m_Prefix;
    for (const std::string& field : m_Fields) {
        line += field;
        line += '\t';
    }
    line += "\r\n";
    return line;
}

}  // namespace excisebatches
