#include "qvteleaccise/dbl/HKLCodeTable.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlRecord.h"
#include "tboledb/SqlTable.h"

namespace excisetables {

IMPLEMENT_DYNAMIC(HKLCodeTable, HotKeyLink)

HKLCodeTable::HKLCodeTable(const CRuntimeClass* recordClass, const char* document, char separator)
    : HotKeyLink(recordClass, std::string("Calicore.QVTeleAccise.Documents.") + document),
      m_Separator(separator) {}

SqlRecord* HKLCodeTable::CheckedRecord(const CRuntimeClass* recordClass) const {
    const std::string method = std::string(GetRuntimeClass()->m_lpszClassName) + "::GetRecord";
    TB_ASSERT(m_pRecord->IsKindOf(recordClass), method.c_str());
    return m_pRecord->IsKindOf(recordClass) ? m_pRecord.get() : nullptr;
}

DataObj* HKLCodeTable::GetDataObj() const {
    return GetCodeColumn();
}

std::string HKLCodeTable::FormatComboItem(SqlRecord* record) {
    const int code = m_pRecord->GetIndexFromDataObj(GetCodeColumn());
    const int description = m_pRecord->GetIndexFromDataObj(GetDescriptionColumn());
    if (!record || code < 0 || description < 0 ||
        record->GetRuntimeClass() != m_pRecord->GetRuntimeClass())
        return {};
    return record->GetAt(code).obj->FormatData() + m_Separator +
           record->GetAt(description).obj->FormatData();
}

void HKLCodeTable::OnDefineQuery(SelectionType selectionType) {
    DataObj* code = GetCodeColumn();
    DataObj* description = GetDescriptionColumn();
    m_pTable->SelectAll();
    if (code && description)
        DefineCodeQuery(*code, *description, selectionType, ComboQuery::BY_CODE);
}

void HKLCodeTable::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    const std::string method = std::string(GetRuntimeClass()->m_lpszClassName) + "::OnPrepareQuery";
    PrepareCodeQuery(pDataObj, selectionType, ComboQuery::BY_CODE, method.c_str());
}

}  // namespace excisetables
