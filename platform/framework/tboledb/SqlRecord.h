#pragma once
// A record: the data objects of one row of a table or view, bound to their columns in the
// table's order. Local columns travel with the record but are never stored. Extra column
// sets that other libraries attach to the record's class are bound after its own columns.
#include <memory>
#include <string>
#include <vector>

#include "tbgeneric/DataObj.h"

class SqlAddOnFieldsColumn;
class SqlConnection;
struct SqlRecordLayout;

class SqlRecord : public CObject {
    DECLARE_DYNAMIC(SqlRecord)
public:
    enum RecordType { TABLE_TYPE = 1, VIEW_TYPE = 2 };

    struct Column {
        // Kept once for the process: the thousands of line records of a long document share
        // their names.
        const std::string& name;
        DataObj* obj;
        bool local;
        int length;
        SqlAddOnFieldsColumn* addOn;  // the set that bound the column, null for the record's own
    };

    explicit SqlRecord(const std::string& tableName, SqlConnection* connection = nullptr,
                       int type = TABLE_TYPE, bool = false);
    ~SqlRecord() override;
    SqlRecord(const SqlRecord&) = delete;

    const std::string& GetTableName() const { return m_TableName; }
    bool IsView() const { return m_nType == VIEW_TYPE; }

    // Binds the record's columns; derived records override it and call it from their
    // constructor.
    virtual void BindRecord() {}
    void BindDataObj(int index, const std::string& name, DataObj& obj);
    void BindLocalDataObj(int index, const std::string& name, DataObj& obj, int length = 0,
                          bool = true);
    // Closes the binding: binds the extra column sets of the class and keeps the values the
    // constructor gave as the record's defaults.
    void EndBindData(int index);
    // The next free column index.
    int GetBindPosition() const { return static_cast<int>(m_Columns.size()); }

    // Back to the constructor's values, then the extra sets' own starting values.
    void Init();
    // Copies every column; by position for the same class, by name otherwise.
    void Assign(const SqlRecord& other);
    SqlRecord& operator=(const SqlRecord& other) {
        Assign(other);
        return *this;
    }
    // A new record of the same class holding the same values.
    std::unique_ptr<SqlRecord> Clone() const;
    bool IsEqual(const SqlRecord& other) const;
    // True when every stored column is empty.
    bool IsEmpty() const;

    int GetSize() const { return static_cast<int>(m_Columns.size()); }
    const Column& GetAt(int index) const { return m_Columns.at(static_cast<size_t>(index)); }
    const std::vector<Column>& GetColumns() const { return m_Columns; }
    std::string GetColumnName(const DataObj* obj) const;
    DataObj* GetDataObjFromColumnName(const std::string& name) const;
    int GetIndexFromDataObj(const DataObj* obj) const;
    bool Owns(const DataObj* obj) const { return GetIndexFromDataObj(obj) >= 0; }

    // The record's extra column set of the given class, null when it has none.
    SqlAddOnFieldsColumn* GetAddOnFields(const CRuntimeClass* setClass) const;
    const std::vector<std::unique_ptr<SqlAddOnFieldsColumn>>& GetAddOnFieldsList() const {
        return m_AddOnFields;
    }
    // Each extra column set of the record takes what it wants of `other`'s values (see
    // SqlAddOnFieldsColumn::ModifyAddOnFieldsValue); the record's own columns stay.
    void ModifyAddOnFieldsValue(const SqlRecord& other);

    // Identity of the stored row the record was read from or written to (0 for none).
    long long GetRowId() const { return m_nRowId; }
    void SetRowId(long long rowId) { m_nRowId = rowId; }
    // Whether a document's save writes the record (a row of a data block): true unless code
    // marks it otherwise. Copied by Assign.
    void SetStorable(bool storable = true) { m_bStorable = storable; }
    bool IsStorable() const { return m_bStorable; }
    // Values the constructor gave, in column order (the schema's defaults).
    const std::vector<DbValue>& GetDefaults() const;

private:
    // No two columns share a name (without regard to case).
    bool HasUniqueColumnNames() const;
    // The columns are named as in `layout`, in the same order.
    bool SameNames(const SqlRecordLayout& layout) const;
    friend class SqlAddOnFieldsColumn;

    void AddColumn(int index, const std::string& name, DataObj& obj, bool local, int length);

    std::string m_TableName;
    int m_nType;
    std::vector<Column> m_Columns;
    // Shared with the other records of the class whose constructor gave the same values.
    std::shared_ptr<const std::vector<DbValue>> m_pDefaults;
    // The names and defaults the class was last bound with, while this record binds.
    std::shared_ptr<const SqlRecordLayout> m_pLayout;
    std::vector<std::unique_ptr<SqlAddOnFieldsColumn>> m_AddOnFields;
    SqlAddOnFieldsColumn* m_pBindingAddOn = nullptr;
    long long m_nRowId = 0;
    bool m_bStorable = true;
    // Binding is over (EndBindData): a column bound later is checked on its own.
    bool m_bBound = false;
};

// The record's extra column set of the class Set; null without a record or such a set.
template <class Set>
Set* AddOnFieldsOf(const SqlRecord* record) {
    return record ? dynamic_cast<Set*>(record->GetAddOnFields(RUNTIME_CLASS(Set))) : nullptr;
}

// Copy construction and assignment of a record class: a fresh binding, then the values.
#define TB_RECORD_COPY(cls)              \
    cls(const cls& other) : cls(false) { \
        Assign(other);                   \
    }                                    \
    cls& operator=(const cls& other) {   \
        Assign(other);                   \
        return *this;                    \
    }
