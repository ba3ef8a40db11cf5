#include "tboledb/SqlAddOnFieldsColumn.h"

#include "tboledb/SqlRecord.h"

IMPLEMENT_DYNAMIC(SqlAddOnFieldsColumn, CObject)

const std::string& SqlAddOnFieldsColumn::GetTableName() const {
    static const std::string none;
    return m_pRecord ? m_pRecord->GetTableName() : none;
}

void SqlAddOnFieldsColumn::BindDataObj(int index, const std::string& name, DataObj& obj) {
    m_ColumnNames.push_back(name);
    if (m_pRecord) m_pRecord->BindDataObj(index, name, obj);
}

void SqlAddOnFieldsColumn::BindLocalDataObj(int index, const std::string& name, DataObj& obj,
                                            int length) {
    if (m_pRecord) m_pRecord->BindLocalDataObj(index, name, obj, length);
}
