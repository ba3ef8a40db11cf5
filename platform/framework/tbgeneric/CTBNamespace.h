#pragma once
// Names of libraries, documents, tables, lookups and reports:
// "<Type>.<Application>.<Module>.<Library>.<Object>", for example
// "Library.Calicore.QVServer.Dbl" or "Document.Calicore.QVServer.Documents.WineCodes".
#include <string>
#include <vector>

class CTBNamespace {
public:
    enum ObjectType {
        NOT_VALID = 0,
        MODULE = 1,
        LIBRARY = 2,
        DOCUMENT = 3,
        REPORT = 4,
        FUNCTION = 5,
        HOTLINK = 6,
        TABLE = 7,
        VIEW = 8,
        IMAGE = 9,
        TEXT = 10,
        FILE = 11,
    };

    CTBNamespace() = default;
    // Text with its type word, or without it when `defaultType` says what it names.
    explicit CTBNamespace(const std::string& text, ObjectType defaultType = NOT_VALID);

    bool IsValid() const { return m_Type != NOT_VALID && !m_Segments.empty(); }
    ObjectType GetType() const { return m_Type; }
    std::string ToString() const;
    // The namespace without its type word ("Calicore.QVServer.Documents.WineCodes").
    std::string ToUnparsedString() const;

    std::string GetApplicationName() const { return Segment(0); }
    // The segment that `type` names: MODULE the module, LIBRARY the library, the
    // namespace's own type its object.
    std::string GetObjectName(int type) const;
    std::string GetObjectName() const { return GetObjectName(m_Type); }

    // Turns the namespace into one of `type`, keeping application, module and library.
    void SetObjectName(int type, const std::string& name, bool = true, bool = false);
    // This namespace becomes `shortName` of `type` inside the library of `from`.
    bool AutoCompleteNamespace(int type, const std::string& shortName, const CTBNamespace& from);

    bool operator==(const CTBNamespace& other) const;
    bool operator!=(const CTBNamespace& other) const { return !(*this == other); }

    static const char* TypeWord(int type);
    static ObjectType TypeFromWord(const std::string& word);

private:
    std::string Segment(size_t i) const { return i < m_Segments.size() ? m_Segments[i] : std::string(); }
    // Segments before the object: application, module and, below module level, library.
    size_t ContainerSize(int type) const;

    ObjectType m_Type = NOT_VALID;
    std::vector<std::string> m_Segments;
};
