#include "qvserver/dbl/HKLVuoti.h"

#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(HKLVuoti, HotKeyLink)

namespace {
// Kinds 1 to 3 ask for their flag set, kinds 0 and 4 for it cleared.
bool KindValue(HKLVuoti::SelectionVuotoType kind) {
    return kind == HKLVuoti::VUOTI_BOM || kind == HKLVuoti::VUOTI_PALLET ||
           kind == HKLVuoti::VUOTI_DEPOSIT;
}
}  // namespace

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

DataBool* HKLVuoti::KindColumn() const {
    TVuoti* rec = GetRecord();
    if (!rec) return nullptr;
    switch (m_SelectionVuotoType) {
        case VUOTI_NO_BOM:
        case VUOTI_BOM:
            return &rec->IsBOM;
        case VUOTI_PALLET:
            return &rec->IsPallet;
        case VUOTI_DEPOSIT:
            return &rec->IsDeposit;
        case VUOTI_RETURNABLE:
            return &rec->IsOneWay;
        default:
            return nullptr;
    }
}

void HKLVuoti::OnCallLink() {
    TVuoti* rec = GetRecord();
    if (!rec) return;
    rec->IsEmpty = true;
    if (DataBool* flag = KindColumn()) *flag = KindValue(m_SelectionVuotoType);
}

void HKLVuoti::OnDefineQuery(SelectionType selectionType) {
    TVuoti* rec = GetRecord();
    m_pTable->SelectAll();
    DefineCodeQuery(rec->Empty, rec->Description, selectionType, ComboQuery::NO_CONDITION, "P4");
    m_pTable->AddFilterParam(rec->IsEmpty, "P5");
    if (DataBool* flag = KindColumn()) {
        m_pTable->AddFilterParam(*flag, "P3");
    }
}

void HKLVuoti::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    PrepareCodeQuery(pDataObj, selectionType, ComboQuery::NO_CONDITION, "HKLVuoti::OnPrepareQuery",
                     "P4");
    m_pTable->SetParamValue("P5", DataBool(true));
    if (KindColumn()) m_pTable->SetParamValue("P3", DataBool(KindValue(m_SelectionVuotoType)));
}

}  // namespace hubtables
