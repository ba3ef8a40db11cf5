/*
 * Runs a grid whose columns belong to it and whose rows are reached through m_pRows. A column's
 * control formats, parses and checks the text, while the rows object supplies the data object of
 * each cell. An edit makes its row current, checks that it is allowed, tries the value on a copy,
 * and then stores it and offers it to the document, which may refuse. Without rows, queries give
 * empty answers and changes are refused.
 */
#include "tbgenlib/CBodyEdit.h"

#include <unordered_map>

#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CBodyEditRows.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CHandlerScope.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/CUiDocument.h"

IMPLEMENT_DYNCREATE(CBodyEdit, CWnd)

CBodyEdit::CBodyEdit(const std::string& name) : m_BodyName(name) {}

CBodyEdit::~CBodyEdit() = default;

// The grid owns the new column and its control; the returned pointer is only borrowed. Null comes
// back when the class is missing or does not create a CParsedCtrl.
ColumnInfo* CBodyEdit::AddColumn(const std::string& name, const std::string& title, int style,
                                 UINT id, DataObj* column, const CRuntimeClass* controlClass,
                                 HotKeyLinkObj* hotLink, int) {
    CObject* object = controlClass ? controlClass->CreateObject() : nullptr;
    std::unique_ptr<CParsedCtrl> control(dynamic_cast<CParsedCtrl*>(object));
    // An object of another class never reached `control`, so it has to be deleted here; deleting
    // null does nothing.
    if (!control) delete object;
    if (!TB_ASSERT(control, "CBodyEdit::AddColumn")) return nullptr;
    control->Create(GetParentForm(), id, name);
    control->Attach(column, nullptr, hotLink);
    m_Columns.push_back(
        std::make_unique<ColumnInfo>(name, title, style, id, column, std::move(control)));
    return m_Columns.back().get();
}

ColumnInfo* CBodyEdit::GetColumn(UINT id) const {
    for (const auto& c : m_Columns)
        if (c->GetCtrlID() == id) return c.get();
    return nullptr;
}

ColumnInfo* CBodyEdit::GetColumn(const std::string& name) const {
    // The first match in the order of adding wins, so one column's title can hide a later column
    // of that name.
    for (const auto& c : m_Columns)
        if (EqualNoCase(c->GetName(), name) || EqualNoCase(c->GetTitle(), name)) return c.get();
    return nullptr;
}

int CBodyEdit::GetRowCount() const {
    return m_pRows ? m_pRows->GetRowCount() : 0;
}

int CBodyEdit::GetCurrentRow() const {
    return m_pRows ? m_pRows->GetCurrentRowIndex() : -1;
}

DataObj* CBodyEdit::GetCellData(int row, const ColumnInfo& column) const {
    if (!m_pRows || row < 0 || row >= m_pRows->GetRowCount()) return nullptr;
    // The column's data object only says which field is meant; the rows object finds that field in
    // the given row.
    return m_pRows->GetRowDataObj(row, column.GetDataObj());
}

std::string CBodyEdit::GetCellText(int row, UINT columnId) const {
    const ColumnInfo* column = GetColumn(columnId);
    const DataObj* cell = column ? GetCellData(row, *column) : nullptr;
    // An unknown column or row gives the same empty text as a cell that formats to nothing.
    return cell ? column->GetParsedCtrl()->FormatValue(*cell) : std::string();
}

// True also guarantees that m_pRows is set, which AddRow, InsertRow and IsCellEditable's callers
// rely on.
bool CBodyEdit::CanChangeRows() const {
    const CParsedForm* form = GetParentForm();
    return m_pRows && !m_pRows->IsRowsReadOnly() && IsWindowEnabled() && IsWindowVisible() &&
           form && form->CanEditControls();
}

bool CBodyEdit::IsCellEditable(int row, const ColumnInfo& column) const {
    const DataObj* cell = GetCellData(row, column);
    return cell && CanChangeRows() && column.GetParsedCtrl()->IsEditClass() &&
           !column.IsReadOnly() && column.IsVisible() && !cell->IsReadOnly();
}

bool CBodyEdit::GetCellColors(int row, UINT columnId, COLORREF& text, COLORREF& background) {
    // On this early return both colours stay as the caller set them.
    if (!m_pRows || row < 0 || row >= m_pRows->GetRowCount()) return false;
    return OnGetCustomColor(m_pRows->GetRowRecord(row), columnId, text, background);
}

bool CBodyEdit::MoveToRow(int row) {
    if (!m_pRows || row < 0 || row >= m_pRows->GetRowCount()) return false;
    // Already being there is a success without a notification, so handlers run only on a real
    // change. The index is set before Notify, so they find the new row current.
    if (m_pRows->GetCurrentRowIndex() == row) return true;
    m_pRows->SetCurrentRowIndex(row);
    Notify(BEN_ROW_CHANGED);
    return true;
}

