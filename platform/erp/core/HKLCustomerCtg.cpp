/*
 * Finds customer categories by delegating the whole condition to DefineCodeQuery and
 * PrepareCodeQuery. Both calls pass NO_CONDITION and must stay paired, since the second supplies
 * values for the query the first defined.
 */
#include "erp/core/HKLCustomerCtg.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLCustomerCtg, HotKeyLink)

HKLCustomerCtg::HKLCustomerCtg()
    : HotKeyLink(RUNTIME_CLASS(TCustomerCategories),
                 "ERP.CustomersSuppliers.Documents.CustomerCategories") {
    MustExistData(true);
}

TCustomerCategories* HKLCustomerCtg::GetRecord() const {
    return RecordAs<TCustomerCategories>("HKLCustomerCtg::GetRecord");
}

// Gives the address of the record's own Category field, not a copy, or null when there is no
// record.
DataObj* HKLCustomerCtg::GetDataObj() const {
    TCustomerCategories* rec = GetRecord();
    return rec ? &rec->Category : nullptr;
}

void HKLCustomerCtg::OnDefineQuery(SelectionType selectionType) {
    TCustomerCategories* rec = GetRecord();
    // Without a record of the expected class there are no columns to bind, so the query is left
    // undefined.
    if (!rec) return;
    m_pTable->SelectAll();
    DefineCodeQuery(rec->Category, rec->Description, selectionType, ComboQuery::NO_CONDITION);
}

void HKLCustomerCtg::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    PrepareCodeQuery(value, selectionType, ComboQuery::NO_CONDITION,
                     "HKLCustomerCtg::OnPrepareQuery");
}

}  // namespace erp
