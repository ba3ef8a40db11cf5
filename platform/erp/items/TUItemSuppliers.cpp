/*
 * Finds the row of one item and supplier for updating. FindRecord stores the key and passes the
 * lock choice to the base class, for which the overrides define and fill the query.
 */
#include "erp/items/TUItemSuppliers.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TUItemSuppliers, TableUpdater)

TUItemSuppliers::TUItemSuppliers(CBaseDocument* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TItemSuppliers), document, messages) {}

TableReader::FindResult TUItemSuppliers::FindRecord(const DataStr& item, const DataStr& supplier,
                                                    bool lock) {
    m_Query.SetKey(item, supplier);
    return TableUpdater::FindRecord(lock);
}

TItemSuppliers* TUItemSuppliers::GetRecord() const {
    return RecordAs<TItemSuppliers>("TUItemSuppliers::GetRecord");
}

void TUItemSuppliers::OnDefineQuery() {
    TItemSuppliers* rec = GetRecord();
    if (!rec) return;
    // TRItemSuppliers uses the same Define, so reader and updater select rows by the same rule,
    // and a change there reaches both.
    ItemSuppliersQuery::Define(*m_pTable, *rec);
}

void TUItemSuppliers::OnPrepareQuery() {
    m_Query.Prepare(*m_pTable);
}

bool TUItemSuppliers::IsEmptyQuery() {
    return m_Query.IsEmpty();
}

}  // namespace erp
