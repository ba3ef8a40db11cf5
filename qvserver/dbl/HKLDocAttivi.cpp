/*
 * Looks up TActiveDoc rows by customer code. The key handed out by GetDataObj is the same Customer
 * column that OnDefineQuery searches, and OnPrepareQuery fills in the value afterwards.
 */
#include "qvserver/dbl/HKLDocAttivi.h"

#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(HKLDocAttivi, HotKeyLink)

HKLDocAttivi::HKLDocAttivi()
    : HotKeyLink(RUNTIME_CLASS(TActiveDoc), "ERP.CustomersSuppliers.Documents.Customers") {}

TActiveDoc* HKLDocAttivi::GetRecord() const {
    return RecordAs<TActiveDoc>("HKLDocAttivi::GetRecord");
}

DataObj* HKLDocAttivi::GetDataObj() const {
    TActiveDoc* rec = GetRecord();
    return rec ? &rec->Customer : nullptr;
}

void HKLDocAttivi::OnDefineQuery(SelectionType selectionType) {
    TActiveDoc* rec = GetRecord();
    m_pTable->SelectAll();
    // CompName takes the place the other code lookups give to a description. NO_CONDITION must
    // match the argument in OnPrepareQuery.
    DefineCodeQuery(rec->Customer, rec->CompName, selectionType, ComboQuery::NO_CONDITION);
}

void HKLDocAttivi::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    PrepareCodeQuery(pDataObj, selectionType, ComboQuery::NO_CONDITION,
                     "HKLDocAttivi::OnPrepareQuery");
}

}  // namespace hubtables
