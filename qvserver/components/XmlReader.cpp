/*
 * Loads an XML document, keeps the root's child elements as rows and moves a current row among
 * them by name. TakeRows sets the starting position after a load, and MoveTo does the moving for
 * NextNode, PrevNode and SelectNodeByText. Two positions are kept: m_nCurrent is the row being
 * read, m_nIndex the place the next search starts from; ResetCount sets back only the second.
 */
#include "qvserver/components/XmlReader.h"

#include "tbgenlib/CMessageBoxService.h"

namespace hubparts {

IMPLEMENT_DYNCREATE(XmlReader, CXMLDocumentObject)

XmlReader::XmlReader() = default;

XmlReader::XmlReader(const std::string& path) {
    if (!Initialize(false)) {
        AfxTBMessageBox(path + ": inizializzazione documento xml non riuscita.", MB_OK);
        return;
    }
    if (!LoadXMLFile(path)) {
        // The reason already names the file.
        std::string reason = GetLastError();
        // For the path "a.xml" the reason "a.xml: bad tag" loses its first 5 + 2 characters and
        // becomes "bad tag".
        if (reason.starts_with(path + ": ")) reason.erase(0, path.size() + 2);
        AfxTBMessageBox("Impossibile aprire il file:" + path + "\n" + reason, MB_OK);
        return;
    }
    TakeRows();
}

XmlReader::XmlReader(const XmlReader& other) : CXMLDocumentObject(other) {
    TakePosition(other);
}

XmlReader& XmlReader::operator=(const XmlReader& other) {
    if (this == &other) return *this;
    CXMLDocumentObject::operator=(other);
    TakePosition(other);
    return *this;
}

XmlReader::~XmlReader() = default;

void XmlReader::TakeRows() {
    const CXMLNode root = GetRoot();
    m_Rows = root.GetChilds();
    m_nIndex = 0;
    m_nCurrent = m_Rows.IsEmpty() ? -1 : 0;
    m_CurrentNode = m_Rows.IsEmpty() ? root : m_Rows.GetAt(0);
    m_bEmpty = m_Rows.IsEmpty();
}

// TakeRows runs first so that the rows and the current node come from this reader's own document;
// the indexes copied afterwards replace the start position it set.
void XmlReader::TakePosition(const XmlReader& other) {
    TakeRows();
    m_nCurrent = other.m_nCurrent;
    m_nIndex = other.m_nIndex;
    m_RowName = other.m_RowName;
    m_bEmpty = other.m_bEmpty;
    m_CurrentNode = m_nCurrent >= 0 ? m_Rows.GetAt(m_nCurrent) : GetRoot();
}

bool XmlReader::MoveTo(int from, int step, const std::string& name) {
    if (m_bEmpty) return false;
    const std::string& wanted = name.empty() ? m_RowName : name;
    // A start outside the rows, such as -1 from PrevNode on the first row, ends the loop at once
    // with nothing moved.
    for (int i = from; i >= 0 && i < m_Rows.GetSize(); i += step) {
        if (m_Rows.GetAt(i).GetName() != wanted) continue;
        m_nIndex = m_nCurrent = i;
        m_CurrentNode = m_Rows.GetAt(i);
        return true;
    }
    return false;
}

bool XmlReader::NextNode(const std::string& name) {
    return MoveTo(m_nIndex + 1, 1, name);
}

bool XmlReader::PrevNode(const std::string& name) {
    return MoveTo(m_nIndex - 1, -1, name);
}

void XmlReader::GetNodeText(std::vector<std::string>& texts) const {
    texts.clear();
    if (m_bEmpty) return;
    for (const CXMLNode& child : m_CurrentNode.GetChilds()) texts.push_back(child.GetText());
}

void XmlReader::GetNodeNames(std::vector<std::string>& names) const {
    names.clear();
    if (m_bEmpty) return;
    for (const CXMLNode& child : m_CurrentNode.GetChilds()) names.push_back(child.GetName());
}

std::string XmlReader::GetTextByName(const std::string& name) const {
    return m_bEmpty ? std::string() : m_CurrentNode.GetChildByName(name).GetText();
}

bool XmlReader::SelectNodeByText(const std::string& name, const std::string& text,
                                 bool currentRowOnly) {
    if (m_bEmpty) return false;
    for (;;) {
        const CXMLNode child = m_CurrentNode.GetChildByName(name);
        if (!child.IsNull() && child.GetText() == text) return true;
        // The last-row test matters after ResetCount: m_nIndex is then 0, and NextNode would go
        // back to row 1. A failed search leaves the last row it reached current.
        if (currentRowOnly || m_nCurrent == m_Rows.GetSize() - 1) return false;
        if (!NextNode()) return false;
    }
}

}  // namespace hubparts
