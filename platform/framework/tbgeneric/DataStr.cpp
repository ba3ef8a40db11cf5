#include "tbgeneric/DataStr.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <typeinfo>

#include "tbgeneric/StrUtil.h"

IMPLEMENT_DYNCREATE(DataStr, DataObj)

namespace {
// The shortest plain digits that read back as the same double: "%g" would keep six
// significant digits and turn an amount of 1234567.89 into "1.23457e+06".
std::string DoubleText(double value) {
    std::array<char, 512> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}
}  // namespace

DataStr& DataStr::operator=(const DataStr& other) {
    if (this != &other) *this = other.m_Value;
    return *this;
}

DataStr& DataStr::operator=(const std::string& text) {
    // Copied over the text held, not through a new copy: a record filled row after row
    // reuses its storage.
    if (IsUpperCase())
        m_Value = ToUpper(text);
    else
        m_Value = text;
    SetModified();
    return *this;
}

void DataStr::SetDbText(std::string_view text) {
    // Copied over the text held, so that a reader going from row to row reuses its storage; a
    // code is stored in upper case already, and then kept as it is.
    m_Value.assign(text);
    if (IsUpperCase() &&
        std::any_of(m_Value.begin(), m_Value.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        m_Value = ToUpper(m_Value);
    SetModified();
}

void DataStr::SetDbValue(const DbValue& value) {
    if (const auto* s = std::get_if<std::string>(&value))
        SetDbText(*s);
    else if (const auto* i = std::get_if<long long>(&value))
        *this = std::to_string(*i);
    else
        *this = DoubleText(std::get<double>(value));
}

void DataStr::CopyDbValueTo(DbValue& into) const {
    if (auto* text = std::get_if<std::string>(&into))
        *text = m_Value;
    else
        into = m_Value;
}

// Another text is compared where it stands: its shown form is a copy of it, made at every
// comparison of the grids' sorts and row matches.
int DataStr::Compare(const DataObj& other) const {
    if (typeid(other) == typeid(DataStr))
        return CompareNoCase(m_Value, static_cast<const DataStr&>(other).m_Value);
    return CompareNoCase(m_Value, other.FormatData());
}

bool DataStr::IsEqual(const DataObj& other) const {
    if (typeid(other) == typeid(DataStr))
        return EqualNoCase(m_Value, static_cast<const DataStr&>(other).m_Value);
    return Compare(other) == 0;
}

bool DataStr::operator==(const std::string& text) const {
    return EqualNoCase(m_Value, text);
}

void DataStr::OnUpperCase() {
    m_Value = ToUpper(m_Value);
}
