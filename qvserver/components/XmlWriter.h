#pragma once
// Writes rows to an XML file: a whole table, single records, or rows of strings.
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <Root>                       the given name, else the table's, else "root"
//     <DatiAccessori>...         the headings, when set (table export only)
//     <dbrow num="1">            one per row
//       <Field>..</Field>        the accessor fields, consumed one value per field
//       <COLUMN>..</COLUMN>      each column with a value, its name upper-cased
//       <ROW_ID>..</ROW_ID>      the key columns' texts joined, when the row id is on
//
// Control characters in column values are written as spaces. The file is written when the
// writer goes (or at Save), whole or not at all. Names that are not XML names, and fewer
// values than names, throw std::invalid_argument before the row gets any content.
#include <memory>
#include <string>
#include <vector>

#include "tbgeneric/Export.h"
#include "tbxmlcore/CXMLDocumentObject.h"

class SqlRecord;
class SqlTable;

namespace hubparts {

class TB_EXPORT XmlWriter : public CXMLDocumentObject {
    DECLARE_DYNCREATE(XmlWriter)
public:
    // Without a file: writes nothing when it goes.
    XmlWriter();
    // With a record, the writer queries every row of the record's table (on the company
    // connection) into that record; database errors reach the caller.
    XmlWriter(const std::string& fileName, SqlRecord* record);
    // Saves; a failure is reported in a message box.
    ~XmlWriter() override;
    XmlWriter(const XmlWriter&) = delete;
    XmlWriter& operator=(const XmlWriter&) = delete;

    // A table with rows replaces the one to export, from its first row; an empty one is
    // ignored. The caller's table stays the caller's.
    void SetTable(SqlTable* table);
    void SetRowID(const int& rowId) { m_nRowID = rowId; }
    // The columns whose texts make ROW_ID, in order; none gives an empty ROW_ID.
    void SetKeyColumns(const std::vector<std::string>& columns) { m_KeyColumns = columns; }
    void SetAccessorHeadings(const std::vector<std::string>& names,
                             const std::vector<std::string>& values);
    // Held by reference, not copied: each exported record takes (and removes) the first
    // values, one per name. Both arrays must outlive the exports.
    void SetAccessorFields(std::vector<std::string>& names, std::vector<std::string>& values);
    // The columns of the string rows.
    void SetColumns(const std::vector<std::string>& names) { m_Columns = names; }

    // A new document with only the root.
    void Headings(const std::string& rootName);
    // The root, the headings and one "dbrow" per row of the table; the table ends on its
    // first row again.
    void ExportTable(const std::string& rootName, bool titles);
    // Writes the record (the table's current one when null) into the row (the root when
    // null) and answers the row. An empty record gets its fields only.
    CXMLNode ExportRecord(CXMLNode row, bool titles, SqlRecord* record = nullptr);
    // A row named `rowName` under the parent (the root when null), numbered from 1, with an
    // element for each column whose value is not empty; control characters are replaced in
    // `values` itself.
    CXMLNode ExportRecord(std::vector<std::string>& values, const std::string& rowName,
                          CXMLNode parent = CXMLNode());
    CXMLNode ExportRowdbNode(const std::string& element, const std::string& attribute,
                             const std::string& value, CXMLNode parent = CXMLNode());

    // Writes the file now; false, with the reason in GetLastError(), when it cannot. A
    // document without a root is not written.
    bool Save();

private:
    CXMLNode ParentOr(CXMLNode node) const;
    void ExportFields(CXMLNode row);
    void ExportHeadings(CXMLNode root);

    std::string m_FileName;
    SqlTable* m_pTable = nullptr;
    std::unique_ptr<SqlTable> m_pOwnTable;
    int m_nColumns = 0;
    int m_nRowID = 1;
    std::vector<std::string> m_HeadingValues;
    std::vector<std::string> m_HeadingNames;
    std::vector<std::string>* m_pFieldValues = nullptr;
    std::vector<std::string>* m_pFieldNames = nullptr;
    std::vector<std::string> m_Columns;
    std::vector<std::string> m_KeyColumns;
    int m_nRow = 0;
};

}  // namespace hubparts
