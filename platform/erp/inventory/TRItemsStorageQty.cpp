/*
 * Finds the stock row of one full key, from fiscal year down to specificator. The key lives in an
 * ItemsStorageQtyQuery, which also defines the filters, fills them and judges whether the key is
 * empty, so the class only connects that helper to the reader's hooks.
 */
#include "erp/inventory/TRItemsStorageQty.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRItemsStorageQty, TableReader)

TRItemsStorageQty::TRItemsStorageQty(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TItemsStorageQty), document) {}

TableReader::FindResult TRItemsStorageQty::FindRecord(const DataInt& fiscalYear,
                                                      const DataInt& fiscalPeriod,
                                                      const DataStr& item, const DataStr& storage,
                                                      const DataEnum& specificatorType,
                                                      const DataStr& specificator) {
    // The key is set before the base call, since the hooks read it from m_Query.
    m_Query.SetKey(fiscalYear, fiscalPeriod, item, storage, specificatorType, specificator);
    return TableReader::FindRecord();
}

TItemsStorageQty* TRItemsStorageQty::GetRecord() const {
    return RecordAs<TItemsStorageQty>("TRItemsStorageQty::GetRecord");
}

void TRItemsStorageQty::OnDefineQuery() {
    TItemsStorageQty* rec = GetRecord();
    if (!rec) return;
    ItemsStorageQtyQuery::Define(*m_pTable, *rec);
}

void TRItemsStorageQty::OnPrepareQuery() {
    m_Query.Prepare(*m_pTable);
}

bool TRItemsStorageQty::IsEmptyQuery() {
    return m_Query.IsEmpty();
}

}  // namespace erp
