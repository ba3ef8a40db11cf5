#pragma once
#include <string>
#include <vector>

#include "tbgeneric/Export.h"
#include "tbxmlcore/CXMLDocumentObject.h"

namespace hubparts {

// Loads an XML file and walks its rows: the child elements of the root. A file that cannot
// be loaded whole is reported in a message box and leaves the reader empty; callers learn
// of it through IsEmpty(). The loaded document stays searchable as a whole
// (GetNodeListByTagName), also when the root has no rows.
class TB_EXPORT XmlReader : public CXMLDocumentObject {
    DECLARE_DYNCREATE(XmlReader)
public:
    // Without a document: empty.
    XmlReader();
    explicit XmlReader(const std::string& path);
    // The copy walks its own copy of the document, from the same position.
    XmlReader(const XmlReader& other);
    XmlReader& operator=(const XmlReader& other);
    ~XmlReader() override;

    bool IsEmpty() const { return m_bEmpty; }
    // The next search starts after the first row again; the current row stays.
    void ResetCount() { m_nIndex = 0; }
    // The next (previous) row after (before) the search index whose name is `name` exactly,
    // "dbrow" when empty; false, and nothing moved, when there is none.
    bool NextNode(const std::string& name = std::string());
    bool PrevNode(const std::string& name = std::string());
    // Texts (names) of the current row's children in document order; the array is
    // replaced.
    void GetNodeText(std::vector<std::string>& texts) const;
    void GetNodeNames(std::vector<std::string>& names) const;
    // The text of the current row's first child of that name; empty when there is none.
    std::string GetTextByName(const std::string& name) const;
    // From the current row on (or in it alone), the first row whose first child named
    // `name` holds exactly `text`; it becomes the current row.
    bool SelectNodeByText(const std::string& name, const std::string& text,
                          bool currentRowOnly = false);
    // Null when the reader is empty.
    CXMLNode GetCurrentNode() const { return m_bEmpty ? CXMLNode() : m_CurrentNode; }

private:
    void TakeRows();
    // The same row and search index in this reader's own copy of the document.
    void TakePosition(const XmlReader& other);
    bool MoveTo(int from, int step, const std::string& name);

    CXMLNode m_CurrentNode;
    CXMLNodeChildsList m_Rows;
    int m_nCurrent = -1;  // position of the current row; -1 for the root
    int m_nIndex = 0;
    std::string m_RowName = "dbrow";
    bool m_bEmpty = true;
};

}  // namespace hubparts
