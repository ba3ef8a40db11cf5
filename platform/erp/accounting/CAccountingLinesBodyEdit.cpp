/*
 * Gives the lines grid its columns by walking the record of the buffered lines, so a column bound
 * there appears without a change here.
 */
#include "erp/accounting/CAccountingLinesBodyEdit.h"

#include "erp/accounting/AccountingIds.h"
#include "erp/accounting/CAccountingDocView.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {

IMPLEMENT_DYNCREATE(CAccountingLinesBodyEdit, CBodyEdit)

void CAccountingLinesBodyEdit::Customize() {
    auto* lines = dynamic_cast<DBTSlaveBuffered*>(GetRows());
    if (!lines) return;
    // Incremented before use: the first column gets 7981.
    UINT id = IDC_ACCOUNTING_LINE_COLUMNS;
    for (const SqlRecord::Column& column : lines->GetRecord()->GetColumns())
        if (!column.local)
            AddColumn(column.name, column.name, 0, ++id, column.obj,
                      CAccountingDocView::EditFor(*column.obj));
}

}  // namespace erp
