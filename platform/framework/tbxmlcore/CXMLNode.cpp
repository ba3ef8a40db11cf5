/*
 * Implements the element handle on top of libxml2. Each handle pairs a shared XmlTree with a raw
 * node pointer, and a handle made from another passes the same tree on, so a node lives at least
 * as long as a handle on it. Reads go to the libxml2 node and step over whatever is not an
 * element, and searches walk the tree depth first into a vector that becomes the list. Changes
 * clean text with XmlSafeText and check names with IsXmlName before libxml2 sees them. Children
 * that SetText removes go to XmlTree::Detach instead of being freed, because other handles may
 * still point into them.
 */
#include "tbxmlcore/CXMLNode.h"

#include <utility>

#include "tbxmlcore/XmlTree.h"

namespace {
// libxml2 stores only the local part in the name and keeps the prefix in the namespace, so the
// written name is put together again: prefix "xml" and name "lang" give "xml:lang".
std::string AttributeName(const xmlAttr* attribute) {
    std::string name = reinterpret_cast<const char*>(attribute->name);
    if (attribute->ns && attribute->ns->prefix)
        name = reinterpret_cast<const char*>(attribute->ns->prefix) + (":" + name);
    return name;
}

// Compares whole qualified names, so "lang" does not find "xml:lang", nor does another prefix
// bound to the same namespace.
const xmlAttr* FindAttribute(const xmlNode* node, const std::string& name) {
    for (const xmlAttr* a = node->properties; a; a = a->next)
        if (AttributeName(a) == name) return a;
    return nullptr;
}

std::string ContentOf(const xmlNode* node) {
    // xmlNodeGetContent hands over a buffer that the caller must release with xmlFree, so the text
    // is copied out first.
    xmlChar* content = xmlNodeGetContent(node);
    if (!content) return {};
    std::string text = reinterpret_cast<const char*>(content);
    xmlFree(content);
    return text;
}

// The namespace a prefixed name refers to where the node stands, and its local part; the whole
// name and no namespace when the prefix is not declared there.
std::pair<xmlNsPtr, std::string> Resolve(xmlNodePtr node, const std::string& name) {
    const size_t colon = name.find(':');
    if (colon == std::string::npos) return {nullptr, name};
    // The search climbs from the node through its ancestors, so a node must already hang under its
    // parent for a prefix declared higher up to be found.
    xmlNsPtr ns = xmlSearchNs(node->doc, node, BAD_CAST name.substr(0, colon).c_str());
    // "ie:Ead" with "ie" declared gives that namespace and "Ead". With an undeclared prefix the
    // colon stays in the name, so the element or attribute still reads back as it was written.
    return ns ? std::pair{ns, name.substr(colon + 1)} : std::pair{nullptr, name};
}

void CollectByName(const std::shared_ptr<XmlTree>& tree, xmlNodePtr node, const std::string& name,
                   std::vector<CXMLNode>& found) {
    for (xmlNodePtr child = xmlFirstElementChild(node); child;
         child = xmlNextElementSibling(child)) {
        // A match is added before its own descendants are visited, which gives document order. The
        // starting node itself is not tested.
        if (name == "*" || XmlQualifiedName(child) == name) found.emplace_back(tree, child);
        CollectByName(tree, child, name, found);
    }
}
// An element in no namespace compares as if its URI were empty, so the prefix plays no part in the
// match.
bool HasNameNS(const xmlNode* node, const std::string& uri, const std::string& local) {
    const char* href =
        node->ns && node->ns->href ? reinterpret_cast<const char*>(node->ns->href) : "";
    return local == reinterpret_cast<const char*>(node->name) && uri == href;
}

void CollectByNameNS(const std::shared_ptr<XmlTree>& tree, xmlNodePtr node, const std::string& uri,
                     const std::string& local, std::vector<CXMLNode>& found) {
    for (xmlNodePtr child = xmlFirstElementChild(node); child;
         child = xmlNextElementSibling(child)) {
        // Adds the match first and then descends into it as well, so a matching element nested in
        // another one is found after it.
        if (HasNameNS(child, uri, local)) found.emplace_back(tree, child);
        CollectByNameNS(tree, child, uri, local, found);
    }
}
}  // namespace

