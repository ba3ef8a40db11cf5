#include "rizezudu/dbl/HKLInterventiRizezudu.h"

#include "tboledb/SqlTable.h"

namespace lendtables {

IMPLEMENT_DYNCREATE(HKLInterventiRizezudu, HotKeyLink)

HKLInterventiRizezudu::HKLInterventiRizezudu()
    : HotKeyLink(RUNTIME_CLASS(TInterventions), "Calicore.Rizezudu.Documents.InterventiRizezudu") {}

TInterventions* HKLInterventiRizezudu::GetRecord() const {
    return RecordAs<TInterventions>("HKLInterventiRizezudu::GetRecord");
}

DataObj* HKLInterventiRizezudu::GetDataObj() const {
    TInterventions* rec = GetRecord();
    return rec ? &rec->Intervention : nullptr;
}

// Direct access compares for equality: a typed "%" or "_" is part of the code, never a
// wildcard that would accept a code no intervention has.
void HKLInterventiRizezudu::OnDefineQuery(SelectionType selectionType) {
    TInterventions* rec = GetRecord();
    m_pTable->SelectAll();
    DefineCodeQuery(rec->Intervention, rec->Description, selectionType, ComboQuery::BY_CODE, "P2");
}

// Any typed value is taken as it is: a code typed into a numeric control still searches.
void HKLInterventiRizezudu::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    if (selectionType == DIRECT_ACCESS)
        m_pTable->SetParamValue("P2", *pDataObj);
    else if (selectionType >= UPPER_BUTTON && selectionType <= COMBO_ACCESS)
        m_pTable->SetParamLike("P2", *pDataObj);
}

}  // namespace lendtables
