/*
 * Finds payment terms through the shared code and description query. OnDefineQuery names the two
 * columns and OnPrepareQuery passes on the searched value; both use NO_CONDITION, and a change of
 * mode in one needs the same change in the other.
 */
#include "erp/core/HKLPaymentTerms.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLPaymentTerms, HotKeyLink)

// No document of the stand-in keeps them yet: the namespace is the one the host opens.
HKLPaymentTerms::HKLPaymentTerms()
    : HotKeyLink(RUNTIME_CLASS(TPaymentTerms), "ERP.Accounting.Documents.PaymentTerms") {
    MustExistData(true);
}

TPaymentTerms* HKLPaymentTerms::GetRecord() const {
    return RecordAs<TPaymentTerms>("HKLPaymentTerms::GetRecord");
}

// The caller gets a pointer to the Payment field inside the record, or null when there is no
// record to read.
DataObj* HKLPaymentTerms::GetDataObj() const {
    TPaymentTerms* rec = GetRecord();
    return rec ? &rec->Payment : nullptr;
}

void HKLPaymentTerms::OnDefineQuery(SelectionType selectionType) {
    TPaymentTerms* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    DefineCodeQuery(rec->Payment, rec->Description, selectionType, ComboQuery::NO_CONDITION);
}

void HKLPaymentTerms::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    PrepareCodeQuery(value, selectionType, ComboQuery::NO_CONDITION,
                     "HKLPaymentTerms::OnPrepareQuery");
}

}  // namespace erp
