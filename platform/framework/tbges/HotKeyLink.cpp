/*
 * Looks up records through one SqlTable per selection type, all fetching into the same m_pRecord.
 * Searches go through RunQuery, which makes the table current in m_pTable, has OnDefineQuery build
 * the query and OnPrepareQuery fill its parameters, then runs it. DefineCodeQuery and
 * PrepareCodeQuery do the work of those two hooks for a lookup by code and description. Since the
 * record is shared, a new search overwrites the previous result.
 */
#include "tbges/HotKeyLink.h"

#include "tbgeneric/DataStr.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlRecord.h"
#include "tboledb/SqlTable.h"

IMPLEMENT_DYNAMIC(HotKeyLinkObj, CObject)
IMPLEMENT_DYNAMIC(HotKeyLink, HotKeyLinkObj)

HotKeyLink::HotKeyLink(const CRuntimeClass* recordClass, const std::string& documentNamespace,
                       SqlConnection* connection)
    : m_DocumentNamespace(documentNamespace), m_pConnection(connection) {
    CObject* object = recordClass ? recordClass->CreateObject() : nullptr;
    m_pRecord.reset(dynamic_cast<SqlRecord*>(object));
    // When the cast fails m_pRecord owns nothing, so the object has to be freed here; deleting
    // null does nothing.
    if (!m_pRecord) delete object;
    TB_ASSERT(m_pRecord, "HotKeyLink::HotKeyLink");
}

HotKeyLink::~HotKeyLink() = default;

void HotKeyLink::RunQuery(DataObj* value, SelectionType selectionType) {
    DataStr none;
    if (!value) value = &none;  // no value typed: searched as an empty code
    // Created at the first search of its type and kept, so the connection is chosen only then.
    auto& table = m_Tables[selectionType];
    if (!table) {
        SqlConnection* connection = m_pConnection ? m_pConnection : AfxGetDefaultSqlConnection();
        table = std::make_unique<SqlTable>(m_pRecord.get(),
                                           connection ? connection->GetDefaultSession() : nullptr);
        table->Open();
    }
    m_pTable = table.get();
    // Defined again for every search: optional filters come and go with their members. The
    // statement itself is prepared once per text by the connection.
    m_pTable->ClearQuery();
    OnDefineQuery(selectionType);
    OnPrepareQuery(value, selectionType);
    m_pTable->Query();
}

TableReader::FindResult HotKeyLink::FindRecord(DataObj* value) {
    RunQuery(value, DIRECT_ACCESS);
    if (m_pTable->IsEOF()) {
        // Clears what an earlier hit left in the record, so a miss does not show old values.
        m_pRecord->Init();
        return TableReader::NOT_FOUND;
    }
    return TableReader::FOUND;
}

std::vector<std::unique_ptr<SqlRecord>> HotKeyLink::Search(DataObj* value, int selectionType) {
    RunQuery(value, static_cast<SelectionType>(selectionType));
    std::vector<std::unique_ptr<SqlRecord>> rows;
    // Cloned because MoveNext refills the one shared record.
    for (; !m_pTable->IsEOF(); m_pTable->MoveNext()) rows.push_back(m_pRecord->Clone());
    return rows;
}

std::vector<std::string> HotKeyLink::SearchComboItems(DataObj* value, int selectionType) {
    RunQuery(value, static_cast<SelectionType>(selectionType));
    // Formatted on the live row: a joined lookup reads the other record's columns too.
    std::vector<std::string> items;
    for (; !m_pTable->IsEOF(); m_pTable->MoveNext()) items.push_back(FormatComboItem(m_pRecord.get()));
    return items;
}

void HotKeyLink::DefineCodeQuery(DataObj& code, DataObj& description, SelectionType selectionType,
                                 ComboQuery combo, const char* param) {
    // A combo searched by code is handled as UPPER_BUTTON; another combo query falls to the
    // default case and gets no filter, parameter or order from this method.
    if (selectionType == COMBO_ACCESS && combo == ComboQuery::BY_CODE) selectionType = UPPER_BUTTON;
    switch (selectionType) {
        case DIRECT_ACCESS:
            m_pTable->AddFilterColumn(code);
            m_pTable->AddParam(param, code);
            m_pTable->AddSortColumn(code);
            break;
        case UPPER_BUTTON:
            m_pTable->AddFilterLike(code);
            m_pTable->AddParam(param, code);
            m_pTable->AddSortColumn(code);
            break;
        case LOWER_BUTTON:
            m_pTable->AddFilterLike(description);
            m_pTable->AddParam(param, description);
            m_pTable->AddSortColumn(description);
            break;
        default:
            break;
    }
}

// The cases mirror those of DefineCodeQuery, so a parameter gets a value only where that method
// added it. Both calls therefore need the same selection type, combo and parameter name.
void HotKeyLink::PrepareCodeQuery(DataObj* pDataObj, SelectionType selectionType, ComboQuery combo,
                                  const char* method, const char* param) {
    TB_ASSERT(pDataObj->IsKindOf(RUNTIME_CLASS(DataStr)), method);
    if (selectionType == DIRECT_ACCESS)
        m_pTable->SetParamValue(param, *pDataObj);
    else if (selectionType == UPPER_BUTTON || selectionType == LOWER_BUTTON ||
             (selectionType == COMBO_ACCESS && combo == ComboQuery::BY_CODE))
        m_pTable->SetParamLike(param, *pDataObj);
}

std::string HotKeyLink::FormatComboItem(SqlRecord* record) {
    const DataObj* code = GetDataObj();
    // The position comes from m_pRecord, which owns the code column, and is then used on the
    // record passed in. That record may be a copy but must have the same layout.
    const int index = m_pRecord->GetIndexFromDataObj(code);
    if (!record || index < 0) return {};
    return record->GetAt(index).obj->FormatData();
}
