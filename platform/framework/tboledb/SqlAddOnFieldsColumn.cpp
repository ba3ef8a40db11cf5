#include "tboledb/SqlAddOnFieldsColumn.h"

#include "tboledb/SqlRecord.h"

IMPLEMENT_DYNAMIC(SqlAddOnFieldsColumn, CObject)

const std::string& SqlAddOnFieldsColumn::GetTableName() const {
    static const std::string none;
    return m_pRecord ? m_pRecord->GetTableName() : none;
}

void SqlAddOnFieldsColumn::BindDataObj(int index, const std::string& name, DataObj& obj) {
    // The record keeps which set bound each column: copied here too, the names would cost a
    // second string for every column of every record.
    if (!m_pRecord) {
        m_ColumnNames.push_back(name);
        return;
    }
    m_pRecord->BindDataObj(index, name, obj);
}

std::vector<std::string> SqlAddOnFieldsColumn::GetColumnNames() const {
    if (!m_pRecord) return m_ColumnNames;
    std::vector<std::string> names;
    for (const auto& column : m_pRecord->GetColumns())
        if (column.addOn == this && !column.local) names.push_back(column.name);
    return names;
}

void SqlAddOnFieldsColumn::BindLocalDataObj(int index, const std::string& name, DataObj& obj,
                                            int length) {
    if (m_pRecord) m_pRecord->BindLocalDataObj(index, name, obj, length);
}
