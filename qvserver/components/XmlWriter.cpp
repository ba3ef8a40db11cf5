/*
 * Builds an XML document in memory from table rows, single records or string rows, and writes it
 * to the file in Save, which the destructor also calls. Headings creates the root that rows hang
 * from; ExportTable calls it itself, then passes each table row to ExportRecord. Names and value
 * counts are checked before the elements they concern are created, so a refused call throws
 * without filling part of a row. m_pTable is the table in use, and m_pOwnTable holds it only when
 * the writer opened it.
 */
#include "qvserver/components/XmlWriter.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataDbl.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"

namespace hubparts {

IMPLEMENT_DYNCREATE(XmlWriter, CXMLDocumentObject)

namespace {
// "Dati Accessori" is no XML name.
constexpr const char* kHeadingBlock = "DatiAccessori";

// Tabs and line breaks count too. Bytes of multi-byte UTF-8 characters are outside 1 to 31 whether
// char is signed or not, so they pass unchanged.
std::string ControlsToSpaces(std::string text) {
    for (char& c : text)
        if (c >= 1 && c <= 31) c = ' ';
    return text;
}

// Adding 0.0 turns -0.0 into 0.0, so no "-0" is written for it. The fixed form avoids exponents; a
// number such as 1e70 needs 71 digits, does not fit the buffer and takes the cwsprintf branch.
std::string DecimalText(double value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value + 0.0, std::chars_format::fixed);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : cwsprintf("%.6f", value);
}

// XML Schema forms: xs:boolean, xs:decimal, xs:date or xs:dateTime; the empty date has none.
std::string XmlText(const DataObj& value) {
    if (const auto* flag = dynamic_cast<const DataBool*>(&value)) return *flag ? "true" : "false";
    if (const auto* date = dynamic_cast<const DataDate*>(&value)) {
        if (date->IsEmpty()) return {};
        if (!date->IsFullDate())
            return cwsprintf("%04d-%02d-%02d", date->Year(), date->Month(), date->Day());
        return cwsprintf("%04d-%02d-%02dT%02d:%02d:%02d", date->Year(), date->Month(), date->Day(),
                         date->Hour(), date->Minute(), date->Second());
    }
    if (const auto* number = dynamic_cast<const DataDbl*>(&value))
        return DecimalText(DataDbl::Round(number->GetValue(), number->GetDecimals()));
    return value.FormatData();
}

void RequireName(const std::string& name) {
    if (!CXMLNode::IsValidName(name))
        throw std::invalid_argument("XmlWriter: \"" + name + "\" is not an XML name");
}

void RequireValues(size_t values, size_t names, const char* what) {
    if (values < names)
        throw std::invalid_argument(
            cwsprintf("XmlWriter: %zu %s values for %zu names", values, what, names));
}
}  // namespace

XmlWriter::XmlWriter() = default;

// If a database call throws here, the destructor does not run, so no file is saved; m_pOwnTable
// still frees the table.
XmlWriter::XmlWriter(const std::string& fileName, SqlRecord* record) : m_FileName(fileName) {
    Initialize(false);
    if (!record) return;
    m_nColumns = record->GetSize();
    m_pOwnTable = std::make_unique<SqlTable>(record, AfxGetDefaultSqlSession());
    m_pOwnTable->Open(false, false, 0, true);
    m_pOwnTable->SelectAll();
    m_pOwnTable->Query();
    m_pTable = m_pOwnTable.get();
}

// Saves even after an earlier Save, so rows added since then reach the file. Without a file name
// or a root there is nothing to save.
XmlWriter::~XmlWriter() {
    if (m_pOwnTable && m_pOwnTable->IsOpen()) m_pOwnTable->Close();
    try {
        if (!m_FileName.empty() && !GetRoot().IsNull() && !Save())
            AfxTBMessageBox(GetLastError(), MB_ICONSTOP);
    } catch (...) {
        // A destructor must not throw; the box is all the report there can be.
    }
}

bool XmlWriter::Save() {
    if (GetRoot().IsNull()) return false;
    return SaveXMLFile(m_FileName, true);
}

void XmlWriter::SetTable(SqlTable* table) {
    if (!table || table->IsEmpty()) return;
    // The test keeps the writer's own table alive when that same table is passed in.
    if (table != m_pOwnTable.get()) m_pOwnTable.reset();
    m_pTable = table;
    m_nColumns = table->GetRecord()->GetSize();
    table->MoveFirst();
}

void XmlWriter::SetAccessorHeadings(const std::vector<std::string>& names,
                                    const std::vector<std::string>& values) {
    m_HeadingNames = names;
    m_HeadingValues = values;
}

void XmlWriter::SetAccessorFields(std::vector<std::string>& names,
                                  std::vector<std::string>& values) {
    m_pFieldNames = &names;
    m_pFieldValues = &values;
}

void XmlWriter::Headings(const std::string& rootName) {
    std::string name = rootName;
    if (name.empty() && m_pTable) name = m_pTable->GetRecord()->GetTableName();
    if (name.empty()) name = "root";
    // Checked before Initialize, so a bad name throws with the current document still in place.
    RequireName(name);
    Initialize(false);
    CreateRoot(name);
}

