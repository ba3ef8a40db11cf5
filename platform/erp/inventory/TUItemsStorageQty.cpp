/*
 * Finds a stock row by its full key and stores it so that rows holding nothing do not stay.
 * FindRecord notes in m_bFound whether the row exists, and Store uses that to choose between
 * writing, deleting and doing nothing, so a FindRecord comes before the first Store.
 */
#include "erp/inventory/TUItemsStorageQty.h"

#include "erp/inventory/StockYears.h"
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
    const FindResult found = TableUpdater::FindRecord(lock);
    // Any result other than FOUND counts as no stored row.
    m_bFound = found == FOUND;
    return found;
}

bool TUItemsStorageQty::Store() {
    const TItemsStorageQty* row = GetRecord();
    if (!row) return false;
    if (!StockYears::HoldsNothing(*row)) {
        if (!UpdateRecord()) return false;
        // The row now exists, so a later Store can delete it without another search: store 5,
        // bring it to 0, store again and it goes.
        m_bFound = true;
        return true;
    }
    // Empty and never stored, so there is nothing to delete and this is a success.
    if (!m_bFound) return true;
    if (!DeleteRecord()) return false;
    m_bFound = false;
    return true;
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
