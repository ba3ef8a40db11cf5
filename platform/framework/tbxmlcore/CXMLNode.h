#pragma once
// An element of an XML document, held as a handle: copies name the same element, and a
// handle keeps its document's tree alive, so it never dangles, even after the document
// object is closed, loaded again or destroyed. A null handle answers empty values and
// refuses changes.
//
// Navigation sees elements only: text, comments and processing instructions between them
// are skipped. Names are qualified names as written in the document ("ie:Ead"), compared
// exactly, case included.
#include <memory>
#include <string>
#include <vector>

struct _xmlNode;
class CXMLNodeChildsList;
struct XmlTree;

class CXMLNode {
public:
    CXMLNode() = default;
    CXMLNode(std::shared_ptr<XmlTree> tree, _xmlNode* node);

    bool IsNull() const { return m_pNode == nullptr; }
    explicit operator bool() const { return !IsNull(); }
    bool operator==(const CXMLNode& other) const { return m_pNode == other.m_pNode; }

    std::string GetName() const;
    // The name without its prefix, and the URI of the namespace the element is in (empty
    // for none), whatever prefix binds it there.
    std::string GetLocalName() const;
    std::string GetNamespaceURI() const;
    // The text of the element and of all its descendants, in document order.
    std::string GetText() const;
    // Replaces the element's content with the text. Characters that XML cannot hold
    // (control characters other than tab, line feed and carriage return) become spaces,
    // bytes that are not UTF-8 become U+FFFD, so the document always saves as valid XML.
    bool SetText(const std::string& text);

    bool HasAttribute(const std::string& name) const;
    // Empty when the element has no such attribute.
    std::string GetAttribute(const std::string& name) const;
    // False, and nothing set, for a name that is not an XML name.
    bool SetAttribute(const std::string& name, const std::string& value);

    CXMLNode GetParentNode() const;
    CXMLNode GetFirstChild() const;
    CXMLNode GetLastChild() const;
    CXMLNode GetNextSibling() const;
    CXMLNode GetPrevSibling() const;
    int GetChildsCount() const;
    // Null outside 0..count-1.
    CXMLNode GetChildAt(int index) const;
    CXMLNodeChildsList GetChilds() const;
    // The first child element of that name; null when there is none.
    CXMLNode GetChildByName(const std::string& name) const;
    // The descendant elements of that name ("*" for every one), in document order.
    CXMLNodeChildsList GetElementsByTagName(const std::string& name) const;
    // By namespace URI and local name: the first child element, and the descendants in
    // document order. An empty URI means elements in no namespace.
    CXMLNode GetChildByNameNS(const std::string& namespaceURI, const std::string& localName) const;
    CXMLNodeChildsList GetElementsByTagNameNS(const std::string& namespaceURI,
                                              const std::string& localName) const;

    // Appends a child element; null for a name that is not an XML name.
    CXMLNode CreateNewChild(const std::string& name);

    // A name an element or attribute may have ("name" or "prefix:name").
    static bool IsValidName(const std::string& name);

private:
    std::shared_ptr<XmlTree> m_pTree;
    _xmlNode* m_pNode = nullptr;
};

class CXMLNodeChildsList {
public:
    CXMLNodeChildsList() = default;
    explicit CXMLNodeChildsList(std::vector<CXMLNode> nodes) : m_Nodes(std::move(nodes)) {}

    int GetSize() const { return static_cast<int>(m_Nodes.size()); }
    bool IsEmpty() const { return m_Nodes.empty(); }
    // Null outside 0..size-1.
    CXMLNode GetAt(int index) const {
        return index >= 0 && index < GetSize() ? m_Nodes[static_cast<size_t>(index)] : CXMLNode();
    }
    std::vector<CXMLNode>::const_iterator begin() const { return m_Nodes.begin(); }
    std::vector<CXMLNode>::const_iterator end() const { return m_Nodes.end(); }

private:
    std::vector<CXMLNode> m_Nodes;
};