// A null node drops the tree too, so a null handle keeps no document alive. Callers can therefore
// pass on a null result from libxml2 unchecked and get a null handle.
CXMLNode::CXMLNode(std::shared_ptr<XmlTree> tree, _xmlNode* node)
    : m_pTree(node ? std::move(tree) : nullptr), m_pNode(node) {}

std::string CXMLNode::GetName() const {
    // Needs no null check here, since XmlQualifiedName answers empty for a null node.
    return XmlQualifiedName(m_pNode);
}

std::string CXMLNode::GetLocalName() const {
    return m_pNode && m_pNode->name ? reinterpret_cast<const char*>(m_pNode->name) : "";
}

std::string CXMLNode::GetNamespaceURI() const {
    if (!m_pNode || !m_pNode->ns || !m_pNode->ns->href) return {};
    return reinterpret_cast<const char*>(m_pNode->ns->href);
}

std::string CXMLNode::GetText() const {
    return m_pNode ? ContentOf(m_pNode) : std::string();
}

// Detaches the first child until none is left, then adds one text node. The old children are not
// freed, so handles on them go on reading their own content.
bool CXMLNode::SetText(const std::string& text) {
    if (!m_pNode) return false;
    while (m_pNode->children) m_pTree->Detach(m_pNode->children);
    const std::string safe = XmlSafeText(text);
    // Empty text leaves the element without any child node.
    if (safe.empty()) return true;
    // The text is stored as it is, not parsed as markup, so "a < b &" needs no escaping here.
    // Escaping happens when the document is saved.
    xmlNodePtr content =
        xmlNewDocTextLen(m_pTree->doc, BAD_CAST safe.data(), static_cast<int>(safe.size()));
    return content && xmlAddChild(m_pNode, content);
}

bool CXMLNode::HasAttribute(const std::string& name) const {
    return m_pNode && FindAttribute(m_pNode, name);
}

std::string CXMLNode::GetAttribute(const std::string& name) const {
    if (!m_pNode) return {};
    const xmlAttr* attribute = FindAttribute(m_pNode, name);
    // libxml2 lays out an attribute with the same leading members as a node, and xmlNodeGetContent
    // accepts either, which makes the cast valid.
    return attribute ? ContentOf(reinterpret_cast<const xmlNode*>(attribute)) : std::string();
}

bool CXMLNode::SetAttribute(const std::string& name, const std::string& value) {
    if (!m_pNode || !IsXmlName(name)) return false;
    const std::string safe = XmlSafeText(value);
    // xmlNewNsProp does not look for an attribute of the same name, so the old one must go first
    // or the element would carry the name twice. No handle names an attribute, so it can be freed
    // at once.
    if (const xmlAttr* existing = FindAttribute(m_pNode, name))
        xmlRemoveProp(const_cast<xmlAttr*>(existing));
    const auto [ns, local] = Resolve(m_pNode, name);
    return xmlNewNsProp(m_pNode, ns, BAD_CAST local.c_str(), BAD_CAST safe.c_str()) != nullptr;
}

// The parent of the root is the document node, which is no element, so the root answers null, as
// does an element detached from its parent.
CXMLNode CXMLNode::GetParentNode() const {
    if (!m_pNode || !IsElement(m_pNode->parent)) return {};
    return {m_pTree, m_pNode->parent};
}

CXMLNode CXMLNode::GetFirstChild() const {
    return m_pNode ? CXMLNode(m_pTree, xmlFirstElementChild(m_pNode)) : CXMLNode();
}

CXMLNode CXMLNode::GetLastChild() const {
    return m_pNode ? CXMLNode(m_pTree, xmlLastElementChild(m_pNode)) : CXMLNode();
}

