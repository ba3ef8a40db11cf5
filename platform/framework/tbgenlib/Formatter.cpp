/*
 * Supplies the default behaviour of a format style: text conversion is left to the data object,
 * and padding is added on request. Copies and comparisons with the defaults both rely on the
 * runtime class to create a fresh object of the same derived class.
 */
#include "tbgenlib/Formatter.h"

#include "tbgeneric/DataObj.h"

IMPLEMENT_DYNAMIC(Formatter, CObject)

Formatter::Formatter(const std::string& name, FormatStyleSource source, const CTBNamespace& owner)
    : m_Name(name), m_Source(source), m_Owner(owner) {}

void Formatter::FormatDataObj(const DataObj& value, std::string& text, bool padded) const {
    text = value.FormatData();
    // With an output width of 8, "12.5" gets four leading spaces; a longer text is not cut.
    if (padded && static_cast<int>(text.size()) < m_nOutputWidth)
        text.insert(0, static_cast<size_t>(m_nOutputWidth) - text.size(), ' ');
}

std::string Formatter::FormatData(const DataObj& value) const {
    std::string text;
    FormatDataObj(value, text, false);
    return text;
}

bool Formatter::UnFormat(const std::string& text, DataObj& value) const {
    value.SetDbValue(text);
    return true;
}

void Formatter::Assign(const Formatter& other) {
    if (this == &other) return;
    m_Name = other.m_Name;
    m_Source = other.m_Source;
    m_Owner = other.m_Owner;
    m_bEditable = other.m_bEditable;
    m_nOutputWidth = other.m_nOutputWidth;
    m_nInputWidth = other.m_nInputWidth;
}

int Formatter::Compare(const Formatter& other) const {
    // Equal widths mean nothing across classes, so formatters of different classes always differ.
    if (GetRuntimeClass() != other.GetRuntimeClass()) return 1;
    return m_nOutputWidth == other.m_nOutputWidth && m_nInputWidth == other.m_nInputWidth ? 0 : 1;
}

bool Formatter::IsSameAsDefault() const {
    std::unique_ptr<CObject> fresh(GetRuntimeClass()->CreateObject());
    const auto* formatter = dynamic_cast<const Formatter*>(fresh.get());
    // A class that cannot create an object has no defaults to compare with and counts as
    // unchanged.
    return !formatter || Compare(*formatter) == 0;
}

std::unique_ptr<Formatter> Formatter::Clone() const {
    std::unique_ptr<CObject> object(GetRuntimeClass()->CreateObject());
    std::unique_ptr<Formatter> copy(dynamic_cast<Formatter*>(object.get()));
    if (!copy) return nullptr;
    // Ownership passes to the copy only once the cast has succeeded; on a failed cast the first
    // pointer still deletes the object.
    object.release();
    copy->Assign(*this);
    return copy;
}
