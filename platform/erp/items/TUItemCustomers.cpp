/*
 * Finds the row of one customer and item for updating. FindRecord stores the key and passes the
 * lock choice to the base class, for which the overrides define and fill the query.
 */
#include "erp/items/TUItemCustomers.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TUItemCustomers, TableUpdater)

TUItemCustomers::TUItemCustomers(CBaseDocument* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TItemCustomers), document, messages) {}

TableReader::FindResult TUItemCustomers::FindRecord(const DataStr& customer, const DataStr& item,
                                                    bool lock) {
    m_Query.SetKey(customer, item);
    return TableUpdater::FindRecord(lock);
}

TItemCustomers* TUItemCustomers::GetRecord() const {
    return RecordAs<TItemCustomers>("TUItemCustomers::GetRecord");
}

void TUItemCustomers::OnDefineQuery() {
    TItemCustomers* rec = GetRecord();
    if (!rec) return;
    // TRItemCustomers uses the same Define, so reader and updater select rows by the same rule,
    // and a change there reaches both.
    ItemCustomersQuery::Define(*m_pTable, *rec);
}

void TUItemCustomers::OnPrepareQuery() {
    m_Query.Prepare(*m_pTable);
}

bool TUItemCustomers::IsEmptyQuery() {
    return m_Query.IsEmpty();
}

}  // namespace erp
