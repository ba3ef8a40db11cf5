/*
 * Finds an item's goods data, with the item code as the whole key. FindRecord stores the code,
 * then the base class search works through the overrides that filter on it.
 */
#include "erp/items/TRItemsGoodsData.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRItemsGoodsData, TableReader)

TRItemsGoodsData::TRItemsGoodsData(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TItemsGoodsData), document) {}

TableReader::FindResult TRItemsGoodsData::FindRecord(const DataStr& item) {
    m_Item = item;
    return TableReader::FindRecord();
}

TItemsGoodsData* TRItemsGoodsData::GetRecord() const {
    return RecordAs<TItemsGoodsData>("TRItemsGoodsData::GetRecord");
}

void TRItemsGoodsData::OnDefineQuery() {
    TItemsGoodsData* rec = GetRecord();
    // Without a record there is no Item column to filter on.
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Item, "P1");
}

void TRItemsGoodsData::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Item);
}

bool TRItemsGoodsData::IsEmptyQuery() {
    // An empty item code makes the whole query empty.
    return m_Item.IsEmpty();
}

}  // namespace erp
