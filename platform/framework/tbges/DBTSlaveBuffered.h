#pragma once
// A slave data block of many rows kept in memory, keyed by its master. Its grid columns are
// bound to the prototype record (GetRecord); each row is a record of its own. A save deletes
// the rows read from the database and stores every storable row, each after its key hook;
// rows whose duplicate-key column (GetDuplicateKeyPos) holds the same value refuse the save.
#include <memory>
#include <string>
#include <vector>

#include "tbgenlib/CBodyEditRows.h"
#include "tbges/DBTSlave.h"

class DBTSlaveBuffered : public DBTSlave, public CBodyEditRows {
    DECLARE_DYNAMIC(DBTSlaveBuffered)
public:
    // Without `allowEmpty` a save with no rows is refused; without `checkDuplicateKey` rows
    // are not compared.
    DBTSlaveBuffered(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                     const std::string& name, bool allowEmpty = true,
                     bool checkDuplicateKey = true);
    ~DBTSlaveBuffered() override;

    int GetSize() const { return static_cast<int>(m_Rows.size()); }
    int GetUpperBound() const { return GetSize() - 1; }
    // Null out of range.
    SqlRecord* GetRow(int row) const;
    SqlRecord* GetCurrentRow() const { return GetRow(m_nCurrent); }
    int GetCurrentRowIdx() const { return m_nCurrent; }
    void SetCurrentRow(int row);
    // Grows whenever rows are added, removed, read again or put in another order, so that
    // whoever keeps something for each row knows when to look at them again.
    unsigned long long GetRowsVersion() const { return m_nRowsVersion; }
    // The changes of the rows that were a row added after the others: as many as the version
    // grew by since a look, and the rows then known are where they were.
    unsigned long long GetRowsAppended() const { return m_nRowsAppended; }
    // The rows as read from the database.
    int GetOldSize() const { return static_cast<int>(m_OldRows.size()); }
    SqlRecord* GetOldRow(int row) const;

    // A new row at the end (at `row`), made current; OnPrepareRow, then OnAfterInsertRow.
    SqlRecord* AddRecord();
    SqlRecord* InsertRecord(int row);
    // OnAfterDeleteRow follows; the row after it (or the last) becomes current.
    bool DeleteRecord(int row);
    void RemoveAll();

    // Hooks.
    // The data object in error, null when the row's key is accepted.
    virtual DataObj* OnCheckPrimaryKey(int /*row*/, SqlRecord* /*record*/) { return nullptr; }
    virtual void OnPreparePrimaryKey(int /*row*/, SqlRecord* /*record*/) {}
    // Starting values of a new row.
    virtual void OnPrepareRow(int /*row*/, SqlRecord* /*record*/) {}
    virtual void OnAfterInsertRow(int /*row*/, SqlRecord* /*record*/) {}
    virtual void OnAfterDeleteRow(int /*row*/) {}
    // The column that tells two rows apart, and the text when two rows share its value.
    virtual DataObj* GetDuplicateKeyPos(SqlRecord* /*record*/) { return nullptr; }
    virtual std::string GetDuplicateKeyMsg(SqlRecord* /*record*/) { return {}; }

    bool IsEmptyData() override { return m_Rows.empty(); }
    bool FindData(bool prepareOld = true) override;
    void InitData() override;
    bool PrepareData(bool newRecord) override;
    void StoreData(bool newRecord) override;
    void DeleteData() override;
    // Every row read.
    bool IsStoredAsRead() override;
    void KeepState() override;
    void RestoreState() override;
    void DropState() override;
    void ClearReadOnly() override;

    // The rows to a grid.
    int GetRowCount() const override { return GetSize(); }
    int GetCurrentRowIndex() const override { return m_nCurrent; }
    void SetCurrentRowIndex(int row) override { SetCurrentRow(row); }
    SqlRecord* GetRowRecord(int row) const override { return GetRow(row); }
    DataObj* GetRowDataObj(int row, const DataObj* column) const override;
    int AppendRow() override;
    int InsertRowAt(int row) override;
    bool DeleteRowAt(int row) override { return DeleteRecord(row); }
    bool IsRowsReadOnly() const override { return IsReadOnly(); }
    bool SortRows(const std::function<bool(const SqlRecord&, const SqlRecord&)>& before) override;

private:
    // A buffered block prepares and checks its rows, not one record.
    bool OnCheckPrimaryKey() final { return true; }
    void OnPreparePrimaryKey() final {}

    using Rows = std::vector<std::unique_ptr<SqlRecord>>;
    // A spare copy of the layout of `like`, null when none is at hand.
    std::unique_ptr<SqlRecord> TakeSpare(const SqlRecord& like);
    // A copy of `source`, made in a spare copy when one is at hand.
    std::unique_ptr<SqlRecord> CopyOf(const SqlRecord& source);
    // The row's data object at the index of `column` in the prototype.
    static DataObj* SameColumn(const SqlRecord& prototype, const DataObj* column,
                               const SqlRecord& row);

    bool m_bCheckDuplicateKey;
    Rows m_Rows;
    Rows m_OldRows;
    int m_nCurrent = -1;
    Rows m_KeptRows;
    std::vector<long long> m_KeptOldRowIds;
    int m_nKeptCurrent = -1;
    bool m_bKept = false;
    unsigned long long m_nRowsVersion = 0;
    unsigned long long m_nRowsAppended = 0;
    // The copies of a state dropped after a save, never shown to anyone: the rows read again
    // next, the copies kept by the next save and new rows are made in them instead of in
    // records built anew. No more than one state's copies are kept: each save's replace them.
    Rows m_Spare;
};
