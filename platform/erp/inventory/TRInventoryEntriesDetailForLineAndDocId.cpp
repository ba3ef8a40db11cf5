/*
 * Finds the line of an inventory entry that came from a given sales document line. The entry id,
 * document id and line number are stored by FindRecord, then used by the overrides that the base
 * reader works through to define, fill and check the query.
 */
#include "erp/inventory/TRInventoryEntriesDetailForLineAndDocId.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRInventoryEntriesDetailForLineAndDocId, TableReader)

TRInventoryEntriesDetailForLineAndDocId::TRInventoryEntriesDetailForLineAndDocId(
    CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TInventoryEntriesDetail), document) {}

TableReader::FindResult TRInventoryEntriesDetailForLineAndDocId::FindRecord(
    const DataLng& entryId, const DataLng& saleDocId, const DataInt& saleDocLine) {
    // All three values are stored before the base search, so none is left over from an earlier
    // call.
    m_EntryId = entryId;
    m_SaleDocId = saleDocId;
    m_SaleDocLine = saleDocLine;
    return TableReader::FindRecord();
}

TInventoryEntriesDetail* TRInventoryEntriesDetailForLineAndDocId::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TInventoryEntriesDetail)),
              "TRInventoryEntriesDetailForLineAndDocId::GetRecord");
    return dynamic_cast<TInventoryEntriesDetail*>(m_pRecord.get());
}

void TRInventoryEntriesDetailForLineAndDocId::OnDefineQuery() {
    TInventoryEntriesDetail* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    // Each filter column is followed by its own parameter; the names P1 to P3 must match those in
    // OnPrepareQuery, or a value would reach the wrong column.
    m_pTable->AddFilterColumn(rec->EntryId);
    m_pTable->AddParam("P1", rec->EntryId);
    m_pTable->AddFilterColumn(rec->SaleDocId);
    m_pTable->AddParam("P2", rec->SaleDocId);
    m_pTable->AddFilterColumn(rec->SaleDocLine);
    m_pTable->AddParam("P3", rec->SaleDocLine);
}

void TRInventoryEntriesDetailForLineAndDocId::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_EntryId);
    m_pTable->SetParamValue("P2", m_SaleDocId);
    m_pTable->SetParamValue("P3", m_SaleDocLine);
}

bool TRInventoryEntriesDetailForLineAndDocId::IsEmptyQuery() {
    return m_EntryId.IsEmpty() || m_SaleDocId.IsEmpty();
}

}  // namespace erp
