/*
 * Looks up container bills by their EmptyBOM code, with the description as second column.
 * OnDefineQuery shapes the statement and OnPrepareQuery later fills in the value sought, using the
 * same record and selection type.
 */
#include "qvserver/dbl/HKLDistinteVuoti.h"

#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(HKLDistinteVuoti, HotKeyLink)

HKLDistinteVuoti::HKLDistinteVuoti()
    : HotKeyLink(RUNTIME_CLASS(TDistinteVuoti), "Calicore.QVServer.Documents.AnagraficaDistinta") {}

TDistinteVuoti* HKLDistinteVuoti::GetRecord() const {
    return RecordAs<TDistinteVuoti>("HKLDistinteVuoti::GetRecord");
}

DataObj* HKLDistinteVuoti::GetDataObj() const {
    TDistinteVuoti* rec = GetRecord();
    return rec ? &rec->EmptyBOM : nullptr;
}

void HKLDistinteVuoti::OnDefineQuery(SelectionType selectionType) {
    TDistinteVuoti* rec = GetRecord();
    m_pTable->SelectAll();
    // The parameter name P2 has to be the one OnPrepareQuery passes, or the value would not reach
    // this filter.
    DefineCodeQuery(rec->EmptyBOM, rec->Description, selectionType, ComboQuery::NO_CONDITION, "P2");
}

void HKLDistinteVuoti::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    PrepareCodeQuery(pDataObj, selectionType, ComboQuery::NO_CONDITION,
                     "HKLDistinteVuoti::OnPrepareQuery", "P2");
}

}  // namespace hubtables
