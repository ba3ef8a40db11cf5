/*
 * Finds an item by code: FindRecord keeps the code in m_Item, and the overrides turn it into a
 * filter parameter for the base class search.
 */
#include "erp/items/TRItems.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRItems, TableReader)

TRItems::TRItems(CBaseDocument* document) : TableReader(RUNTIME_CLASS(TItem), document) {}

TableReader::FindResult TRItems::FindRecord(const DataStr& item) {
    m_Item = item;
    return TableReader::FindRecord();
}

TItem* TRItems::GetRecord() const {
    return RecordAs<TItem>("TRItems::GetRecord");
}

void TRItems::OnDefineQuery() {
    TItem* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Item, "P1");
}

void TRItems::OnPrepareQuery() {
    // The name must match the one given to AddFilterParam in OnDefineQuery.
    m_pTable->SetParamValue("P1", m_Item);
}

bool TRItems::IsEmptyQuery() {
    return m_Item.IsEmpty();
}

}  // namespace erp
