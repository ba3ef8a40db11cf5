#pragma once
// Extra columns that a library adds to a host table. The host attaches one set object to
// every record of the host class it extends; its columns are bound on that record.
#include <string>
#include <vector>

#include "tbgeneric/DataObj.h"

class SqlRecord;

class SqlAddOnFieldsColumn : public CObject {
    DECLARE_DYNAMIC(SqlAddOnFieldsColumn)
public:
    // Binds the set's columns on the host record from `startIndex`; returns the next index.
    virtual int BindAddOnFields(int startIndex) { return startIndex; }
    // The set's own starting values, after the record's defaults.
    virtual void InitAddOnFields() {}
    // Takes the set's values from the same set of another record.
    virtual void ModifyAddOnFieldsValue(const SqlRecord&) {}

    const std::string& GetTableName() const;
    SqlRecord* GetMasterRecord() const { return m_pRecord; }
    // The set's stored columns, in order: those it bound on its record (listed by the set itself
    // only while it has no record).
    std::vector<std::string> GetColumnNames() const;

protected:
    SqlAddOnFieldsColumn() = default;
    // Adds the column to the set's list and binds it on the host record.
    void BindDataObj(int index, const std::string& name, DataObj& obj);
    // Binds a local column on the host record: it travels with the record, is never stored
    // and is not in the set's list of columns.
    void BindLocalDataObj(int index, const std::string& name, DataObj& obj, int length = 0);

private:
    friend class SqlRecord;

    SqlRecord* m_pRecord = nullptr;
    // The columns bound while the set has no record.
    std::vector<std::string> m_ColumnNames;
};
