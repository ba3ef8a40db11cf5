/*
 * Pairs a keyed search with a write: the result of the last search decides whether the write
 * edits, inserts or refuses, so the search must come first. A transaction opened by a locked
 * search lives until the write commits it, or until Free or the destructor drops it.
 */
#include "tbges/TableUpdater.h"

#include "tboledb/SqlRecord.h"
#include "tboledb/SqlTable.h"
#include "tboledb/SqlTransaction.h"

IMPLEMENT_DYNAMIC(TableUpdater, TableReader)

TableUpdater::TableUpdater(const CRuntimeClass* recordClass, CBaseDocument* document, CMessages* messages)
    : TableReader(recordClass, document), m_pMessages(messages) {}

TableUpdater::~TableUpdater() { EndOwnTransaction(false); }

TableReader::FindResult TableUpdater::FindRecord(bool lock, LockRetriesMng*) {
    SqlConnection* connection = m_pTable->GetConnection();
    if (lock && connection && !connection->IsInTransaction() && !m_pOwnTransaction) {
        m_pOwnTransaction = std::make_unique<SqlTransaction>(*connection);
        // A transaction that did not open is dropped, and the search still runs, without one of
        // its own.
        if (!m_pOwnTransaction->IsOpen()) m_pOwnTransaction.reset();
    }
    m_LastResult = TableReader::FindRecord();
    return m_LastResult;
}

bool TableUpdater::UpdateRecord(bool) {
    if (m_LastResult == EMPTY_QUERY) return false;
    if (m_LastResult == FOUND) {
        m_pTable->Edit();
    } else {
        m_pTable->AddNew(false);
    }
    // If this throws, the updater's own transaction stays open until Free or the destructor rolls
    // it back.
    m_pTable->Update();
    // The row now exists, so a second update edits it instead of inserting it twice.
    m_LastResult = FOUND;
    EndOwnTransaction(true);
    return true;
}

bool TableUpdater::DeleteRecord() {
    if (m_LastResult != FOUND) return false;
    m_pTable->Delete();
    m_LastResult = NOT_FOUND;
    EndOwnTransaction(true);
    return true;
}

void TableUpdater::Free() {
    EndOwnTransaction(false);
    TableReader::Free();
}

void TableUpdater::EndOwnTransaction(bool commit) {
    if (!m_pOwnTransaction) return;
    if (commit) m_pOwnTransaction->Commit();
    m_pOwnTransaction.reset();
}
