/*
 * Loads and checks the cost periods of the technician in the header. Each row takes the
 * technician's code from the header, so within the block the starting date alone tells two rows
 * apart. That is why the date is mandatory and why a duplicate key is reported on it.
 */
#include "rizezudu/documents/DBTTechnicianCosts.h"

#include "tbgeneric/SourceStrings.h"
#include "tboledb/SqlTable.h"

namespace lendforms {

using lendtables::TTechnicianCosts;
using lendtables::TTechnicians;

IMPLEMENT_DYNAMIC(DBTTechnicianCosts, DBTSlaveBuffered)

DBTTechnicianCosts::DBTTechnicianCosts(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TTechnicianCosts), document, "TechnicianCosts", true, true) {}

TTechnicians* DBTTechnicianCosts::GetTechnician() const {
    return dynamic_cast<TTechnicians*>(GetMasterRecord());
}

TTechnicianCosts* DBTTechnicianCosts::GetTechnicianCosts() const {
    // Goes through GetCost with the current row, so both give the same typed record.
    return GetCost(GetCurrentRowIdx());
}

TTechnicianCosts* DBTTechnicianCosts::GetCost(int row) const {
    return dynamic_cast<TTechnicianCosts*>(GetRow(row));
}

TTechnicianCosts* DBTTechnicianCosts::GetPrototype() const {
    return dynamic_cast<TTechnicianCosts*>(GetRecord());
}

void DBTTechnicianCosts::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetPrototype()->Technician, "Technician");
    m_pTable->AddSortColumn(GetPrototype()->Technician);
    // Descending, so a cost starting in March comes before one starting in January.
    m_pTable->AddSortColumn(GetPrototype()->StartingDate, true);
}

void DBTTechnicianCosts::OnPrepareQuery() {
    const TTechnicians* technician = GetTechnician();
    // Without a header of the expected class the filter gets an empty code rather than the code of
    // a previous technician.
    m_pTable->SetParamValue("Technician", technician ? technician->Technician : DataStr());
}

DataObj* DBTTechnicianCosts::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* cost = dynamic_cast<TTechnicianCosts*>(record);
    // A record of another class is accepted here, since there is no date to check.
    if (!cost || !cost->StartingDate.IsEmpty()) return nullptr;
    SetError(_TB("La data di inizio validità è obbligatoria"), &cost->StartingDate);
    return &cost->StartingDate;
}

void DBTTechnicianCosts::OnPreparePrimaryKey(int, SqlRecord* record) {
    auto* cost = dynamic_cast<TTechnicianCosts*>(record);
    // The starting date is left as typed; it is the part of the key that the user supplies.
    if (cost && GetTechnician()) cost->Technician = GetTechnician()->Technician;
}

void DBTTechnicianCosts::OnPrepareRow(int row, SqlRecord* record) {
    OnPreparePrimaryKey(row, record);
}

DataObj* DBTTechnicianCosts::GetDuplicateKeyPos(SqlRecord* record) {
    auto* cost = dynamic_cast<TTechnicianCosts*>(record);
    return cost ? &cost->StartingDate : nullptr;
}

std::string DBTTechnicianCosts::GetDuplicateKeyMsg(SqlRecord*) {
    return _TB("Esiste già un Costo con questa data di inizio validità.\nUsa una data differente)");
}

}  // namespace lendforms
