/*
 * Looks up the row of one customer and item. FindRecord stores the key in the query object and
 * starts the base class search, for which the overrides define the query, supply the key and
 * report whether it is empty.
 */
#include "erp/items/TRItemCustomers.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRItemCustomers, TableReader)

TRItemCustomers::TRItemCustomers(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TItemCustomers), document) {}

TableReader::FindResult TRItemCustomers::FindRecord(const DataStr& customer, const DataStr& item) {
    m_Query.SetKey(customer, item);
    return TableReader::FindRecord();
}

TItemCustomers* TRItemCustomers::GetRecord() const {
    return RecordAs<TItemCustomers>("TRItemCustomers::GetRecord");
}

void TRItemCustomers::OnDefineQuery() {
    TItemCustomers* rec = GetRecord();
    // With no record there are no columns to filter on, so nothing is defined.
    if (!rec) return;
    ItemCustomersQuery::Define(*m_pTable, *rec);
}

void TRItemCustomers::OnPrepareQuery() {
    m_Query.Prepare(*m_pTable);
}

bool TRItemCustomers::IsEmptyQuery() {
    return m_Query.IsEmpty();
}

}  // namespace erp
