/*
 * Looks for the line that ties a vehicle to a turn. FindRecord stores both codes, and
 * OnPrepareQuery passes them to the two parameters that OnDefineQuery put in the filter.
 */
#include "roviradavorov/dbl/TRVehicleTurns.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace haultables {

IMPLEMENT_DYNAMIC(TRVehicleTurns, TableReader)

TRVehicleTurns::TRVehicleTurns(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TVehicleTurns), document) {}

TableReader::FindResult TRVehicleTurns::FindRecord(const DataStr& vehicle, const DataStr& turn) {
    // Both are set before the base search, because IsEmptyQuery and OnPrepareQuery read them from
    // the members.
    m_Vehicle = vehicle;
    m_VehicleTurn = turn;
    return TableReader::FindRecord();
}

TVehicleTurns* TRVehicleTurns::GetRecord() const {
    return RecordAs<TVehicleTurns>("TRVehicleTurns::GetRecord");
}

void TRVehicleTurns::OnDefineQuery() {
    TVehicleTurns* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Vehicle, "P1");
    m_pTable->AddFilterParam(rec->VehicleTurn, "P2");
}

void TRVehicleTurns::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Vehicle);
    m_pTable->SetParamValue("P2", m_VehicleTurn);
}

}  // namespace haultables
