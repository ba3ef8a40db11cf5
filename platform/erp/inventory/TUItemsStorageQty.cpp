#include "erp/inventory/TUItemsStorageQty.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TUItemsStorageQty, TableUpdater)

TUItemsStorageQty::TUItemsStorageQty(CBaseDocument* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TItemsStorageQty), document, messages) {}

TableReader::FindResult TUItemsStorageQty::FindRecord(const DataInt& fiscalYear,
                                                      const DataInt& fiscalPeriod,
                                                      const DataStr& item, const DataStr& storage,
                                                      const DataEnum& specificatorType,
                                                      const DataStr& specificator, bool lock) {
    m_Query.SetKey(fiscalYear, fiscalPeriod, item, storage, specificatorType, specificator);
    return TableUpdater::FindRecord(lock);
}

TItemsStorageQty* TUItemsStorageQty::GetRecord() const {
    return RecordAs<TItemsStorageQty>("TUItemsStorageQty::GetRecord");
}

void TUItemsStorageQty::OnDefineQuery() {
    TItemsStorageQty* rec = GetRecord();
    if (!rec) return;
    ItemsStorageQtyQuery::Define(*m_pTable, *rec);
}

void TUItemsStorageQty::OnPrepareQuery() {
    m_Query.Prepare(*m_pTable);
}

bool TUItemsStorageQty::IsEmptyQuery() {
    return m_Query.IsEmpty();
}

}  // namespace erp
