/*
 * Finds a storage record by code. The code passes from FindRecord through m_Storage to the hooks,
 * which bind it to parameter P1 of a filter on the Storage column.
 */
#include "erp/core/TRStorages.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRStorages, TableReader)

TRStorages::TRStorages(CBaseDocument* document) : TableReader(RUNTIME_CLASS(TStorages), document) {}

TableReader::FindResult TRStorages::FindRecord(const DataStr& storage) {
    m_Storage = storage;
    return TableReader::FindRecord();
}

TStorages* TRStorages::GetRecord() const {
    return RecordAs<TStorages>("TRStorages::GetRecord");
}

void TRStorages::OnDefineQuery() {
    TStorages* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Storage, "P1");
}

void TRStorages::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Storage);
}

bool TRStorages::IsEmptyQuery() {
    // A blank code is reported as an empty query rather than searched for.
    return m_Storage.IsEmpty();
}

}  // namespace erp
