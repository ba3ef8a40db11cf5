/*
 * Keeps a block's rows in memory from query to save. FindData copies each fetched record out of
 * the prototype into m_Rows and, on request, into m_OldRows; row edits touch only m_Rows, and
 * StoreData deletes the old rows before inserting the current ones. PrepareData has to run before
 * it, as it has the hooks fill in the keys that are then written. Around a save, KeepState takes
 * copies that RestoreState puts back or DropState turns into spares for later copies. Changes to
 * the set or order of rows raise m_nRowsVersion.
 */
#include "tbges/DBTSlaveBuffered.h"

#include <algorithm>

#include "tbgeneric/StrUtil.h"
#include "tboledb/FieldRangeError.h"
#include "tboledb/SqlRecord.h"
#include "tboledb/SqlTable.h"

IMPLEMENT_DYNAMIC(DBTSlaveBuffered, DBTSlave)

DBTSlaveBuffered::DBTSlaveBuffered(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                                   const std::string& name, bool allowEmpty, bool checkDuplicateKey)
    : DBTSlave(recordClass, document, name, allowEmpty), m_bCheckDuplicateKey(checkDuplicateKey) {}

DBTSlaveBuffered::~DBTSlaveBuffered() = default;

std::unique_ptr<SqlRecord> DBTSlaveBuffered::TakeSpare(const SqlRecord& like) {
    // Spares of another class or size are discarded on the way, so the search ends with a match or
    // an empty list.
    while (!m_Spare.empty()) {
        std::unique_ptr<SqlRecord> spare = std::move(m_Spare.back());
        m_Spare.pop_back();
        if (spare && spare->GetRuntimeClass() == like.GetRuntimeClass() &&
            spare->GetSize() == like.GetSize())
            return spare;
    }
    return nullptr;
}

std::unique_ptr<SqlRecord> DBTSlaveBuffered::CopyOf(const SqlRecord& source) {
    std::unique_ptr<SqlRecord> copy = TakeSpare(source);
    if (!copy) return source.Clone();
    copy->Assign(source);
    return copy;
}

// Maps a column by position: the prototype's data object at index 3 gives the row's object at
// index 3. A column the prototype does not hold is accepted only if the row itself owns it;
// otherwise the result is null.
DataObj* DBTSlaveBuffered::SameColumn(const SqlRecord& prototype, const DataObj* column,
                                      const SqlRecord& row) {
    const int index = prototype.GetIndexFromDataObj(column);
    if (index >= 0 && index < row.GetSize()) return row.GetAt(index).obj;
    // Already a data object of the row.
    return row.Owns(column) ? const_cast<DataObj*>(column) : nullptr;
}

SqlRecord* DBTSlaveBuffered::GetRow(int row) const {
    return row >= 0 && row < GetSize() ? m_Rows[static_cast<size_t>(row)].get() : nullptr;
}

SqlRecord* DBTSlaveBuffered::GetOldRow(int row) const {
    return row >= 0 && row < GetOldSize() ? m_OldRows[static_cast<size_t>(row)].get() : nullptr;
}

void DBTSlaveBuffered::SetCurrentRow(int row) {
    // An index out of range leaves no row current (-1) rather than keeping the previous one.
    m_nCurrent = row >= 0 && row < GetSize() ? row : -1;
}

DataObj* DBTSlaveBuffered::GetRowDataObj(int row, const DataObj* column) const {
    const SqlRecord* record = GetRow(row);
    return record ? SameColumn(*m_pRecord, column, *record) : nullptr;
}

SqlRecord* DBTSlaveBuffered::InsertRecord(int row) {
    if (row < 0 || row > GetSize()) return nullptr;
    // A spare copy was never a row: back to its starting values it is as good as a new one.
    std::unique_ptr<SqlRecord> record = TakeSpare(*m_pRecord);
    if (!record) record = NewRecord();
    record->Init();
    SqlRecord* added = record.get();
    // Tested before the insertion, while GetSize() is still the old count. An append raises both
    // counters, an insertion further up only the version.
    if (row == GetSize()) ++m_nRowsAppended;
    m_Rows.insert(m_Rows.begin() + row, std::move(record));
    ++m_nRowsVersion;
    // Set before the hooks run, so that they find the new row current.
    m_nCurrent = row;
    OnPrepareRow(row, added);
    OnAfterInsertRow(row, added);
    return added;
}

