/*
 * Reads XML from a file or a text into a libxml2 tree, lets callers search it or give it a new
 * root, and writes it back as UTF-8. Both loads drop the old tree and go through Parse, which
 * installs its own parser callbacks and sets the new tree only once the whole text has been
 * accepted. The tree is held by a shared pointer that is also handed to each node given out, so
 * nodes can outlive the document's hold on it. Loading and saving report failure by false plus a
 * stored reason.
 */
#include "tbxmlcore/CXMLDocumentObject.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tbgeneric/AsideFile.h"
#include "tbgeneric/StrUtil.h"
#include "tbxmlcore/XmlTree.h"

IMPLEMENT_DYNCREATE(CXMLDocumentObject, CObject)

namespace {
// Owns the libxml2 context and carries the flags by which the callbacks tell Parse why they
// stopped. It cannot be copied: two owners would free the same context, and the context points
// back at this object.
struct ParserContext {
    explicit ParserContext() : ctxt(xmlNewParserCtxt()) {}
    ~ParserContext() {
        if (ctxt) xmlFreeParserCtxt(ctxt);
    }
    ParserContext(const ParserContext&) = delete;
    ParserContext& operator=(const ParserContext&) = delete;

    xmlParserCtxtPtr ctxt;
    bool declaresEntities = false;
    bool refuseDocumentType = false;
    bool hasDocumentType = false;
};

// With the option set, stops the parse at the document-type declaration itself.
void RefuseInternalSubset(void* context, const xmlChar* name, const xmlChar* externalId,
                          const xmlChar* systemId) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(context);
    // Parse stores this pointer before it starts reading; the callbacks receive only the libxml2
    // context and have no other way to the flags.
    auto* parser = static_cast<ParserContext*>(ctxt->_private);
    if (!parser->refuseDocumentType) {
        // The usual handler still runs when the declaration is allowed, since replacing it would
        // otherwise leave the document type out of the tree.
        xmlSAX2InternalSubset(context, name, externalId, systemId);
        return;
    }
    parser->hasDocumentType = true;
    xmlStopParser(ctxt);
}

// Stops the parse at the first entity declaration, before anything could refer to it.
void RefuseEntityDecl(void* context, const xmlChar*, int, const xmlChar*, const xmlChar*,
                      xmlChar*) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(context);
    // The declaration is never passed on to libxml2's own handler, so the entity does not come
    // into being.
    static_cast<ParserContext*>(ctxt->_private)->declaresEntities = true;
    xmlStopParser(ctxt);
}

// Unparsed entities (declared with NDATA) arrive through a callback of their own and need the same
// refusal; only the context matters to it, so the rest is passed as null.
void RefuseUnparsedEntityDecl(void* context, const xmlChar*, const xmlChar*, const xmlChar*,
                              const xmlChar*) {
    RefuseEntityDecl(context, nullptr, 0, nullptr, nullptr, nullptr);
}

std::string ParserError(xmlParserCtxtPtr ctxt) {
    const xmlError* error = xmlCtxtGetLastError(ctxt);
    if (!error || !error->message) return "not a well-formed XML document";
    // libxml2 ends its messages with a line break, which would otherwise land inside the stored
    // reason.
    std::string message = Trim(error->message);
    return error->line > 0 ? cwsprintf("line %d: %s", error->line, message.c_str()) : message;
}
}  // namespace

CXMLDocumentObject::CXMLDocumentObject() = default;

// The members already have their default values here, so the assignment can treat this object as
// an empty document.
CXMLDocumentObject::CXMLDocumentObject(const CXMLDocumentObject& other) : CObject(other) {
    *this = other;
}

CXMLDocumentObject& CXMLDocumentObject::operator=(const CXMLDocumentObject& other) {
    // Without this, assigning an object to itself would drop its tree before copying it.
    if (this == &other) return *this;
    m_pTree.reset();
    if (other.m_pTree) {
        xmlDocPtr copy = xmlCopyDoc(other.m_pTree->doc, 1);
        if (copy) m_pTree = std::make_shared<XmlTree>(copy);
    }
    m_bPreserveWhiteSpace = other.m_bPreserveWhiteSpace;
    m_bRefuseDocumentType = other.m_bRefuseDocumentType;
    m_LastError = other.m_LastError;
    return *this;
}

CXMLDocumentObject::~CXMLDocumentObject() = default;

bool CXMLDocumentObject::Initialize(bool preserveWhiteSpace) {
    m_bPreserveWhiteSpace = preserveWhiteSpace;
    m_pTree = XmlTree::NewDocument();
    if (!m_pTree) m_LastError = "cannot create an XML document";
    return m_pTree != nullptr;
}

void CXMLDocumentObject::Close() {
    m_pTree.reset();
}

bool CXMLDocumentObject::LoadXMLFile(const std::string& path) {
    m_pTree.reset();
    std::error_code error;
    // Follows symbolic links, so a link to a regular file is accepted, while directories, pipes
    // and devices are turned away before being opened.
    const auto status = std::filesystem::status(path, error);
    if (error || status.type() != std::filesystem::file_type::regular) {
        m_LastError = path + ": " +
                      (error                                                    ? error.message()
                       : status.type() == std::filesystem::file_type::not_found ? "no such file"
                                                                                : "not a file");
        return false;
    }
    // Read as raw bytes, because the encoding is for the parser to work out from the text itself.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    if (!in || !(bytes << in.rdbuf())) {
        m_LastError = path + ": " + std::strerror(errno);
        return false;
    }
    return Parse(bytes.str(), path);
}

bool CXMLDocumentObject::LoadXML(const std::string& text) {
    m_pTree.reset();
    return Parse(text, "XML text");
}

