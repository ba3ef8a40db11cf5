#pragma once
// A slave data block of one row, keyed by its master. Its row is stored with the document
// unless it holds no data (IsEmptyData), in which case a stored row is deleted.
#include "tbges/DBTObject.h"

class DBTMaster;

class DBTSlave : public DBTObject {
    DECLARE_DYNAMIC(DBTSlave)
public:
    // Without `allowEmpty` a save whose block holds no data is refused.
    DBTSlave(const CRuntimeClass* recordClass, CAbstractFormDoc* document, const std::string& name,
             bool allowEmpty = true);

    DBTMaster* GetMaster() const { return m_pMaster; }
    SqlRecord* GetMasterRecord() const;
    void SetMaster(DBTMaster* master) { m_pMaster = master; }
    bool IsEmptyAllowed() const { return m_bAllowEmpty; }

    // Before the row is stored, at every save: its key from the master.
    virtual void OnPreparePrimaryKey() {}
    virtual bool OnCheckPrimaryKey() { return true; }
    // True when there is nothing to store: by default when every stored column is empty.
    virtual bool IsEmptyData();

    bool PrepareData(bool newRecord) override;
    void StoreData(bool newRecord) override;
    void DeleteData() override;

private:
    DBTMaster* m_pMaster = nullptr;
    bool m_bAllowEmpty;
};