SqlRecord* DBTSlaveBuffered::AddRecord() {
    return InsertRecord(GetSize());
}

int DBTSlaveBuffered::AppendRow() {
    return AddRecord() ? GetUpperBound() : -1;
}

int DBTSlaveBuffered::InsertRowAt(int row) {
    return InsertRecord(row) ? row : -1;
}

bool DBTSlaveBuffered::DeleteRecord(int row) {
    if (!GetRow(row)) return false;
    m_Rows.erase(m_Rows.begin() + row);
    ++m_nRowsVersion;
    // Of four rows, deleting row 1 leaves index 1 on the row that followed it, while deleting row
    // 3 falls back to 2.
    m_nCurrent = m_Rows.empty() ? -1 : std::min(row, GetUpperBound());
    // The hook gets the index the row had; the record itself is already destroyed.
    OnAfterDeleteRow(row);
    return true;
}

void DBTSlaveBuffered::RemoveAll() {
    m_Rows.clear();
    ++m_nRowsVersion;
    m_nCurrent = -1;
}

bool DBTSlaveBuffered::FindData(bool prepareOld) {
    Query();
    m_Rows.clear();
    ++m_nRowsVersion;
    for (; !m_pTable->IsEOF(); m_pTable->MoveNext()) {
        // The table fetches into the prototype, so each row has to be copied before MoveNext
        // overwrites it.
        auto row = CopyOf(*m_pRecord);
        OnPrepareAuxColumns(row.get());
        m_Rows.push_back(std::move(row));
    }
    m_pRecord->Init();
    m_nCurrent = m_Rows.empty() ? -1 : 0;
    // Without prepareOld the earlier m_OldRows stay, and they are what the next save deletes.
    if (prepareOld) {
        Rows old;
        old.reserve(m_Rows.size());
        for (const auto& row : m_Rows) old.push_back(CopyOf(*row));
        m_OldRows = std::move(old);
    }
    m_bLoaded = true;
    return !m_Rows.empty();
}

void DBTSlaveBuffered::InitData() {
    DBTSlave::InitData();
    m_Rows.clear();
    ++m_nRowsVersion;
    m_OldRows.clear();
    m_nCurrent = -1;
}

bool DBTSlaveBuffered::PrepareData(bool) {
    SetError("");
    if (IsReadOnly()) return true;
    if (m_Rows.empty() && !IsEmptyAllowed()) {
        SetError(GetName() + ": at least one row is required");
        return false;
    }
    for (int i = 0; i < GetSize(); ++i) {
        SqlRecord* row = GetRow(i);
        // Rows that are not storable are passed over here and by StoreData, yet they count as rows
        // in the test for an empty block above.
        if (!row->IsStorable()) continue;
        OnPreparePrimaryKey(i, row);
        if (DataObj* wrong = OnCheckPrimaryKey(i, row)) {
            // A message the hook set for this same column is kept; with none, or one for another
            // column, the general text takes its place.
            if (GetError().empty() || GetErrorColumn() != wrong)
                SetError(cwsprintf("%s: the key of row %d is not valid (%s)", GetName().c_str(),
                                   i + 1, row->GetColumnName(wrong).c_str()),
                         wrong);
            return false;
        }
    }
    if (!m_bCheckDuplicateKey) return true;
    // Runs after all keys are prepared, since a hook may fill in the compared column. With equal
    // keys at indexes 0 and 2 the general message names rows 1 and 3, and the error is set on the
    // later row's column.
    for (int i = 0; i < GetSize(); ++i) {
        SqlRecord* first = GetRow(i);
        const DataObj* key = first->IsStorable() ? GetDuplicateKeyPos(first) : nullptr;
        if (!key) continue;
        for (int j = i + 1; j < GetSize(); ++j) {
            SqlRecord* second = GetRow(j);
            const DataObj* other =
                second->IsStorable() ? SameColumn(*first, key, *second) : nullptr;
            if (!other || !key->IsEqual(*other)) continue;
            std::string text = GetDuplicateKeyMsg(second);
            if (text.empty())
                text = cwsprintf("%s: rows %d and %d have the same key", GetName().c_str(), i + 1,
                                 j + 1);
            SetError(text, const_cast<DataObj*>(other));
            return false;
        }
    }
    return true;
}

