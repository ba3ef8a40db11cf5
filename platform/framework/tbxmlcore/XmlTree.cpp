/*
 * Owns the libxml2 document and the nodes taken out of it, and holds the text and name checks that
 * element changes go through. Handles share one XmlTree, and the last to let go frees everything.
 */
#include "tbxmlcore/XmlTree.h"

#include <libxml/parser.h>

#include <mutex>

XmlTree::~XmlTree() {
    // Freed before the document, because xmlFreeNode looks at the document's string dictionary to
    // tell which strings are the node's own.
    for (xmlNodePtr node : detached) xmlFreeNode(node);
    if (doc) xmlFreeDoc(doc);
}

std::shared_ptr<XmlTree> XmlTree::NewDocument() {
    XmlInitOnce();
    xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
    if (!doc) return nullptr;
    return std::make_shared<XmlTree>(doc);
}

void XmlTree::Detach(xmlNodePtr node) {
    // Unlinked first, so the node no longer belongs to its parent and is not freed a second time
    // with it.
    xmlUnlinkNode(node);
    detached.push_back(node);
}

void XmlInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}

namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The length of the well-formed UTF-8 sequence at `i` and its code point; 0 when the bytes
// there are no such sequence.
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& code) {
    // Read as unsigned, so bytes from 0x80 up do not turn negative.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length;
    // The smallest code point that needs this length, to refuse overlong forms: C0 80 decodes to
    // 0, below 0x80.
    char32_t min;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, min = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, min = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each further byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}
}  // namespace

std::string XmlSafeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const size_t length = DecodeUtf8(text, i, code);
        if (length == 0) {
            out += kReplacement;
            // Skips a single byte, so a good character right after a bad byte is kept.
            ++i;
        } else if (!IsXmlChar(code)) {
            if (code < 0x20)
                out += ' ';
            else
                out += kReplacement;
            i += length;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

bool IsXmlName(const std::string& name) {
    // The check reads a C string and would stop at a NUL, passing "a" for a longer name, so a NUL
    // is refused first.
    return !name.empty() && name.find('\0') == std::string::npos &&
           xmlValidateQName(BAD_CAST name.c_str(), 0) == 0;
}

std::string XmlQualifiedName(const xmlNode* node) {
    if (!node || !node->name) return {};
    std::string name = reinterpret_cast<const char*>(node->name);
    if (node->ns && node->ns->prefix)
        name = reinterpret_cast<const char*>(node->ns->prefix) + (":" + name);
    return name;
}

bool IsElement(const xmlNode* node) {
    return node && node->type == XML_ELEMENT_NODE;
}
