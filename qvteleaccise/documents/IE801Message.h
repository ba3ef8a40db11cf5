#pragma once
// An IE801 message read from its file. Elements are matched by local name in the namespace
// of the message's root element, whatever prefix binds that namespace there (or as the
// default namespace), so the same message imports the same data under any prefix.
//
// A file is refused whole, with a reason naming it: missing or unreadable, empty, above
// 10 MiB, with an element of more than 64 attributes, not well-formed XML, with a
// document-type declaration or an entity, with a root that is not an IE801 element in a
// namespace of the IE801 message (any phase or version), or with none of the elements the
// import reads in the root's namespace. Nothing is expanded and nothing outside
// the file is read.
#include <cstdint>
#include <string>

#include "tbgeneric/Export.h"
#include "tbxmlcore/CXMLDocumentObject.h"

namespace exciseforms {

class TB_EXPORT IE801Message {
public:
    static constexpr std::uintmax_t kMaxFileSize = 10u * 1024u * 1024u;
    // No element of an IE801 message has more.
    static constexpr int kMaxAttributes = 64;

    // False with GetError() set.
    bool Load(const std::string& path);
    const std::string& GetError() const { return m_Error; }
    const std::string& GetNamespace() const { return m_Namespace; }

    // Every element of that local name in the whole message, in document order.
    CXMLNodeChildsList Elements(const char* localName) const;
    // Whether `node` is the element of that local name in the message's namespace.
    bool Is(const CXMLNode& node, const char* localName) const;

private:
    static std::string Shown(const std::string& path);
    static std::string CrowdedElement(const std::string& path);

    CXMLDocumentObject m_Document;
    std::string m_Namespace;
    std::string m_Error;
};

}  // namespace exciseforms
