/*
 * Finds a storage record for updating, by code and with an optional lock. FindRecord stores the
 * code, then the base updater searches through the same kind of hooks as TRStorages: one filter on
 * Storage, with its value in P1.
 */
#include "erp/core/TUStorages.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TUStorages, TableUpdater)

TUStorages::TUStorages(CBaseDocument* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TStorages), document, messages) {}

TableReader::FindResult TUStorages::FindRecord(const DataStr& storage, bool lock) {
    m_Storage = storage;
    // The lock request goes to the base class unchanged.
    return TableUpdater::FindRecord(lock);
}

TStorages* TUStorages::GetRecord() const {
    return RecordAs<TStorages>("TUStorages::GetRecord");
}

void TUStorages::OnDefineQuery() {
    TStorages* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Storage, "P1");
}

void TUStorages::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Storage);
}

bool TUStorages::IsEmptyQuery() {
    return m_Storage.IsEmpty();
}

}  // namespace erp
