#include "qvteleaccise/documents/IE801Message.h"

#include <filesystem>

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

bool IE801Message::Load(const std::string& path) {
    namespace fs = std::filesystem;
    m_Namespace.clear();
    const auto fail = [&](const std::string& reason) {
        m_Error = "Impossibile importare il file " + path + ": " + reason;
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
    m_Document.RefuseDocumentType();
    if (!m_Document.LoadXMLFile(path)) {
        std::string reason = m_Document.GetLastError();
        if (reason.starts_with(path + ": ")) reason.erase(0, path.size() + 2);
        return fail(reason);
    }
    m_Namespace = m_Document.GetRoot().GetNamespaceURI();
    for (const char* name : kSearched)
        if (!Elements(name).IsEmpty()) {
            m_Error.clear();
            return true;
        }
    return fail("no element of an IE801 message in the namespace of its root element (" +
                (m_Namespace.empty() ? std::string("none") : m_Namespace) + ")");
}

CXMLNodeChildsList IE801Message::Elements(const char* localName) const {
    return m_Document.GetNodeListByTagNameNS(m_Namespace, localName);
}

bool IE801Message::Is(const CXMLNode& node, const char* localName) const {
    return node.GetLocalName() == localName && node.GetNamespaceURI() == m_Namespace;
}

}  // namespace exciseforms
