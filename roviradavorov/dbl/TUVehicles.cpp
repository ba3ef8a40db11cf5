/*
 * Finds one vehicle for update. FindRecord stores the code and passes the lock request to
 * TableUpdater, and OnPrepareQuery gives the code to the filter parameter set in OnDefineQuery.
 */
#include "roviradavorov/dbl/TUVehicles.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace haultables {

IMPLEMENT_DYNAMIC(TUVehicles, TableUpdater)

TUVehicles::TUVehicles(CAbstractFormDoc* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TVehicles), document, messages) {}

TableReader::FindResult TUVehicles::FindRecord(const DataStr& vehicle, bool lock) {
    // Set before the base search, since the query overrides read it from the member.
    m_Vehicle = vehicle;
    return TableUpdater::FindRecord(lock);
}

TVehicles* TUVehicles::GetRecord() const {
    return RecordAs<TVehicles>("TUVehicles::GetRecord");
}

void TUVehicles::OnDefineQuery() {
    TVehicles* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Vehicle, "P1", "");
}

void TUVehicles::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Vehicle);
}

}  // namespace haultables
