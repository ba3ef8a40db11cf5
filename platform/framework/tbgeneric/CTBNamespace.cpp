#include "tbgeneric/CTBNamespace.h"

#include <sstream>

#include "tbgeneric/StrUtil.h"

namespace {
const char* const kWords[] = {"",       "Module",     "Library", "Document", "Report", "Function",
                              "HotKeyLink", "Table", "View",    "Image",    "Text",   "File"};

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, '.'))
        if (!part.empty()) parts.push_back(part);
    return parts;
}
}  // namespace

const char* CTBNamespace::TypeWord(int type) {
    return type > 0 && type <= FILE ? kWords[type] : "";
}

CTBNamespace::ObjectType CTBNamespace::TypeFromWord(const std::string& word) {
    for (int t = MODULE; t <= FILE; ++t)
        if (EqualNoCase(word, kWords[t])) return static_cast<ObjectType>(t);
    return NOT_VALID;
}

CTBNamespace::CTBNamespace(const std::string& text, ObjectType defaultType) {
    m_Segments = Split(text);
    if (m_Segments.empty()) return;
    const ObjectType type = TypeFromWord(m_Segments.front());
    if (type != NOT_VALID) {
        m_Type = type;
        m_Segments.erase(m_Segments.begin());
    } else {
        m_Type = defaultType;
    }
    if (m_Segments.empty()) m_Type = NOT_VALID;
}

size_t CTBNamespace::ContainerSize(int type) const {
    switch (type) {
        case MODULE: return 1;
        case LIBRARY: return 2;
        default: return 3;
    }
}

std::string CTBNamespace::ToUnparsedString() const {
    std::string out;
    for (const auto& s : m_Segments) out += (out.empty() ? "" : ".") + s;
    return out;
}

std::string CTBNamespace::ToString() const {
    if (!IsValid()) return {};
    return std::string(TypeWord(m_Type)) + "." + ToUnparsedString();
}

std::string CTBNamespace::GetObjectName(int type) const {
    if (type == MODULE) return Segment(1);
    if (type == LIBRARY) return Segment(2);
    if (type == m_Type && m_Segments.size() > ContainerSize(type)) return m_Segments.back();
    return {};
}

void CTBNamespace::SetObjectName(int type, const std::string& name, bool, bool) {
    const size_t keep = std::min(m_Segments.size(), ContainerSize(type));
    m_Segments.resize(keep);
    if (type != MODULE && type != LIBRARY) m_Segments.push_back(name);
    else if (!name.empty()) m_Segments.push_back(name);
    m_Type = static_cast<ObjectType>(type);
}

bool CTBNamespace::AutoCompleteNamespace(int type, const std::string& shortName,
                                         const CTBNamespace& from) {
    if (!from.IsValid() || shortName.empty()) return false;
    m_Segments = from.m_Segments;
    m_Type = from.m_Type;
    SetObjectName(type, shortName);
    return true;
}

bool CTBNamespace::operator==(const CTBNamespace& other) const {
    return m_Type == other.m_Type && EqualNoCase(ToUnparsedString(), other.ToUnparsedString());
}
