/*
 * Keeps technicians on top of the generic code master, adding the sort by code and the lookup for
 * a stored code. The base defines the query first, and the sort column is then added to the same
 * table.
 */
#include "rizezudu/documents/DBTTechnicians.h"

#include "rizezudu/dbl/TRTechnicians.h"
#include "tboledb/SqlTable.h"

namespace lendforms {

IMPLEMENT_DYNAMIC(DBTTechnicians, erp::DBTCodeMaster)

DBTTechnicians::DBTTechnicians(CAbstractFormDoc* document)
    : erp::DBTCodeMaster(RUNTIME_CLASS(lendtables::TTechnicians), document, "TecniciRizezudu",
                         "technician") {}

lendtables::TTechnicians* DBTTechnicians::GetTechnicians() const {
    return dynamic_cast<lendtables::TTechnicians*>(GetRecord());
}

void DBTTechnicians::OnDefineQuery() {
    erp::DBTCodeMaster::OnDefineQuery();
    m_pTable->AddSortColumn(GetCode());
}

bool DBTTechnicians::IsCodeStored(const DataStr& code) {
    lendtables::TRTechnicians reader(GetDocument());
    // Searches the table through a separate reader, so the record being edited is not overwritten.
    return reader.FindRecord(code) == TableReader::FOUND;
}

}  // namespace lendforms
