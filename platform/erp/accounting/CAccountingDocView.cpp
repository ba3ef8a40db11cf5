/*
 * Builds an accounting window's links from the records of its document, so a column bound in a
 * record gets its control with no change here. The header's columns become single controls and the
 * master's first slave becomes the lines grid. The two concrete views supply only the names and
 * ids. EditFor picks the control class, and the lines grid uses it for its own columns too.
 */
#include "erp/accounting/CAccountingDocView.h"

#include "erp/accounting/AccountingIds.h"
#include "erp/accounting/CAccountingLinesBodyEdit.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTMaster.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {

IMPLEMENT_DYNAMIC(CAccountingDocView, CMasterFormView)
IMPLEMENT_DYNCREATE(CJournalEntriesView, CAccountingDocView)
IMPLEMENT_DYNCREATE(CPayablesView, CAccountingDocView)

CAccountingDocView::CAccountingDocView(const std::string& name, UINT dialogId, UINT gridId,
                                       const std::string& gridName)
    : CMasterFormView(name, dialogId),
      m_DialogId(dialogId),
      m_GridId(gridId),
      m_GridName(gridName) {}

// A data type without a case here falls back to the string edit.
const CRuntimeClass* CAccountingDocView::EditFor(const DataObj& data) {
    switch (data.GetDataType()) {
        case DataType::Integer:
            return RUNTIME_CLASS(CIntEdit);
        case DataType::Long:
            return RUNTIME_CLASS(CLongEdit);
        case DataType::Money:
            return RUNTIME_CLASS(CMoneyEdit);
        case DataType::Quantity:
            return RUNTIME_CLASS(CQuantityEdit);
        case DataType::Double:
            return RUNTIME_CLASS(CDoubleEdit);
        case DataType::Percent:
            return RUNTIME_CLASS(CPercEdit);
        case DataType::Date:
            return RUNTIME_CLASS(CDateEdit);
        case DataType::Enum:
            return RUNTIME_CLASS(CEnumCombo);
        case DataType::Bool:
            return RUNTIME_CLASS(CBoolButton);
        default:
            return RUNTIME_CLASS(CStrEdit);
    }
}

void CAccountingDocView::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    DBTMaster* master = document ? document->GetMaster() : nullptr;
    if (!master) return;
    SqlRecord* record = master->GetRecord();
    UINT id = m_DialogId;
    // Columns marked local take no id, so the ids stay consecutive: for dialog 7900 the first is
    // 7901. The journal grid has 7920, which leaves room for 19 header columns.
    for (const SqlRecord::Column& column : record->GetColumns())
        if (!column.local)
            AddLink(++id, record->GetTableName() + "_" + column.name, record, column.obj,
                    EditFor(*column.obj));
    // Checked first because front() of an empty list is undefined.
    if (master->GetSlaves().empty()) return;
    auto* lines = dynamic_cast<DBTSlaveBuffered*>(master->GetSlaves().front().get());
    // A first slave that is not buffered gives null here, and the window gets no grid.
    if (lines)
        AddLink(m_GridId, lines, RUNTIME_CLASS(CAccountingLinesBodyEdit), nullptr, m_GridName);
}

CJournalEntriesView::CJournalEntriesView()
    : CAccountingDocView("JournalEntries", IDD_JOURNAL_ENTRIES, IDC_JOURNAL_ENTRIES_LINES,
                         "JournalEntriesTax") {}

CPayablesView::CPayablesView()
    : CAccountingDocView("PyblsRcvbls", IDD_PAYABLES, IDC_PAYABLES_INSTALLMENTS,
                         "PyblsRcvblsDetails") {}

}  // namespace erp
