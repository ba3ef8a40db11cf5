#include "tbgeneric/DataStr.h"

#include "tbgeneric/StrUtil.h"

IMPLEMENT_DYNCREATE(DataStr, DataObj)

DataStr& DataStr::operator=(const DataStr& other) {
    if (this != &other) *this = other.m_Value;
    return *this;
}

DataStr& DataStr::operator=(const std::string& text) {
    m_Value = IsUpperCase() ? ToUpper(text) : text;
    SetModified();
    return *this;
}

void DataStr::SetDbValue(const DbValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) *this = *s;
    else if (const auto* i = std::get_if<long long>(&value)) *this = std::to_string(*i);
    else *this = cwsprintf("%g", std::get<double>(value));
}

int DataStr::Compare(const DataObj& other) const {
    return CompareNoCase(m_Value, other.FormatData());
}

bool DataStr::operator==(const std::string& text) const { return EqualNoCase(m_Value, text); }

void DataStr::OnUpperCase() { m_Value = ToUpper(m_Value); }
