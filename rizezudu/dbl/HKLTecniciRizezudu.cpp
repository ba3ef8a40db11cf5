/*
 * Looks up technicians through the TTechnicians record: the query is defined on a code and a name
 * column, then given its value. Both steps must agree on the parameter name P2 and on
 * NO_CONDITION.
 */
#include "rizezudu/dbl/HKLTecniciRizezudu.h"

#include "tboledb/SqlTable.h"

namespace lendtables {

IMPLEMENT_DYNCREATE(HKLTecniciRizezudu, HotKeyLink)

HKLTecniciRizezudu::HKLTecniciRizezudu()
    : HotKeyLink(RUNTIME_CLASS(TTechnicians), "Calicore.Rizezudu.Documents.TecniciRizezudu") {}

TTechnicians* HKLTecniciRizezudu::GetRecord() const {
    return RecordAs<TTechnicians>("HKLTecniciRizezudu::GetRecord");
}

DataObj* HKLTecniciRizezudu::GetDataObj() const {
    TTechnicians* rec = GetRecord();
    // The result points into the link's own record, so it must not outlive that record.
    return rec ? &rec->Technician : nullptr;
}

void HKLTecniciRizezudu::OnDefineQuery(SelectionType selectionType) {
    TTechnicians* rec = GetRecord();
    m_pTable->SelectAll();
    DefineCodeQuery(rec->Technician, rec->Name, selectionType, ComboQuery::NO_CONDITION, "P2");
}

void HKLTecniciRizezudu::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    PrepareCodeQuery(pDataObj, selectionType, ComboQuery::NO_CONDITION,
                     "HKLTecniciRizezudu::OnPrepareQuery", "P2");
}

}  // namespace lendtables
