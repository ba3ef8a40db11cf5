#pragma once
// The master data block: the document's main record, one row, and the slaves attached to
// it. Its query finds the row whose key the record holds.
#include <memory>
#include <vector>

#include "tbges/DBTObject.h"

class DBTSlave;

class DBTMaster : public DBTObject {
    DECLARE_DYNAMIC(DBTMaster)
public:
    DBTMaster(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
              const std::string& name);
    ~DBTMaster() override;

    // Takes the slave; slaves are read, saved and deleted in the order attached.
    void Attach(DBTSlave* slave);
    const std::vector<std::unique_ptr<DBTSlave>>& GetSlaves() const { return m_Slaves; }
    // The block of `dbtClass` (this one or a slave), null when none.
    DBTObject* GetDBTObject(const CRuntimeClass* dbtClass) const;

    // Before a new record is stored: its key (and number).
    virtual void OnPreparePrimaryKey() {}
    virtual bool OnCheckPrimaryKey() { return true; }

    // The record whose key the record holds, with its slaves. When none is found the record
    // keeps what it held.
    bool FindData(bool prepareOld = true) override;
    void InitData() override;
    bool PrepareData(bool newRecord) override;
    void StoreData(bool newRecord) override;
    void DeleteData() override;
    // The master's row and every slave's.
    bool IsStoredAsRead() override;
    void KeepState() override;
    void RestoreState() override;
    void DropState() override;
    void ClearReadOnly() override;

private:
    std::vector<std::unique_ptr<DBTSlave>> m_Slaves;
};
