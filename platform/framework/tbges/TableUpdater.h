#pragma once
// Reads one row by its keys for change, then writes it back (or a new row after
// NOT_FOUND, whose keys the caller has set), or deletes it.
//
// Writes join the open transaction. A locked search with no transaction open takes the
// write lock in a transaction of the updater's own, committed by the write and rolled back
// by Free when nothing was written.
#include <memory>

#include "tbges/TableReader.h"

class CMessages;
class LockRetriesMng;
class SqlTransaction;

class TableUpdater : public TableReader {
    DECLARE_DYNAMIC(TableUpdater)
public:
    TableUpdater(const CRuntimeClass* recordClass, CBaseDocument* document = nullptr,
                 CMessages* messages = nullptr);
    ~TableUpdater() override;

    FindResult FindRecord(bool lock, LockRetriesMng* = nullptr);
    // Writes the row found, or inserts a new one after NOT_FOUND. Throws SqlException.
    bool UpdateRecord(bool = false);
    bool DeleteRecord();
    void Free() override;
    // Writes always join an open transaction; without one each write commits on its own.
    void SetAutocommit(bool autocommit = true) { m_bAutocommit = autocommit; }
    bool IsAutocommit() const { return m_bAutocommit; }

private:
    using TableReader::FindRecord;
    void EndOwnTransaction(bool commit);

    CMessages* m_pMessages;
    bool m_bAutocommit = false;
    FindResult m_LastResult = NOT_FOUND;
    std::unique_ptr<SqlTransaction> m_pOwnTransaction;
};
