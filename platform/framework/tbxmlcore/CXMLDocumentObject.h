#pragma once
// An XML document: loaded from a file or a text, walked and changed through CXMLNode
// handles, saved as UTF-8 with its XML declaration.
//
// Documents often come from outside (customs messages), so parsing never reaches the
// network, loads no DTD and expands no entity: a document that declares entities is
// refused. A load either takes the whole document or fails with the reason in
// GetLastError(), leaving the object without content; it never keeps part of a file.
#include <memory>
#include <string>

#include "tbgeneric/RuntimeClass.h"
#include "tbxmlcore/CXMLNode.h"

class CXMLDocumentObject : public CObject {
    DECLARE_DYNCREATE(CXMLDocumentObject)
public:
    CXMLDocumentObject();
    // A copy holds a copy of the tree: handles taken on one never reach the other.
    CXMLDocumentObject(const CXMLDocumentObject& other);
    CXMLDocumentObject& operator=(const CXMLDocumentObject& other);
    ~CXMLDocumentObject() override;

    // An empty document, ready to be loaded or built. White space between elements is kept
    // on later loads only when asked.
    bool Initialize(bool preserveWhiteSpace = false);
    bool IsInitialized() const { return m_pTree != nullptr; }
    // Later loads refuse a document that has a document-type declaration at all (messages
    // from outside need none), not only one that declares entities.
    void RefuseDocumentType(bool refuse = true) { m_bRefuseDocumentType = refuse; }
    // Drops the document; handles already taken keep their elements readable.
    void Close();

    virtual bool LoadXMLFile(const std::string& path);
    virtual bool LoadXML(const std::string& text);
    // Written whole or not at all: the text goes to a file beside it, which then takes the
    // name.
    virtual bool SaveXMLFile(const std::string& path, bool indent = true);
    // The document as saved; empty without a document.
    std::string GetXML(bool indent = true) const;

    // Null when the document has no root element.
    CXMLNode GetRoot() const;
    // Creates the document when needed; replaces the root it had. Null for a name that is
    // not an XML name.
    CXMLNode CreateRoot(const std::string& name);
    // The elements of that name in the whole document ("*" for every one), in document
    // order.
    CXMLNodeChildsList GetNodeListByTagName(const std::string& name) const;
    // The elements of that namespace URI and local name in the whole document, whatever
    // prefix binds the namespace (or as the default namespace), in document order.
    CXMLNodeChildsList GetNodeListByTagNameNS(const std::string& namespaceURI,
                                              const std::string& localName) const;

    // The reason of the last failed load or save.
    const std::string& GetLastError() const { return m_LastError; }

private:
    bool Parse(const std::string& bytes, const std::string& source);

    std::shared_ptr<XmlTree> m_pTree;
    bool m_bPreserveWhiteSpace = false;
    bool m_bRefuseDocumentType = false;
    std::string m_LastError;
};
