/*
 * Serves tables keyed by a code: sorts them by it, opens the search fields and tells whether a
 * code is already stored.
 */
#include "vodezazeduvaz/documents/DBTCodeTable.h"

#include <utility>

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlSession.h"
#include "tboledb/SqlTable.h"

namespace cratesforms {

IMPLEMENT_DYNAMIC(DBTCodeTable, erp::DBTCodeMaster)

DBTCodeTable::DBTCodeTable(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                           const std::string& name, std::string what, bool findByDescription)
    : erp::DBTCodeMaster(recordClass, document, name, std::move(what)),
      m_bFindByDescription(findByDescription) {}

void DBTCodeTable::OnDefineQuery() {
    erp::DBTCodeMaster::OnDefineQuery();
    // The sort is added to the table that the base class has just set up, so the base call comes
    // first.
    m_pTable->AddSortColumn(GetCode());
}

void DBTCodeTable::OnEnableControlsForFind() {
    GetCode().SetFindable();
    if (m_bFindByDescription) GetDescription().SetFindable();
}

// Only the table's and the column's names, which come from the record, are part of the text.
bool DBTCodeTable::IsCodeStored(const DataStr& code) {
    // The code must be a field of the record itself, as its address gives the column name. Without
    // a connection or record the answer is false, the same as for a code not stored.
    SqlConnection* connection = GetDocument()->GetReadOnlySqlSession()->GetSqlConnection();
    const SqlRecord* record = GetRecord();
    if (!connection || !record) return false;
    return !connection
                ->Query("SELECT 1 FROM " + record->GetTableName() + " WHERE " +
                            record->GetColumnName(&code) + " = ?",
                        {code.GetDbValue()})
                .empty();
}

}  // namespace cratesforms
