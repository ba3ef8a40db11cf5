/*
 * Loads one IE801 XML message from disk and refuses it whole when a check fails. The file's type
 * and size are checked first, then its raw text is scanned for overfull elements, and only then is
 * it parsed; the root and the known elements are checked last. The root's namespace is stored on
 * the way and later searches compare against it, so they depend on a successful load.
 */
#include "qvteleaccise/documents/IE801Message.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tbgeneric/StrUtil.h"

namespace exciseforms {

namespace {
// The elements the import reads at the top of its searches: a message with none of them
// is not an IE801 in the root's namespace.
constexpr const char* kSearched[] = {
    "ExciseMovementEad",
    "Ead",
    "HeaderEad",
    "ImportSad",
    "ConsignorTrader",
    "PlaceOfDispatchTrader",
    "CompetentAuthorityDispatchOffice",
    "ConsigneeTrader",
    "DeliveryPlaceTrader",
    "ComplementConsigneeTrader",
    "DispatchImportOffice",
    "MovementGuarantee",
    "GuarantorTrader",
    "TransportMode",
    "TransportArrangerTrader",
    "FirstTransporterTrader",
    "TransportDetails",
    "BodyEad",
    "DocumentCertificate",
};
}  // namespace

// The name as typed, its control characters (a line break) written as codes.
std::string IE801Message::Shown(const std::string& path) {
    // The cast to unsigned matters: where char is signed, a UTF-8 byte such as 0xC3 would be
    // negative, pass the test below 0x20 and be escaped. A newline becomes \x0a.
    std::string shown;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            shown += cwsprintf("\\x%02x", byte);
        else
            shown += c;
    }
    return shown;
}

bool IE801Message::Load(const std::string& path) {
    namespace fs = std::filesystem;
    m_Namespace.clear();
    // Each refusal passes through here. The caller has built `reason` before the document is
    // closed, so it can still quote the parser's error or the root's name.
    const auto fail = [&](const std::string& reason) {
        m_Error = "Impossibile importare il file " + Shown(path) + ": " + reason;
        m_Document.Close();
        return false;
    };
    std::error_code error;
    const auto status = fs::status(path, error);
    if (error || !fs::exists(status)) return fail("the file does not exist");
    if (!fs::is_regular_file(status)) return fail("not a file");
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return fail(error.message());
    if (size > kMaxFileSize)
        return fail(cwsprintf("the file is larger than %ju bytes (10 MiB)", kMaxFileSize));
    if (size == 0) return fail("the file is empty");
    // Comes after the size limit because the scan reads the whole file into memory, and before the
    // parser because it exists to spare it such elements.
    if (const std::string crowded = CrowdedElement(path); !crowded.empty()) return fail(crowded);
    m_Document.RefuseDocumentType();
    if (!m_Document.LoadXMLFile(path)) {
        std::string reason = m_Document.GetLastError();
        // The message already names the file, so a repeated prefix is cut: with path "a.xml",
        // "a.xml: bad tag" loses 5 + 2 characters and leaves "bad tag".
        if (reason.starts_with(path + ": ")) reason.erase(0, path.size() + 2);
        return fail(reason);
    }
    m_Namespace = m_Document.GetRoot().GetNamespaceURI();
    // Messages come under several phases and versions, and any prefix: the root says which.
    if (m_Document.GetRoot().GetLocalName() != "IE801" ||
        m_Namespace.find(":IE801:") == std::string::npos)
        return fail("the root element is not an IE801 message in the namespace of one (" +
                    m_Document.GetRoot().GetLocalName() + ", " +
                    (m_Namespace.empty() ? std::string("no namespace") : m_Namespace) + ")");
    // One match is enough. Elements() searches in m_Namespace, which therefore has to be set
    // before this loop.
    for (const char* name : kSearched)
        if (!Elements(name).IsEmpty()) {
            m_Error.clear();
            return true;
        }
    return fail("no element of an IE801 message in the namespace of its root element (" +
                (m_Namespace.empty() ? std::string("none") : m_Namespace) + ")");
}

// An element with more attributes than any element of the message has: the parser would take
// minutes over it. Counted on the raw text before parsing; empty when there is none.
std::string IE801Message::CrowdedElement(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string::npos) {
        // Moves past the end marker, or to the end of the text when it is missing, which also ends
        // the outer loop.
        const auto skipTo = [&](const char* end) {
            const std::size_t found = text.find(end, at);
            at = found == std::string::npos ? text.size() : found + std::strlen(end);
        };
        // Comments, CDATA sections and processing instructions are skipped whole, since an '='
        // inside them belongs to no element's attributes.
        if (text.compare(at, 4, "<!--") == 0) {
            skipTo("-->");
            continue;
        }
        if (text.compare(at, 9, "<![CDATA[") == 0) {
            skipTo("]]>");
            continue;
        }
        if (text.compare(at, 2, "<?") == 0) {
            skipTo("?>");
            continue;
        }
        int attributes = 0;
        char quote = 0;
        // Each '=' outside quotes counts as one attribute, while '=' and '>' inside a quoted value
        // are plain text: <a b="x=y" c='1>2'> counts 2. With the limit at 64, the 65th refuses the
        // file.
        for (++at; at < text.size(); ++at) {
            const char c = text[at];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '=') {
                if (++attributes > kMaxAttributes)
                    return cwsprintf("an element has more than %d attributes", kMaxAttributes);
            } else if (c == '>') {
                break;
            }
        }
    }
    return {};
}

CXMLNodeChildsList IE801Message::Elements(const char* localName) const {
    return m_Document.GetNodeListByTagNameNS(m_Namespace, localName);
}

bool IE801Message::Is(const CXMLNode& node, const char* localName) const {
    return node.GetLocalName() == localName && node.GetNamespaceURI() == m_Namespace;
}

}  // namespace exciseforms
