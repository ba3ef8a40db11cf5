/*
 * Runs the steps of a document's read, save and deletion on the master row and passes them on to
 * the attached slaves. Reading, preparing and storing go master first, then slaves in attach
 * order; deletion goes the other way round. Preparing and the stored-row check stop at the first
 * refusal.
 */
#include "tbges/DBTMaster.h"

#include "tbges/DBTSlave.h"
#include "tboledb/SqlRecord.h"
#include "tboledb/SqlTable.h"

IMPLEMENT_DYNAMIC(DBTMaster, DBTObject)

DBTMaster::DBTMaster(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                     const std::string& name)
    : DBTObject(recordClass, document, name) {}

// Defined here because destroying the slaves needs the full DBTSlave type, which the header only
// declares.
DBTMaster::~DBTMaster() = default;

void DBTMaster::Attach(DBTSlave* slave) {
    if (!slave) return;
    slave->SetMaster(this);
    m_Slaves.emplace_back(slave);
}

DBTObject* DBTMaster::GetDBTObject(const CRuntimeClass* dbtClass) const {
    if (IsKindOf(dbtClass)) return const_cast<DBTMaster*>(this);
    for (const auto& s : m_Slaves)
        if (s->IsKindOf(dbtClass)) return s.get();
    return nullptr;
}

bool DBTMaster::FindData(bool prepareOld) {
    // The query reads into the record that also holds the key searched for, so a copy is put back
    // when no row is found; the old record and the slaves are then left untouched.
    const auto typed = m_pRecord->Clone();
    Query();
    if (m_pTable->IsEOF()) {
        m_pRecord->Assign(*typed);
        return false;
    }
    OnPrepareAuxColumns(m_pRecord.get());
    if (prepareOld) m_pOldRecord->Assign(*m_pRecord);
    m_bLoaded = true;
    for (const auto& s : m_Slaves) s->FindData(prepareOld);
    return true;
}

void DBTMaster::InitData() {
    DBTObject::InitData();
    for (const auto& s : m_Slaves) s->InitData();
}

bool DBTMaster::PrepareData(bool newRecord) {
    SetError("");
    if (!IsReadOnly()) {
        if (newRecord) OnPreparePrimaryKey();
        if (!OnCheckPrimaryKey()) {
            if (GetError().empty()) SetError(GetName() + ": the key is not valid");
            return false;
        }
    }
    for (const auto& s : m_Slaves)
        if (!s->PrepareData(newRecord)) return false;
    return true;
}

void DBTMaster::StoreData(bool newRecord) {
    if (!IsReadOnly()) {
        // Row id 0 marks a record with no stored row, so it is inserted even when newRecord is
        // false.
        if (newRecord || m_pRecord->GetRowId() == 0)
            Insert(*m_pRecord);
        else
            Update(*m_pRecord);
    }
    for (const auto& s : m_Slaves) s->StoreData(newRecord);
}

void DBTMaster::DeleteData() {
    for (auto it = m_Slaves.rbegin(); it != m_Slaves.rend(); ++it) (*it)->DeleteData();
    // Deletes by the record as read, since the current one may have been edited.
    if (!IsReadOnly()) Delete(*m_pOldRecord);
}

bool DBTMaster::IsStoredAsRead() {
    SetError("");
    if (!DBTObject::IsStoredAsRead()) return false;
    for (const auto& s : m_Slaves) {
        if (s->IsStoredAsRead()) continue;
        // The slave's reason is copied up so that the caller can read it from the master.
        SetError(s->GetError());
        return false;
    }
    return true;
}

void DBTMaster::KeepState() {
    DBTObject::KeepState();
    for (const auto& s : m_Slaves) s->KeepState();
}

void DBTMaster::RestoreState() {
    DBTObject::RestoreState();
    for (const auto& s : m_Slaves) s->RestoreState();
}

void DBTMaster::DropState() {
    DBTObject::DropState();
    for (const auto& s : m_Slaves) s->DropState();
}

void DBTMaster::ClearReadOnly() {
    DBTObject::ClearReadOnly();
    for (const auto& s : m_Slaves) s->ClearReadOnly();
}
