/*
 * Looks up drivers by handing their code and description to the base's shared code query. One
 * method defines the query and the other fills in its value for each search.
 */
#include "roviradavorov/dbl/HKLDrivers.h"

#include "tboledb/SqlTable.h"

namespace haultables {

IMPLEMENT_DYNCREATE(HKLDrivers, HotKeyLink)

HKLDrivers::HKLDrivers()
    : HotKeyLink(RUNTIME_CLASS(TDrivers), "Calicore.RovirAdAvorov.Documents.Drivers") {}

TDrivers* HKLDrivers::GetRecord() const {
    return RecordAs<TDrivers>("HKLDrivers::GetRecord");
}

DataObj* HKLDrivers::GetDataObj() const {
    TDrivers* rec = GetRecord();
    return rec ? &rec->Driver : nullptr;
}

void HKLDrivers::OnDefineQuery(SelectionType selectionType) {
    TDrivers* rec = GetRecord();
    m_pTable->SelectAll();
    // The condition and the parameter name "Param" must be the same here and in OnPrepareQuery, or
    // the value would not reach the filter.
    DefineCodeQuery(rec->Driver, rec->Description, selectionType, ComboQuery::NO_CONDITION,
                    "Param");
}

void HKLDrivers::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    PrepareCodeQuery(pDataObj, selectionType, ComboQuery::NO_CONDITION,
                     "HKLDrivers::OnPrepareQuery", "Param");
}

}  // namespace haultables
