/*
 * Finds one line of an inventory entry for change, with a lock when the caller asks for it.
 * FindRecord keeps the entry id and the line number in members, and OnPrepareQuery binds them to
 * the parameters that OnDefineQuery declared.
 */
#include "erp/inventory/TUInventoryEntriesDetail.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TUInventoryEntriesDetail, TableUpdater)

TUInventoryEntriesDetail::TUInventoryEntriesDetail(CBaseDocument* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TInventoryEntriesDetail), document, messages) {}

TableReader::FindResult TUInventoryEntriesDetail::FindRecord(const DataLng& entryId,
                                                             const DataInt& line, bool lock) {
    m_EntryId = entryId;
    m_Line = line;
    return TableUpdater::FindRecord(lock);
}

TInventoryEntriesDetail* TUInventoryEntriesDetail::GetRecord() const {
    // The kind is checked first, so a record of another class gives null instead of a wrongly
    // typed pointer.
    if (!TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TInventoryEntriesDetail)),
                   "TUInventoryEntriesDetail::GetRecord"))
        return nullptr;
    return dynamic_cast<TInventoryEntriesDetail*>(m_pRecord.get());
}

void TUInventoryEntriesDetail::OnDefineQuery() {
    TInventoryEntriesDetail* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->EntryId);
    m_pTable->AddFilterColumn(rec->Line);
    // P1 stands for the entry id and P2 for the line; OnPrepareQuery relies on this pairing.
    m_pTable->AddParam("P1", rec->EntryId);
    m_pTable->AddParam("P2", rec->Line);
}

void TUInventoryEntriesDetail::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_EntryId);
    m_pTable->SetParamValue("P2", m_Line);
}

}  // namespace erp
