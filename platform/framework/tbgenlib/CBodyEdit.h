#pragma once
// A grid over the rows of a data block. The user moves to a row, types into a cell, adds,
// inserts and deletes rows: a cell edit sends the value-changed notification with the
// column's id, and a move to another row or a change of the rows sends 0x7003 with the
// grid's id. Derived grids add their columns in Customize, give cells their colours in
// OnGetCustomColor and may refuse a deletion in CanDoDeleteRow.
#include <memory>
#include <string>
#include <vector>

#include "tbgenlib/CWnd.h"
#include "tbgenlib/ColumnInfo.h"

class CBodyEditRows;
class DataObj;
class HotKeyLinkObj;
class SqlRecord;

class CBodyEdit : public CWnd {
    DECLARE_DYNCREATE(CBodyEdit)
public:
    explicit CBodyEdit(const std::string& name = "");
    ~CBodyEdit() override;

    const std::string& GetBodyName() const { return m_BodyName; }
    void SetRows(CBodyEditRows* rows) { m_pRows = rows; }
    CBodyEditRows* GetRows() const { return m_pRows; }

    virtual void Customize() {}
    // A column showing `column` (a data object of the rows' prototype record) with a control
    // of `controlClass`. Null when the class is not a parsed control.
    ColumnInfo* AddColumn(const std::string& name, const std::string& title, int style, UINT id,
                          DataObj* column, const CRuntimeClass* controlClass,
                          HotKeyLinkObj* hotLink = nullptr, int = 0xFFFF);
    ColumnInfo* GetColumn(UINT id) const;
    ColumnInfo* GetColumn(const std::string& name) const;
    const std::vector<std::unique_ptr<ColumnInfo>>& GetColumns() const { return m_Columns; }

    void EnableAddRow(bool enable = true) { m_bAddRow = enable; }
    void EnableInsertRow(bool enable = true) { m_bInsertRow = enable; }
    void EnableDeleteRow(bool enable = true) { m_bDeleteRow = enable; }
    // The column the user orders the rows by; 0 for none.
    void SetColumnOrdering(UINT columnId) { m_nOrderingColumn = columnId; }
    UINT GetColumnOrdering() const { return m_nOrderingColumn; }
    // What a user does: the rows in the order of the ordering column's values, ascending or
    // descending. False without an ordering column or when the rows cannot be reordered.
    bool OrderRows(bool descending = false);

    int GetRowCount() const;
    int GetCurrentRow() const;
    DataObj* GetCellData(int row, const ColumnInfo& column) const;
    std::string GetCellText(int row, UINT columnId) const;
    bool IsCellEditable(int row, const ColumnInfo& column) const;
    // The colours of a cell, when the grid gives it its own.
    bool GetCellColors(int row, UINT columnId, COLORREF& text, COLORREF& background);

    // What a user does.
    bool MoveToRow(int row);
    bool SetCellValue(int row, UINT columnId, const std::string& text);
    bool SetCellValue(int row, const std::string& columnName, const std::string& text);
    // A double-click on a cell: the row becomes current, then the document and its client
    // documents hear of the cell's column. False without such a row or column.
    bool DoubleClickCell(int row, UINT columnId);
    // The new row's index, or -1.
    int AddRow();
    int InsertRow(int before);
    bool DeleteRow(int row);

    // The grid's own check before the current row is deleted.
    virtual bool CanDoDeleteRow();
    // Colours of a cell of `record`'s row in the column `columnId`; true when set.
    virtual bool OnGetCustomColor(SqlRecord* /*record*/, UINT /*columnId*/, COLORREF& /*text*/,
                                  COLORREF& /*background*/) {
        return false;
    }

private:
    bool CanChangeRows() const;
    bool CheckDeleteRow();

    std::string m_BodyName;
    CBodyEditRows* m_pRows = nullptr;
    std::vector<std::unique_ptr<ColumnInfo>> m_Columns;
    bool m_bAddRow = true;
    bool m_bInsertRow = true;
    bool m_bDeleteRow = true;
    UINT m_nOrderingColumn = 0;
};