CXMLNode XmlWriter::ParentOr(CXMLNode node) const {
    if (!node.IsNull()) return node;
    CXMLNode root = GetRoot();
    if (root.IsNull()) throw std::logic_error("XmlWriter: no root element; Headings comes first");
    return root;
}

void XmlWriter::ExportHeadings(CXMLNode root) {
    if (m_HeadingValues.empty()) return;
    // The counts are passed the other way round than for fields: here the values decide how many
    // elements are written, and surplus names are ignored.
    RequireValues(m_HeadingNames.size(), m_HeadingValues.size(), "heading");
    for (size_t i = 0; i < m_HeadingValues.size(); ++i) RequireName(m_HeadingNames[i]);
    CXMLNode block = root.CreateNewChild(kHeadingBlock);
    for (size_t i = 0; i < m_HeadingValues.size(); ++i)
        block.CreateNewChild(m_HeadingNames[i]).SetText(m_HeadingValues[i]);
}

void XmlWriter::ExportTable(const std::string& rootName, bool titles) {
    Headings(rootName);
    // Without a table the document with its bare root is saved at once; with one, the file waits
    // for Save or the destructor.
    if (!m_pTable) {
        Save();
        return;
    }
    ExportHeadings(GetRoot());
    int number = 0;
    for (m_pTable->MoveFirst(); !m_pTable->IsEOF(); m_pTable->MoveNext()) {
        CXMLNode row = ExportRowdbNode("dbrow", "num", std::to_string(++number));
        ExportRecord(row, titles, nullptr);
    }
    m_pTable->MoveFirst();
}

void XmlWriter::ExportFields(CXMLNode row) {
    if (!m_pFieldNames || !m_pFieldValues) return;
    std::vector<std::string>& names = *m_pFieldNames;
    std::vector<std::string>& values = *m_pFieldValues;
    RequireValues(values.size(), names.size(), "field");
    for (const std::string& name : names) RequireName(name);
    // Values are taken from the front: two names and six values serve three records, and a fourth
    // throws in RequireValues.
    for (const std::string& name : names) {
        row.CreateNewChild(name).SetText(values.front());
        values.erase(values.begin());
    }
}

CXMLNode XmlWriter::ExportRecord(CXMLNode row, bool /*titles*/, SqlRecord* record) {
    row = ParentOr(row);
    SqlRecord* source = record ? record : (m_pTable ? m_pTable->GetRecord() : nullptr);
    // Texts are collected and names checked before ExportFields runs, so a bad column name throws
    // while the accessor values are still unconsumed.
    std::vector<std::pair<std::string, std::string>> columns;
    if (source && !source->IsEmpty()) {
        // Titles are asked for by the flag, but columns have none: the names serve.
        const int count = std::min(record ? source->GetSize() : m_nColumns, source->GetSize());
        for (int i = 0; i < count; ++i) {
            const SqlRecord::Column& column = source->GetAt(i);
            if (column.local) continue;
            const std::string text = ControlsToSpaces(XmlText(*column.obj));
            // The empty date gives an empty text, so its column gets no element.
            if (column.name.empty() || text.empty()) continue;
            columns.emplace_back(ToUpper(column.name), text);
            RequireName(columns.back().first);
        }
    }
    ExportFields(row);
    if (!source) return row;
    if (record) m_nColumns = record->GetSize();
    if (source->IsEmpty()) return row;
    for (const auto& [name, text] : columns) row.CreateNewChild(name).SetText(text);
    if (m_nRowID) {
        std::string key;
        // Texts are joined without a separator, "12" and "7" giving "127"; a name that yields no
        // object adds nothing.
        for (const std::string& name : m_KeyColumns)
            if (const DataObj* obj = source->GetDataObjFromColumnName(name)) key += obj->Str();
        row.CreateNewChild("ROW_ID").SetText(key);
    }
    return row;
}

CXMLNode XmlWriter::ExportRecord(std::vector<std::string>& values, const std::string& rowName,
                                 CXMLNode parent) {
    parent = ParentOr(parent);
    RequireValues(values.size(), m_Columns.size(), "column");
    RequireName(rowName);
    // Checked before the row is created, so a refused call adds no element and uses up no number.
    for (size_t i = 0; i < m_Columns.size(); ++i)
        if (!values[i].empty() && !m_Columns[i].empty()) RequireName(m_Columns[i]);
    CXMLNode row = ExportRowdbNode(rowName, "num", std::to_string(++m_nRow), parent);
    for (size_t i = 0; i < m_Columns.size(); ++i) {
        // Values match columns by position: for columns A, B, C, the values "1", "", "3" give only
        // A and C.
        if (values[i].empty() || m_Columns[i].empty()) continue;
        values[i] = ControlsToSpaces(values[i]);
        row.CreateNewChild(m_Columns[i]).SetText(values[i]);
    }
    return row;
}

CXMLNode XmlWriter::ExportRowdbNode(const std::string& element, const std::string& attribute,
                                    const std::string& value, CXMLNode parent) {
    parent = ParentOr(parent);
    RequireName(element);
    RequireName(attribute);
    CXMLNode node = parent.CreateNewChild(element);
    node.SetAttribute(attribute, value);
    return node;
}

}  // namespace hubparts
