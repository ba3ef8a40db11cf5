/*
 * Holds a block's current record, its old version and the table that queries them, and supplies
 * the single-row steps that derived blocks build on. A read defines the query once, sets its
 * parameters, runs it and can then copy the result to the old record. Reads use the document's
 * read-only session, writes go through separate tables on its updatable session. KeepState comes
 * before a save's changes, then RestoreState on failure or DropState on success.
 */
#include "tbges/DBTObject.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlRecord.h"
#include "tboledb/SqlTable.h"

IMPLEMENT_DYNAMIC(DBTObject, CObject)

DBTObject::DBTObject(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                     const std::string& name)
    : m_pRecordClass(recordClass), m_pDocument(document), m_Name(name) {
    m_pRecord = NewRecord();
    m_pOldRecord = NewRecord();
    // The table is given this record's address, so later code changes the contents with Assign or
    // Init and does not replace the object.
    m_pTable = std::make_unique<SqlTable>(m_pRecord.get(),
                                          document ? document->GetReadOnlySqlSession() : nullptr);
}

DBTObject::~DBTObject() = default;

std::unique_ptr<SqlRecord> DBTObject::NewRecord() const {
    CObject* object = m_pRecordClass ? m_pRecordClass->CreateObject() : nullptr;
    std::unique_ptr<SqlRecord> record(dynamic_cast<SqlRecord*>(object));
    // An object of another class leaves record null after the cast and would otherwise leak.
    if (!record) delete object;
    // A block without a record class of its own still works, on a record with no columns.
    if (!TB_ASSERT(record, "DBTObject::DBTObject")) record = std::make_unique<SqlRecord>("");
    return record;
}

void DBTObject::SetError(const std::string& text, DataObj* column) {
    m_Error = text;
    m_pErrorColumn = column;
}

void DBTObject::Define() {
    if (m_bDefined) return;
    m_pTable->Open();
    OnDefineQuery();
    if (m_pDocument) m_pDocument->ModifyDBTDefineQuery(this, m_pTable.get());
    // Set last, so a definition that throws is tried again at the next query.
    m_bDefined = true;
}

void DBTObject::Query() {
    Define();
    OnPrepareQuery();
    // The document's hook runs after the block's own, so it can adjust parameters already set.
    if (m_pDocument) m_pDocument->ModifyDBTPrepareQuery(this, m_pTable.get());
    m_pTable->Query();
}

void DBTObject::Reload(bool fromDatabase) {
    if (fromDatabase || !m_bLoaded) FindData(true);
}

bool DBTObject::FindData(bool prepareOld) {
    Query();
    const bool found = !m_pTable->IsEOF();
    // No row still counts as loaded: the record is emptied and Reload(false) will not query again.
    if (!found)
        m_pRecord->Init();
    else
        OnPrepareAuxColumns(m_pRecord.get());
    if (prepareOld) m_pOldRecord->Assign(*m_pRecord);
    m_bLoaded = true;
    return found;
}

void DBTObject::InitData() {
    m_pRecord->Init();
    m_pOldRecord->Init();
    m_bLoaded = true;
}

void DBTObject::KeepState() {
    m_pKept = m_pRecord->Clone();
    // Only the row id of the old record is kept; RestoreState does not put back its other values.
    m_nKeptOldRowId = m_pOldRecord->GetRowId();
}

// A save rolled back after its writes leaves the row read where it was: the old record names
// it again, so that the next save replaces it.
void DBTObject::RestoreState() {
    if (!m_pKept) return;
    m_pRecord->Assign(*m_pKept);
    m_pOldRecord->SetRowId(m_nKeptOldRowId);
    m_pKept.reset();
}

void DBTObject::DropState() {
    m_pKept.reset();
}

bool DBTObject::IsStoredAsRead(const SqlRecord& read) {
    if (m_pTable->IsStoredAsRead(read)) return true;
    SetError(read.GetTableName() + ": " + kChangedByAnotherUser);
    return false;
}

bool DBTObject::IsStoredAsRead() {
    // A read-only block writes nothing and an unloaded one has read nothing to compare.
    if (IsReadOnly() || !m_bLoaded) return true;
    return IsStoredAsRead(*m_pOldRecord);
}

void DBTObject::ClearReadOnly(SqlRecord& record) {
    for (const auto& c : record.GetColumns()) c.obj->SetReadOnly(false);
}

void DBTObject::ClearReadOnly() {
    ClearReadOnly(*m_pRecord);
}

std::unique_ptr<SqlTable> DBTObject::NewWriter() const {
    return std::make_unique<SqlTable>(
        m_pRecord.get(), m_pDocument ? m_pDocument->GetUpdatableSqlSession() : nullptr);
}

void DBTObject::Insert(SqlTable& writer, SqlRecord& record) {
    writer.SetWriteRecord(&record);
    writer.AddNew(false);
    writer.Update();
}

void DBTObject::Delete(SqlTable& writer, SqlRecord& record) {
    // Row id 0 means there is no stored row to delete.
    if (record.GetRowId() == 0) return;
    writer.SetWriteRecord(&record);
    writer.Delete();
}

void DBTObject::Insert(SqlRecord& record) const {
    Insert(*NewWriter(), record);
}

void DBTObject::Update(SqlRecord& record) const {
    SqlTable writer(&record, m_pDocument ? m_pDocument->GetUpdatableSqlSession() : nullptr);
    writer.Edit();
    writer.Update();
}

void DBTObject::Delete(SqlRecord& record) const {
    Delete(*NewWriter(), record);
}
