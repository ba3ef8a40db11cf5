/*
 * Looks up delivery turns by code and description through the base's shared code query. The
 * customer's branches grid uses it to check the turn typed for a branch.
 */
#include "roviradavorov/dbl/HKLTurns.h"

#include "tboledb/SqlTable.h"

namespace haultables {

IMPLEMENT_DYNCREATE(HKLTurns, HotKeyLink)

HKLTurns::HKLTurns()
    : HotKeyLink(RUNTIME_CLASS(TTurns), "Calicore.RovirAdAvorov.Documents.Turns") {}

TTurns* HKLTurns::GetRecord() const {
    return RecordAs<TTurns>("HKLTurns::GetRecord");
}

DataObj* HKLTurns::GetDataObj() const {
    TTurns* rec = GetRecord();
    // The turn's code is the value the link stands for; without a record there is none, and the
    // result is null.
    return rec ? &rec->VehicleTurn : nullptr;
}

void HKLTurns::OnDefineQuery(SelectionType selectionType) {
    TTurns* rec = GetRecord();
    m_pTable->SelectAll();
    DefineCodeQuery(rec->VehicleTurn, rec->Description, selectionType, ComboQuery::NO_CONDITION,
                    "Param");
}

void HKLTurns::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    PrepareCodeQuery(pDataObj, selectionType, ComboQuery::NO_CONDITION, "HKLTurns::OnPrepareQuery",
                     "Param");
}

}  // namespace haultables
