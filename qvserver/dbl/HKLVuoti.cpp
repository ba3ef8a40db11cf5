/*
 * Looks up container items, narrowed by the chosen kind. The kind steers three places that have to
 * agree: the filter in OnDefineQuery, its value in OnPrepareQuery, and the record prepared in
 * OnCallLink.
 */
#include "qvserver/dbl/HKLVuoti.h"

#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(HKLVuoti, HotKeyLink)

HKLVuoti::HKLVuoti() : HotKeyLink(RUNTIME_CLASS(TVuoti), "ERP.Items.Documents.Items") {
    MustExistData(true);
    EnableAddOnFly(false);
}

TVuoti* HKLVuoti::GetRecord() const {
    return RecordAs<TVuoti>("HKLVuoti::GetRecord");
}

DataObj* HKLVuoti::GetDataObj() const {
    TVuoti* rec = GetRecord();
    return rec ? &rec->Empty : nullptr;
}

void HKLVuoti::OnCallLink() {
    // Without a record there is nothing to prepare, and the call does nothing.
    if (TVuoti* rec = GetRecord()) PrepareContainerOfKind(*rec, m_SelectionVuotoType);
}

void HKLVuoti::OnDefineQuery(SelectionType selectionType) {
    TVuoti* rec = GetRecord();
    m_pTable->SelectAll();
    DefineCodeQuery(rec->Empty, rec->Description, selectionType, ComboQuery::NO_CONDITION, "P4");
    m_pTable->AddFilterParam(rec->IsEmpty, "P5");
    // Some kinds may have no flag column; then P3 is not defined and only the IsEmpty filter
    // applies.
    if (DataBool* flag = ContainerKindColumn(*rec, m_SelectionVuotoType)) {
        m_pTable->AddFilterParam(*flag, "P3");
    }
}

void HKLVuoti::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    PrepareCodeQuery(pDataObj, selectionType, ComboQuery::NO_CONDITION, "HKLVuoti::OnPrepareQuery",
                     "P4");
    m_pTable->SetParamValue("P5", DataBool(true));
    TVuoti* rec = GetRecord();
    // Repeats the test from OnDefineQuery so that P3 is set only where it was defined.
    if (rec && ContainerKindColumn(*rec, m_SelectionVuotoType))
        m_pTable->SetParamValue("P3", DataBool(ContainerKindValue(m_SelectionVuotoType)));
}

}  // namespace hubtables
