#pragma once
// Reads one row of a table by its keys. A reader is defined once and used for many keys:
// its statement is prepared on the first search and only rebound afterwards.
#include <memory>

#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/RuntimeClass.h"

class CBaseDocument;
class SqlRecord;
class SqlTable;

class TableReader : public CObject {
    DECLARE_DYNAMIC(TableReader)
public:
    enum FindResult { FOUND = 1, NOT_FOUND = 2, EMPTY_QUERY = 3 };

    explicit TableReader(const CRuntimeClass* recordClass, CBaseDocument* document = nullptr);
    ~TableReader() override;
    TableReader(const TableReader&) = delete;
    TableReader& operator=(const TableReader&) = delete;

    // FOUND with the row in the record; NOT_FOUND or EMPTY_QUERY (a required key is empty,
    // nothing was run) with the record at its defaults. Database errors throw SqlException.
    virtual FindResult FindRecord();
    virtual void Free();
    virtual int GetCursorType() const { return 0; }

    SqlRecord* GetRecordPtr() const { return m_pRecord.get(); }

protected:
    // Builds the statement on m_pTable: columns, filters, parameters, sort.
    virtual void OnDefineQuery() {}
    // Gives the parameters the key members' values.
    virtual void OnPrepareQuery() {}
    // True when a key the reader requires is empty.
    virtual bool IsEmptyQuery() { return false; }

    void Define();

    // The record as the class `T` it was made of: a release assertion, reported for `method`,
    // when it is none (then null).
    template <class T>
    T* RecordAs(const char* method) const {
        T* record = dynamic_cast<T*>(m_pRecord.get());
        TB_ASSERT(record, method);
        return record;
    }

    std::unique_ptr<SqlRecord> m_pRecord;
    std::unique_ptr<SqlTable> m_pTable;
    CBaseDocument* m_pDocument;

private:
    bool m_bDefined = false;
};
