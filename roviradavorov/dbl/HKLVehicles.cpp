#include "roviradavorov/dbl/HKLVehicles.h"

#include "tboledb/SqlTable.h"

namespace haultables {

IMPLEMENT_DYNCREATE(HKLVehicles, HotKeyLink)

HKLVehicles::HKLVehicles()
    : HotKeyLink(RUNTIME_CLASS(TVehicles), "Calicore.RovirAdAvorov.Documents.Vehicles"),
      m_pVehicleTurns(std::make_unique<TVehicleTurns>()) {}

HKLVehicles::~HKLVehicles() = default;

TVehicles* HKLVehicles::GetRecord() const {
    return RecordAs<TVehicles>("HKLVehicles::GetRecord");
}

DataObj* HKLVehicles::GetDataObj() const {
    TVehicles* rec = GetRecord();
    return rec ? &rec->Vehicle : nullptr;
}

// The vehicles' columns only, joined to the vehicle's turn lines ("X" and "Y") while a turn is
// set. A vehicle with two lines for the turn is listed twice.
void HKLVehicles::OnDefineQuery(SelectionType selectionType) {
    TVehicles* rec = GetRecord();
    const bool byTurn = !m_FromTurn.IsEmpty();
    if (byTurn) m_pTable->AddJoin(m_pVehicleTurns.get());
    for (const auto& column : rec->GetColumns())
        if (!column.local) m_pTable->Select(*column.obj);
    DefineCodeQuery(rec->Vehicle, rec->Description, selectionType, ComboQuery::NO_CONDITION);
    if (!byTurn) return;
    TVehicleTurns& turns = *m_pVehicleTurns;
    m_pTable->SetFilter(m_pTable->GetColumnName(rec->Vehicle) + " = " +
                        m_pTable->GetColumnName(turns.Vehicle));
    m_pTable->AddFilterParam(turns.VehicleTurn, "P2", "");
}

void HKLVehicles::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    PrepareCodeQuery(pDataObj, selectionType, ComboQuery::NO_CONDITION,
                     "HKLVehicles::OnPrepareQuery");
    if (!m_FromTurn.IsEmpty()) m_pTable->SetParamValue("P2", m_FromTurn);
}

}  // namespace haultables
