/*
 * Looks up producers by code or description, with the query split in two steps: one declares the
 * selection, the other supplies the value sought.
 */
#include "erp/items/HKLProducers.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLProducers, HotKeyLink)

HKLProducers::HKLProducers()
    : HotKeyLink(RUNTIME_CLASS(TProducers), "ERP.Items.Documents.Producers") {
    MustExistData(true);
}

TProducers* HKLProducers::GetRecord() const {
    return RecordAs<TProducers>("HKLProducers::GetRecord");
}

DataObj* HKLProducers::GetDataObj() const {
    TProducers* rec = GetRecord();
    // The producer code is the field the lookup offers as its value, or null when there is no
    // record.
    return rec ? &rec->Producer : nullptr;
}

void HKLProducers::OnDefineQuery(SelectionType selectionType) {
    TProducers* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    DefineCodeQuery(rec->Producer, rec->Description, selectionType, ComboQuery::NO_CONDITION);
}

void HKLProducers::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    // Uses the same mode as OnDefineQuery, which adds no condition beyond the code query.
    PrepareCodeQuery(value, selectionType, ComboQuery::NO_CONDITION,
                     "HKLProducers::OnPrepareQuery");
}

}  // namespace erp
