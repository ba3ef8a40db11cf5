#pragma once
// The libxml2 tree behind a document and the handles on its elements (internal to
// tbxmlcore).
#include <libxml/tree.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct XmlTree {
    explicit XmlTree(xmlDocPtr document) : doc(document) {}
    ~XmlTree();
    XmlTree(const XmlTree&) = delete;
    XmlTree& operator=(const XmlTree&) = delete;

    // Null when libxml2 cannot allocate.
    static std::shared_ptr<XmlTree> NewDocument();

    // Takes the node out of the document without freeing it: a handle may still name it.
    void Detach(xmlNodePtr node);

    xmlDocPtr doc;
    std::vector<xmlNodePtr> detached;
};

void XmlInitOnce();
// The text with what XML 1.0 cannot hold replaced: control characters by spaces, bytes that
// are not UTF-8 (and the non-characters U+FFFE, U+FFFF) by U+FFFD.
std::string XmlSafeText(std::string_view text);
bool IsXmlName(const std::string& name);
// "prefix:name" as written in the document.
std::string XmlQualifiedName(const xmlNode* node);
// Element nodes only.
bool IsElement(const xmlNode* node);
