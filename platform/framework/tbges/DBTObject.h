#pragma once
// A data block: the record(s) of one table that a document reads, edits and saves. Its query
// is defined once (OnDefineQuery, on m_pTable) and its parameters given before each read
// (OnPrepareQuery). The old record is the version read from the database, kept until the
// document reads again, so that a save or a deletion and the steps after it can compare.
#include <memory>
#include <string>

#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/RuntimeClass.h"

class CAbstractFormDoc;
class DataObj;
class SqlRecord;
class SqlTable;

class DBTObject : public CObject {
    DECLARE_DYNAMIC(DBTObject)
public:
    DBTObject(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
              const std::string& name);
    ~DBTObject() override;
    DBTObject(const DBTObject&) = delete;
    DBTObject& operator=(const DBTObject&) = delete;

    // Why a save or deletion is refused when another user committed a change to its rows
    // after they were read.
    static constexpr const char* kChangedByAnotherUser = "changed by another user: read it again";

    const std::string& GetName() const { return m_Name; }
    CAbstractFormDoc* GetDocument() const { return m_pDocument; }
    // The block's record (of a buffered block: the prototype its grid columns are bound to).
    SqlRecord* GetRecord() const { return m_pRecord.get(); }
    // The block's record as the class `T` it was made of: a release assertion, reported for
    // `method`, when it is none (then null).
    template <class T>
    T* RecordAs(const char* method) const {
        T* record = dynamic_cast<T*>(GetRecord());
        TB_ASSERT(record, method);
        return record;
    }
    SqlRecord* GetOldRecord() const { return m_pOldRecord.get(); }
    SqlTable* GetTable() const { return m_pTable.get(); }

    // A read-only block is read with the document but never written or deleted by it.
    void SetReadOnly(bool readOnly = true) { m_bReadOnly = readOnly; }
    bool IsReadOnly() const { return m_bReadOnly; }

    // The reason of the last refused check, and the data object in error.
    void SetError(const std::string& text, DataObj* column = nullptr);
    const std::string& GetError() const { return m_Error; }
    DataObj* GetErrorColumn() const { return m_pErrorColumn; }

    // Reads the block from the database for the current master; with `prepareOld` what was
    // read also becomes the old data. True when a row was found.
    virtual bool FindData(bool prepareOld = true);
    // With `fromDatabase` reads again; without it only makes sure the block holds the data
    // of the current master record, keeping the changes in memory.
    void Reload(bool fromDatabase = true);

    // Hooks.
    virtual void OnDefineQuery() {}
    virtual void OnPrepareQuery() {}
    // Local columns of a record just read.
    virtual void OnPrepareAuxColumns(SqlRecord* /*record*/) {}
    virtual void OnDisableControlsAlways() {}
    virtual void OnDisableControlsForEdit() {}
    virtual void OnDisableControlsForAddNew() {}
    virtual void OnEnableControlsForFind() {}

    // The document's road (not for the libraries' code).
    // Empty data for a new record (also the old data).
    virtual void InitData();
    // Keys prepared and checked before the save; false with the error set.
    virtual bool PrepareData(bool newRecord) = 0;
    virtual void StoreData(bool newRecord) = 0;
    virtual void DeleteData() = 0;
    // Inside the save's (or deletion's) transaction, before anything is written: whether the
    // stored rows the block writes back or deletes are still those it read. False, with the
    // error set, when another user changed or deleted one since: writing the block then would
    // undo what the other user committed.
    virtual bool IsStoredAsRead();
    // The data before the save's key step, put back when the save fails (nothing when none
    // was kept) and dropped when it succeeds.
    virtual void KeepState();
    virtual void RestoreState();
    virtual void DropState();
    // Every data object editable again before a mode's hooks lock some.
    virtual void ClearReadOnly();

protected:
    std::unique_ptr<SqlRecord> NewRecord() const;
    void Define();
    // Runs the query; the table is on the first row, or at its end.
    void Query();
    static void ClearReadOnly(SqlRecord& record);
    // Whether the stored row `read` came from still holds what the block's query read; sets
    // the error when not.
    bool IsStoredAsRead(const SqlRecord& read);
    // Writes on the document's updatable session; database errors throw SqlException.
    void Insert(SqlRecord& record) const;
    void Update(SqlRecord& record) const;
    void Delete(SqlRecord& record) const;
    // The same through one writer for many rows of this block's record class (NewWriter):
    // each statement is prepared once for them all.
    std::unique_ptr<SqlTable> NewWriter() const;
    static void Insert(SqlTable& writer, SqlRecord& record);
    static void Delete(SqlTable& writer, SqlRecord& record);

    std::unique_ptr<SqlRecord> m_pRecord;
    std::unique_ptr<SqlRecord> m_pOldRecord;
    std::unique_ptr<SqlTable> m_pTable;
    bool m_bLoaded = false;

private:
    const CRuntimeClass* m_pRecordClass;
    CAbstractFormDoc* m_pDocument;
    std::string m_Name;
    bool m_bReadOnly = false;
    bool m_bDefined = false;
    std::string m_Error;
    DataObj* m_pErrorColumn = nullptr;
    std::unique_ptr<SqlRecord> m_pKept;
    long long m_nKeptOldRowId = 0;
};