CXMLNode CXMLNode::GetNextSibling() const {
    return m_pNode ? CXMLNode(m_pTree, xmlNextElementSibling(m_pNode)) : CXMLNode();
}

CXMLNode CXMLNode::GetPrevSibling() const {
    return m_pNode ? CXMLNode(m_pTree, xmlPreviousElementSibling(m_pNode)) : CXMLNode();
}

int CXMLNode::GetChildsCount() const {
    return m_pNode ? static_cast<int>(xmlChildElementCount(m_pNode)) : 0;
}

CXMLNode CXMLNode::GetChildAt(int index) const {
    if (!m_pNode || index < 0) return {};
    xmlNodePtr child = xmlFirstElementChild(m_pNode);
    // Walks from the first child, so the cost grows with the index. With three children, index 3
    // takes three steps, ends on null and gives a null handle.
    for (; child && index > 0; --index) child = xmlNextElementSibling(child);
    return {m_pTree, child};
}

CXMLNodeChildsList CXMLNode::GetChilds() const {
    // The list is a snapshot: children added later do not appear in it.
    std::vector<CXMLNode> children;
    if (m_pNode)
        for (xmlNodePtr c = xmlFirstElementChild(m_pNode); c; c = xmlNextElementSibling(c))
            children.emplace_back(m_pTree, c);
    return CXMLNodeChildsList(std::move(children));
}

CXMLNode CXMLNode::GetChildByName(const std::string& name) const {
    if (!m_pNode) return {};
    for (xmlNodePtr c = xmlFirstElementChild(m_pNode); c; c = xmlNextElementSibling(c))
        if (XmlQualifiedName(c) == name) return {m_pTree, c};
    return {};
}

CXMLNodeChildsList CXMLNode::GetElementsByTagName(const std::string& name) const {
    std::vector<CXMLNode> found;
    if (m_pNode) CollectByName(m_pTree, m_pNode, name, found);
    return CXMLNodeChildsList(std::move(found));
}

CXMLNode CXMLNode::GetChildByNameNS(const std::string& namespaceURI,
                                    const std::string& localName) const {
    if (!m_pNode) return {};
    for (xmlNodePtr c = xmlFirstElementChild(m_pNode); c; c = xmlNextElementSibling(c))
        if (HasNameNS(c, namespaceURI, localName)) return {m_pTree, c};
    return {};
}

CXMLNodeChildsList CXMLNode::GetElementsByTagNameNS(const std::string& namespaceURI,
                                                    const std::string& localName) const {
    std::vector<CXMLNode> found;
    if (m_pNode) CollectByNameNS(m_pTree, m_pNode, namespaceURI, localName, found);
    return CXMLNodeChildsList(std::move(found));
}

bool CXMLNode::IsValidName(const std::string& name) {
    return IsXmlName(name);
}

CXMLNode CXMLNode::CreateNewChild(const std::string& name) {
    if (!m_pNode || !IsXmlName(name)) return {};
    // Created under its full name and without a namespace, because the prefix can be looked up
    // only once the child is in the tree.
    xmlNodePtr child = xmlNewDocNode(m_pTree->doc, nullptr, BAD_CAST name.c_str(), nullptr);
    if (!child) return {};
    if (!xmlAddChild(m_pNode, child)) {
        // When xmlAddChild fails the child still belongs to this method, so it is freed here.
        xmlFreeNode(child);
        return {};
    }
    // Must follow xmlAddChild, since the lookup climbs through the parents. For "ie:Ead" the
    // namespace is set and the name cut to "Ead"; keeping the full name would make it read as
    // "ie:ie:Ead".
    if (const auto [ns, local] = Resolve(child, name); ns) {
        xmlSetNs(child, ns);
        xmlNodeSetName(child, BAD_CAST local.c_str());
    }
    return {m_pTree, child};
}
