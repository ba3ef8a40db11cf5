/*
 * Takes a dotted name apart into a type and a list of segments, and joins them again. The
 * constructor splits the text and moves a leading type word into m_Type. After that the position
 * of a segment tells its role, and reading, renaming and comparing work on positions.
 * AutoCompleteNamespace copies another namespace and leaves SetObjectName to cut it back to its
 * container and add the new name.
 */
#include "tbgeneric/CTBNamespace.h"

#include <string>
#include <vector>

#include "tbgeneric/StrUtil.h"

namespace {
// Indexed by ObjectType, so the order must follow the enum: HOTLINK is 6 and finds "HotKeyLink".
const char* const kWords[] = {"",       "Module",     "Library", "Document", "Report", "Function",
                              "HotKeyLink", "Table", "View",    "Image",    "Text",   "File"};

// Parsed for every namespace a library names as it loads: no stream.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    for (size_t from = 0; from < text.size();) {
        size_t to = text.find('.', from);
        if (to == std::string::npos) to = text.size();
        // Empty parts are dropped: "A..B." gives just A and B.
        if (to > from) parts.emplace_back(text, from, to - from);
        from = to + 1;
    }
    return parts;
}

// A letter as EqualNoCase compares it.
int FoldCase(int c) {
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

// The characters of segments joined as ToUnparsedString joins them, one at a time.
class JoinedText {
public:
    explicit JoinedText(const std::vector<std::string>& segments) : m_Segments(segments) {}
    // The next character, or -1 past the end.
    int Next() {
        while (m_Segment < m_Segments.size()) {
            const std::string& segment = m_Segments[m_Segment];
            if (m_bDotDue) {
                m_bDotDue = false;
                return '.';
            }
            if (m_At < segment.size()) {
                m_bAnyText = true;
                // The cast keeps a byte above 127 from turning negative and passing for the -1
                // that marks the end.
                return static_cast<unsigned char>(segment[m_At++]);
            }
            ++m_Segment;
            m_At = 0;
            // The segments "", "A", "", "B" give "A..B": no dot before the first text, one before
            // each later segment.
            m_bDotDue = m_bAnyText && m_Segment < m_Segments.size();
        }
        return -1;
    }

private:
    const std::vector<std::string>& m_Segments;
    size_t m_Segment = 0;
    size_t m_At = 0;
    bool m_bAnyText = false;
    bool m_bDotDue = false;
};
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
    // A type word with nothing after it names nothing.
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
    // An object needs a segment beyond the container: "Document.A.M.L" stops at the library and
    // gives an empty name.
    if (type == m_Type && m_Segments.size() > ContainerSize(type)) return m_Segments.back();
    return {};
}

void CTBNamespace::SetObjectName(int type, const std::string& name, bool, bool) {
    // Making a TABLE "Wines" of A.M.L.Codes keeps A.M.L and gives A.M.L.Wines.
    const size_t keep = std::min(m_Segments.size(), ContainerSize(type));
    m_Segments.resize(keep);
    if (type != MODULE && type != LIBRARY) m_Segments.push_back(name);
    else if (!name.empty()) m_Segments.push_back(name);
    m_Type = static_cast<ObjectType>(type);
}

bool CTBNamespace::AutoCompleteNamespace(int type, const std::string& shortName,
                                         const CTBNamespace& from) {
    // Checked before anything is written, so a refused call leaves this namespace as it was.
    if (!from.IsValid() || shortName.empty()) return false;
    m_Segments = from.m_Segments;
    m_Type = from.m_Type;
    SetObjectName(type, shortName);
    return true;
}

bool CTBNamespace::operator==(const CTBNamespace& other) const {
    if (m_Type != other.m_Type) return false;
    // The texts ToUnparsedString gives, compared as they are joined without building them: a
    // segment may hold a dot of its own, and one that is empty adds a dot only after text.
    JoinedText mine(m_Segments);
    JoinedText theirs(other.m_Segments);
    for (;;) {
        const int a = mine.Next();
        const int b = theirs.Next();
        // A text that ends first gives -1, which equals no character, so a prefix is not equal to
        // the longer text.
        if (a != b && FoldCase(a) != FoldCase(b)) return false;
        if (a < 0) return true;
    }
}
