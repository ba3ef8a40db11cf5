/*
 * Reads one lot by item and lot code, both kept as members for the query hooks to bind as P1 and
 * P2.
 */
#include "erp/inventory/TRLots.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRLots, TableReader)

TRLots::TRLots(CBaseDocument* document) : TableReader(RUNTIME_CLASS(TLots), document) {}

TableReader::FindResult TRLots::FindRecord(const DataStr& item, const DataStr& lot) {
    m_Item = item;
    m_Lot = lot;
    return TableReader::FindRecord();
}

TLots* TRLots::GetRecord() const {
    return RecordAs<TLots>("TRLots::GetRecord");
}

void TRLots::OnDefineQuery() {
    TLots* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Item, "P1");
    m_pTable->AddFilterParam(rec->Lot, "P2");
}

void TRLots::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Item);
    m_pTable->SetParamValue("P2", m_Lot);
}

bool TRLots::IsEmptyQuery() {
    // One missing part is enough: a lot code without its item does not name a lot.
    return m_Item.IsEmpty() || m_Lot.IsEmpty();
}

}  // namespace erp