bool CBodyEdit::SetCellValue(int row, UINT columnId, const std::string& text) {
    ColumnInfo* column = GetColumn(columnId);
    // The move comes before the check for editing, so a refused edit can still leave the grid on
    // another row.
    if (!column || !MoveToRow(row) || !IsCellEditable(row, *column)) return false;
    DataObj* cell = GetCellData(row, *column);
    // Parsing into a copy keeps refused text out of the record.
    const auto value = cell->Clone();
    // A cell's control keeps to its list and its bounds as the control on a form does.
    CParsedCtrl* control = column->GetParsedCtrl();
    // The list and range checks need the parsed value, so parsing comes first. RangeRefusal
    // returns the reason as text, and an empty text means the value is accepted.
    if (!control->ParseValue(*value, text) || !control->IsValidValue(*value) ||
        !control->RangeRefusal(*value, m_pRows->GetRowRecord(row), cell).empty())
        return false;
    // Typing the same value again succeeds without asking the document or sending a change.
    if (cell->GetDbValue() == value->GetDbValue()) return true;
    const auto previous = cell->Clone();
    cell->Assign(*value);
    CParsedForm* form = GetParentForm();
    CUiDocument* document = form ? form->GetUiDocument() : nullptr;
    // Lives until the method returns, so it also spans the change notification below.
    const auto typing = document ? document->BeginTyping() : nullptr;
    // The document is asked with the new value already in the cell. On a refusal the previous
    // value goes back and no change is sent.
    if (document && !document->OnValueTyped(column->GetParsedCtrl(), cell)) {
        cell->Assign(*previous);
        return false;
    }
    if (form) AfxSendCommand(form->GetNotifyTarget(), columnId, EN_VALUE_CHANGED);
    return true;
}

bool CBodyEdit::SetCellValue(int row, const std::string& columnName, const std::string& text) {
    const ColumnInfo* column = GetColumn(columnName);
    // Goes on by id, so among columns sharing an id the first one added is edited.
    return column && SetCellValue(row, column->GetCtrlID(), text);
}

bool CBodyEdit::DoubleClickCell(int row, UINT columnId) {
    if (!GetColumn(columnId) || !MoveToRow(row)) return false;
    CParsedForm* form = GetParentForm();
    CUiDocument* document = form ? form->GetUiDocument() : nullptr;
    // True tells that the row was reached, even when there is no document to act on the click.
    if (!document) return true;
    CHandlerScope scope(document);
    document->OnDblClick(this, columnId);
    return true;
}

int CBodyEdit::AddRow() {
    if (!m_bAddRow || !CanChangeRows()) return -1;
    const int row = m_pRows->AppendRow();
    if (row >= 0) Notify(BEN_ROW_CHANGED);
    return row;
}

int CBodyEdit::InsertRow(int before) {
    // `before` may equal the row count, which inserts after the last row: with three rows, 0 to 3
    // are accepted.
    if (!m_bInsertRow || !CanChangeRows() || before < 0 || before > m_pRows->GetRowCount())
        return -1;
    const int row = m_pRows->InsertRowAt(before);
    if (row >= 0) Notify(BEN_ROW_CHANGED);
    return row;
}

bool CBodyEdit::DeleteRow(int row) {
    // The check judges the current row, so the move has to come first; a refused deletion leaves
    // the grid on that row.
    if (!MoveToRow(row) || !CheckDeleteRow()) return false;
    if (!m_pRows->DeleteRowAt(row)) return false;
    Notify(BEN_ROW_CHANGED);
    return true;
}

bool CBodyEdit::OrderRows(bool descending) {
    // Zero means that no ordering column is set, and then nothing is sorted.
    const ColumnInfo* column = m_nOrderingColumn ? GetColumn(m_nOrderingColumn) : nullptr;
    if (!column || !m_pRows) return false;
    const DataObj* bound = column->GetDataObj();
    CBodyEditRows* rows = m_pRows;
    // Sorting compares records, not row numbers, so the cell of every row is looked up beforehand
    // and kept under its record.
    std::unordered_map<const SqlRecord*, const DataObj*> values;
    for (int i = 0; i < rows->GetRowCount(); ++i)
        values[rows->GetRowRecord(i)] = rows->GetRowDataObj(i, bound);
    const bool sorted = rows->SortRows([&](const SqlRecord& a, const SqlRecord& b) {
        const DataObj* x = values[&a];
        const DataObj* y = values[&b];
        if (!x || !y) return false;
        // Descending swaps the operands instead of negating the result. Two equal values, say 5
        // and 5, then give false both ways, as a sort needs.
        return descending ? y->Compare(*x) < 0 : x->Compare(*y) < 0;
    });
    if (sorted) Notify(BEN_ROW_CHANGED);
    return sorted;
}

bool CBodyEdit::CheckDeleteRow() {
    // The grid's check may answer with a box: it is the document's, as a command's is.
    CParsedForm* form = GetParentForm();
    CUiDocument* document = form ? form->GetUiDocument() : nullptr;
    if (!document) return CanDoDeleteRow();
    // The scope has to stay open while the check runs, so that a box it shows belongs to this
    // document.
    CHandlerScope scope(document);
    return CanDoDeleteRow();
}

bool CBodyEdit::CanDoDeleteRow() {
    // GetCurrentRow is -1 without rows, and then nothing can be deleted.
    return m_bDeleteRow && CanChangeRows() && GetCurrentRow() >= 0;
}
