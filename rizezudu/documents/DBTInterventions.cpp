/*
 * Keeps intervention types on top of the generic code master, which works with the code column
 * given by GetCode. This class adds the sort by code, the lookup for a stored code and a check
 * that the preferred technician exists.
 */
#include "rizezudu/documents/DBTInterventions.h"

#include "rizezudu/dbl/TRInterventions.h"
#include "rizezudu/dbl/TRTechnicians.h"
#include "tbgeneric/SourceStrings.h"
#include "tboledb/SqlTable.h"

namespace lendforms {

IMPLEMENT_DYNAMIC(DBTInterventions, erp::DBTCodeMaster)

DBTInterventions::DBTInterventions(CAbstractFormDoc* document)
    : erp::DBTCodeMaster(RUNTIME_CLASS(lendtables::TInterventions), document, "InterventiRizezudu",
                         "intervention type") {}

lendtables::TInterventions* DBTInterventions::GetInterventions() const {
    return dynamic_cast<lendtables::TInterventions*>(GetRecord());
}

void DBTInterventions::OnDefineQuery() {
    erp::DBTCodeMaster::OnDefineQuery();
    m_pTable->AddSortColumn(GetCode());
}

bool DBTInterventions::OnCheckPrimaryKey() {
    // The base check comes first, so the technician is not looked up for a record that has already
    // failed.
    if (!erp::DBTCodeMaster::OnCheckPrimaryKey()) return false;
    lendtables::TInterventions* type = GetInterventions();
    lendtables::TRTechnicians technicians(GetDocument());
    // An empty technician passes without a search, as the field is optional. A code that is not
    // found puts the error on the Technician column.
    if (type->Technician.IsEmpty() ||
        technicians.FindRecord(type->Technician) == TableReader::FOUND)
        return true;
    SetError(_TB("Tecnico inesistente: ") + type->Technician.GetString(), &type->Technician);
    return false;
}

bool DBTInterventions::IsCodeStored(const DataStr& code) {
    lendtables::TRInterventions reader(GetDocument());
    // Any result other than FOUND counts as not stored.
    return reader.FindRecord(code) == TableReader::FOUND;
}

}  // namespace lendforms