bool CXMLDocumentObject::Parse(const std::string& bytes, const std::string& source) {
    XmlInitOnce();
    // The parser takes the length as an int, and a larger size would not survive the cast below.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        m_LastError = source + ": too large";
        return false;
    }
    ParserContext parser;
    if (!parser.ctxt) {
        m_LastError = source + ": cannot create an XML parser";
        return false;
    }
    parser.ctxt->_private = &parser;
    parser.refuseDocumentType = m_bRefuseDocumentType;
    // These replace entries in this context's own handler table, so other parsers in the process
    // keep the standard behaviour. They must be in place before reading starts.
    parser.ctxt->sax->internalSubset = RefuseInternalSubset;
    parser.ctxt->sax->entityDecl = RefuseEntityDecl;
    parser.ctxt->sax->unparsedEntityDecl = RefuseUnparsedEntityDecl;
    // Deliberately without XML_PARSE_NOENT, XML_PARSE_DTDLOAD, XML_PARSE_DTDATTR,
    // XML_PARSE_DTDVALID and XML_PARSE_XINCLUDE: nothing outside the text is read.
    int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;
    // Drops text nodes that hold only white space between elements; left in, they would also keep
    // the indented output from being laid out afresh.
    if (!m_bPreserveWhiteSpace) options |= XML_PARSE_NOBLANKS;
    xmlDocPtr doc = xmlCtxtReadMemory(parser.ctxt, bytes.data(), static_cast<int>(bytes.size()),
                                      nullptr, nullptr, options);
    // Wrapped at once, so that each early return below releases the document along with the
    // pointer.
    auto tree = doc ? std::make_shared<XmlTree>(doc) : nullptr;
    // The two flags are looked at before the general check: a stopped parse also counts as a
    // failed one, and the real reason would be lost behind a generic parser message.
    if (parser.hasDocumentType) {
        m_LastError = source + ": document type declarations are not accepted";
        return false;
    }
    if (parser.declaresEntities) {
        m_LastError = source + ": entity declarations are not accepted";
        return false;
    }
    // Succeeds only with a well-formed text that has a root element; up to this point m_pTree is
    // still empty from the load's first step.
    if (!tree || !parser.ctxt->wellFormed || !xmlDocGetRootElement(doc)) {
        m_LastError = source + ": " + ParserError(parser.ctxt);
        return false;
    }
    m_pTree = std::move(tree);
    m_LastError.clear();
    return true;
}

std::string CXMLDocumentObject::GetXML(bool indent) const {
    if (!m_pTree) return {};
    xmlChar* text = nullptr;
    int size = 0;
    // The output is in UTF-8 whatever encoding the document was read in. The buffer belongs to
    // libxml2, so it is copied into the string and released with xmlFree.
    xmlDocDumpFormatMemoryEnc(m_pTree->doc, &text, &size, "UTF-8", indent ? 1 : 0);
    if (!text) return {};
    std::string xml(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
    xmlFree(text);
    return xml;
}

bool CXMLDocumentObject::SaveXMLFile(const std::string& path, bool indent) {
    namespace fs = std::filesystem;
    if (!m_pTree) {
        m_LastError = path + ": no document to save";
        return false;
    }
    const std::string xml = GetXML(indent);
    AsideFile file;
    std::string error;
    // Each step runs only if the one before succeeded, so error holds the reason of the step that
    // failed, and the target name is taken over only in Commit.
    if (file.Open(fs::path(path), error) && file.Write(xml.data(), xml.size(), error) &&
        file.Commit(error))
        return true;
    m_LastError = path + ": " + error;
    return false;
}

CXMLNode CXMLDocumentObject::GetRoot() const {
    if (!m_pTree) return {};
    return {m_pTree, xmlDocGetRootElement(m_pTree->doc)};
}

CXMLNode CXMLDocumentObject::CreateRoot(const std::string& name) {
    // Checked before anything is created, so a bad name neither makes a document nor disturbs the
    // present root.
    if (!IsXmlName(name)) return {};
    if (!m_pTree && !Initialize(m_bPreserveWhiteSpace)) return {};
    xmlNodePtr root = xmlNewDocNode(m_pTree->doc, nullptr, BAD_CAST name.c_str(), nullptr);
    if (!root) return {};
    // libxml2 unlinks the old root and hands it back without freeing it. It is parked with the
    // tree, because nodes given out earlier may still point into it.
    if (xmlNodePtr old = xmlDocSetRootElement(m_pTree->doc, root)) m_pTree->detached.push_back(old);
    return {m_pTree, root};
}

CXMLNodeChildsList CXMLDocumentObject::GetNodeListByTagName(const std::string& name) const {
    const CXMLNode root = GetRoot();
    if (root.IsNull()) return {};
    std::vector<CXMLNode> found;
    // The root is tested separately and added first, which keeps document order as it precedes all
    // its descendants.
    if (name == "*" || root.GetName() == name) found.push_back(root);
    for (const CXMLNode& node : root.GetElementsByTagName(name)) found.push_back(node);
    return CXMLNodeChildsList(std::move(found));
}

CXMLNodeChildsList CXMLDocumentObject::GetNodeListByTagNameNS(const std::string& namespaceURI,
                                                              const std::string& localName) const {
    const CXMLNode root = GetRoot();
    if (root.IsNull()) return {};
    std::vector<CXMLNode> found;
    // Compares the URI and the local name, never the prefix: a:Item and b:Item both match when a
    // and b are bound to the same URI.
    if (root.GetLocalName() == localName && root.GetNamespaceURI() == namespaceURI)
        found.push_back(root);
    for (const CXMLNode& node : root.GetElementsByTagNameNS(namespaceURI, localName))
        found.push_back(node);
    return CXMLNodeChildsList(std::move(found));
}
