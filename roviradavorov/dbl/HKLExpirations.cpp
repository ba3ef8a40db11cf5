/*
 * Looks up the kinds of expiry through the base's shared code query, on their code and
 * description. The query is defined first and given its value afterwards, and both steps work on
 * the record that GetRecord returns or on the value passed in.
 */
#include "roviradavorov/dbl/HKLExpirations.h"

#include "tboledb/SqlTable.h"

namespace haultables {

IMPLEMENT_DYNCREATE(HKLExpirations, HotKeyLink)

HKLExpirations::HKLExpirations()
    : HotKeyLink(RUNTIME_CLASS(TExpirations), "Calicore.RovirAdAvorov.Documents.Expirations") {}

TExpirations* HKLExpirations::GetRecord() const {
    return RecordAs<TExpirations>("HKLExpirations::GetRecord");
}

DataObj* HKLExpirations::GetDataObj() const {
    TExpirations* rec = GetRecord();
    return rec ? &rec->Expiration : nullptr;
}

void HKLExpirations::OnDefineQuery(SelectionType selectionType) {
    TExpirations* rec = GetRecord();
    m_pTable->SelectAll();
    // OnPrepareQuery repeats this condition and the name "Param"; a change to one of the calls has
    // to be made in both.
    DefineCodeQuery(rec->Expiration, rec->Description, selectionType, ComboQuery::NO_CONDITION,
                    "Param");
}

void HKLExpirations::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    PrepareCodeQuery(pDataObj, selectionType, ComboQuery::NO_CONDITION,
                     "HKLExpirations::OnPrepareQuery", "Param");
}

}  // namespace haultables
