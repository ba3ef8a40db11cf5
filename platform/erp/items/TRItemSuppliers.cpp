/*
 * Looks up the row of one item and supplier. FindRecord stores the key in the query object and
 * starts the base class search, for which the overrides define the query, supply the key and
 * report whether it is empty.
 */
#include "erp/items/TRItemSuppliers.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRItemSuppliers, TableReader)

TRItemSuppliers::TRItemSuppliers(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TItemSuppliers), document) {}

TableReader::FindResult TRItemSuppliers::FindRecord(const DataStr& item, const DataStr& supplier) {
    m_Query.SetKey(item, supplier);
    return TableReader::FindRecord();
}

TItemSuppliers* TRItemSuppliers::GetRecord() const {
    return RecordAs<TItemSuppliers>("TRItemSuppliers::GetRecord");
}

void TRItemSuppliers::OnDefineQuery() {
    // The record supplies the columns for the query, so without one nothing is defined.
    TItemSuppliers* rec = GetRecord();
    if (!rec) return;
    ItemSuppliersQuery::Define(*m_pTable, *rec);
}

void TRItemSuppliers::OnPrepareQuery() {
    m_Query.Prepare(*m_pTable);
}

bool TRItemSuppliers::IsEmptyQuery() {
    return m_Query.IsEmpty();
}

}  // namespace erp
