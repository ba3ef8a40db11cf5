/*
 * Finds one lot for update by item and lot code. FindRecord keeps both in members for the query
 * hooks and passes the lock request on to the base.
 */
#include "erp/inventory/TULots.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TULots, TableUpdater)

TULots::TULots(CBaseDocument* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TLots), document, messages) {}

TableReader::FindResult TULots::FindRecord(const DataStr& item, const DataStr& lot, bool lock) {
    m_Item = item;
    m_Lot = lot;
    return TableUpdater::FindRecord(lock);
}

TLots* TULots::GetRecord() const {
    return RecordAs<TLots>("TULots::GetRecord");
}

void TULots::OnDefineQuery() {
    TLots* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Item, "P1");
    m_pTable->AddFilterParam(rec->Lot, "P2");
}

void TULots::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Item);
    m_pTable->SetParamValue("P2", m_Lot);
}

bool TULots::IsEmptyQuery() {
    // Either code missing makes the query empty, since the filter needs both.
    return m_Item.IsEmpty() || m_Lot.IsEmpty();
}

}  // namespace erp
