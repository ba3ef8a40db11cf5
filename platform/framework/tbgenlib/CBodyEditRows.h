#pragma once
// The rows a grid shows: a buffered data block implements it. Columns are bound to the
// data objects of the block's prototype record; each row has its own record, whose data
// object of the same column the grid reads and writes.
#include <functional>

class DataObj;
class SqlRecord;

class CBodyEditRows {
public:
    virtual ~CBodyEditRows() = default;

    virtual int GetRowCount() const = 0;
    // -1 when there is no current row.
    virtual int GetCurrentRowIndex() const = 0;
    virtual void SetCurrentRowIndex(int row) = 0;
    virtual SqlRecord* GetRowRecord(int row) const = 0;
    // The row's data object of the column bound to `column` (a prototype data object).
    virtual DataObj* GetRowDataObj(int row, const DataObj* column) const = 0;
    // The new row's index, current; -1 when refused.
    virtual int AppendRow() = 0;
    virtual int InsertRowAt(int row) = 0;
    virtual bool DeleteRowAt(int row) = 0;
    virtual bool IsRowsReadOnly() const = 0;
    // Puts the rows in the order of `before` (a strict weak order), equal rows as they were;
    // false when the rows cannot be reordered.
    virtual bool SortRows(
        const std::function<bool(const SqlRecord&, const SqlRecord&)>& /*before*/) {
        return false;
    }
};