void DBTSlaveBuffered::StoreData(bool) {
    if (IsReadOnly()) return;
    const auto writer = NewWriter();
    // Deleting first lets a row be inserted again under the key it had when it was read.
    for (const auto& old : m_OldRows) Delete(*writer, *old);
    for (size_t i = 0; i < m_Rows.size(); ++i) {
        if (!m_Rows[i]->IsStorable()) continue;
        try {
            Insert(*writer, *m_Rows[i]);
        } catch (const FieldRangeError& refused) {
            // The grid's line, as the user counts them.
            throw refused.OnRow(static_cast<int>(i) + 1);
        }
    }
}

void DBTSlaveBuffered::DeleteData() {
    if (IsReadOnly()) return;
    const auto writer = NewWriter();
    for (const auto& old : m_OldRows) Delete(*writer, *old);
}

bool DBTSlaveBuffered::IsStoredAsRead() {
    // A block that is read-only or not loaded passes without a comparison; otherwise the first old
    // row that fails the check settles the answer.
    if (IsReadOnly() || !m_bLoaded) return true;
    for (const auto& old : m_OldRows)
        if (!DBTObject::IsStoredAsRead(*old)) return false;
    return true;
}

void DBTSlaveBuffered::KeepState() {
    DBTSlave::KeepState();
    Rows kept;
    kept.reserve(m_Rows.size());
    for (const auto& row : m_Rows) kept.push_back(CopyOf(*row));
    m_KeptRows = std::move(kept);
    m_KeptOldRowIds.clear();
    // For the old rows the row ids are enough, as they are the one thing RestoreState sets back in
    // them.
    for (const auto& old : m_OldRows) m_KeptOldRowIds.push_back(old->GetRowId());
    m_nKeptCurrent = m_nCurrent;
    m_bKept = true;
}

void DBTSlaveBuffered::RestoreState() {
    DBTSlave::RestoreState();
    if (!m_bKept) return;
    ++m_nRowsVersion;
    // In place, so that code holding a row keeps a valid one.
    const size_t same = std::min(m_Rows.size(), m_KeptRows.size());
    for (size_t i = 0; i < same; ++i) m_Rows[i]->Assign(*m_KeptRows[i]);
    // With five rows now and three kept, the last two are destroyed; with three now and five kept,
    // the loop below moves in the last two copies.
    m_Rows.resize(same);
    for (size_t i = same; i < m_KeptRows.size(); ++i) m_Rows.push_back(std::move(m_KeptRows[i]));
    m_KeptRows.clear();
    // The rows read name their stored rows again, which the write rolled back had deleted.
    for (size_t i = 0; i < m_OldRows.size() && i < m_KeptOldRowIds.size(); ++i)
        m_OldRows[i]->SetRowId(m_KeptOldRowIds[i]);
    m_nCurrent = m_nKeptCurrent;
    m_bKept = false;
}

void DBTSlaveBuffered::DropState() {
    DBTSlave::DropState();
    m_Spare.clear();
    // m_Spare was just emptied, so the swap also leaves m_KeptRows empty.
    m_Spare.swap(m_KeptRows);
    m_bKept = false;
}

void DBTSlaveBuffered::ClearReadOnly() {
    DBTSlave::ClearReadOnly();
    for (const auto& row : m_Rows) DBTObject::ClearReadOnly(*row);
}

// The current row stays on the record it was on.
bool DBTSlaveBuffered::SortRows(
    const std::function<bool(const SqlRecord&, const SqlRecord&)>& before) {
    // Remembered by address, as the sort moves the pointers and not the records. With no current
    // row nothing matches and the index stays as it was.
    const SqlRecord* current = GetCurrentRow();
    ++m_nRowsVersion;
    std::stable_sort(m_Rows.begin(), m_Rows.end(),
                     [&before](const std::unique_ptr<SqlRecord>& a,
                               const std::unique_ptr<SqlRecord>& b) { return before(*a, *b); });
    for (int i = 0; i < GetSize(); ++i)
        if (m_Rows[i].get() == current) m_nCurrent = i;
    return true;
}
