/*
 * Checks and stores a block's single row in two passes: PrepareData decides whether the save may
 * go on and fills in the key, then StoreData deletes, updates or inserts. Both treat a row without
 * data as nothing to store, and both leave a read-only block alone.
 */
#include "tbges/DBTSlave.h"

#include "tbges/DBTMaster.h"
#include "tboledb/SqlRecord.h"

IMPLEMENT_DYNAMIC(DBTSlave, DBTObject)

DBTSlave::DBTSlave(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                   const std::string& name, bool allowEmpty)
    : DBTObject(recordClass, document, name), m_bAllowEmpty(allowEmpty) {}

SqlRecord* DBTSlave::GetMasterRecord() const {
    return m_pMaster ? m_pMaster->GetRecord() : nullptr;
}

bool DBTSlave::IsEmptyData() {
    return m_pRecord->IsEmpty();
}

bool DBTSlave::PrepareData(bool) {
    SetError("");
    if (IsReadOnly()) return true;
    if (IsEmptyData()) {
        if (m_bAllowEmpty) return true;
        SetError(GetName() + ": the data are missing");
        return false;
    }
    // The emptiness test comes first, so a key filled in by this call cannot make a blank row
    // count as data.
    OnPreparePrimaryKey();
    if (OnCheckPrimaryKey()) return true;
    if (GetError().empty()) SetError(GetName() + ": the key is not valid");
    return false;
}

void DBTSlave::StoreData(bool) {
    if (IsReadOnly()) return;
    if (IsEmptyData()) {
        Delete(*m_pOldRecord);
        // With no row id, a row filled in later is inserted instead of updating the deleted one.
        m_pRecord->SetRowId(0);
        return;
    }
    // A row read from the database is updated; one the save has not stored yet is inserted.
    if (m_pRecord->GetRowId() != 0 && m_pRecord->GetRowId() == m_pOldRecord->GetRowId())
        Update(*m_pRecord);
    else
        Insert(*m_pRecord);
}

void DBTSlave::DeleteData() {
    if (!IsReadOnly()) Delete(*m_pOldRecord);
}
