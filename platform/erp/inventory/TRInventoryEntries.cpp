/*
 * Finds one inventory entry header by its id. FindRecord stores the id and hands over to the base
 * reader, which works through the overrides below: one defines the query, one fills in its
 * parameter and one tells whether there is an id to look for.
 */
#include "erp/inventory/TRInventoryEntries.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRInventoryEntries, TableReader)

TRInventoryEntries::TRInventoryEntries(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TInventoryEntries), document) {}

// The id must be stored before the base search starts, because the overrides read it from the
// member.
TableReader::FindResult TRInventoryEntries::FindRecord(const DataLng& entryId) {
    m_EntryId = entryId;
    return TableReader::FindRecord();
}

TInventoryEntries* TRInventoryEntries::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TInventoryEntries)),
              "TRInventoryEntries::GetRecord");
    return dynamic_cast<TInventoryEntries*>(m_pRecord.get());
}

void TRInventoryEntries::OnDefineQuery() {
    TInventoryEntries* rec = GetRecord();
    // GetRecord gives null if the record is of another type; the query is then left undefined.
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->EntryId);
    m_pTable->AddParam("P1", rec->EntryId);
}

void TRInventoryEntries::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_EntryId);
}

bool TRInventoryEntries::IsEmptyQuery() {
    return m_EntryId.IsEmpty();
}

}  // namespace erp
