/*
 * Runs a journal entry as a document: a numbered header and numbered lines joined by
 * JournalEntryId, offered to callers through the automation interface. OnAttachData builds both;
 * before it the getters answer null or 0 and RemoveLines does nothing. A new entry gets its id and
 * posting date while it is prepared, and its dates are checked and completed before the save.
 */
#include "erp/accounting/DJournalEntries.h"

#include "erp/accounting/DBTNumberedLines.h"
#include "erp/accounting/DBTNumberedMaster.h"
#include "erp/accounting/TJournalEntries.h"
#include "erp/accounting/TJournalEntriesTax.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CDiagnostic.h"

namespace erp {

IMPLEMENT_DYNCREATE(DJournalEntries, CAbstractFormDoc)

DJournalEntries::DJournalEntries() {
    SetFormTitle("Journal Entries");
}

bool DJournalEntries::OnAttachData() {
    m_pEntries = new DBTNumberedMaster(RUNTIME_CLASS(TJournalEntries), this, "JournalEntries",
                                       "JournalEntryId");
    Attach(m_pEntries);
    m_pLines = new DBTNumberedLines(RUNTIME_CLASS(TJournalEntriesTax), this, "JournalEntriesTax",
                                    "JournalEntryId", "Line");
    // The lines hang from the master, so the header has to be attached before this.
    GetMaster()->Attach(m_pLines);
    return true;
}

TJournalEntries* DJournalEntries::GetHeader() const {
    return m_pEntries ? dynamic_cast<TJournalEntries*>(m_pEntries->GetRecord()) : nullptr;
}

int DJournalEntries::GetLineCount() const {
    return m_pLines ? m_pLines->GetSize() : 0;
}

TJournalEntriesTax* DJournalEntries::GetLine(int row) const {
    return m_pLines ? dynamic_cast<TJournalEntriesTax*>(m_pLines->GetRow(row)) : nullptr;
}

TJournalEntriesTax* DJournalEntries::AddLine() {
    return m_pLines ? dynamic_cast<TJournalEntriesTax*>(m_pLines->AddRecord()) : nullptr;
}

void DJournalEntries::RemoveLines() {
    if (m_pLines) m_pLines->RemoveAll();
}

bool DJournalEntries::OnPrepareAuxData() {
    TJournalEntries* entry = GetHeader();
    if (!entry || GetFormMode() != NEW) return true;
    // A value already set is kept. The id is provisional, as the master may replace it during the
    // save.
    if (entry->JournalEntryId == 0) entry->JournalEntryId = m_pEntries->NextId();
    if (entry->PostingDate.IsEmpty()) entry->PostingDate = AfxGetApplicationDate();
    return true;
}

bool DJournalEntries::OnBeforeOkTransaction() {
    TJournalEntries* entry = GetHeader();
    if (entry->PostingDate.IsEmpty()) {
        GetMessages()->Add("The journal entry has no posting date", CDiagnostic::TYPE_ERROR);
        return false;
    }
    // Comes after the check above, so the date copied is not empty.
    if (entry->DocumentDate.IsEmpty()) entry->DocumentDate = entry->PostingDate;
    return true;
}

}  // namespace erp
