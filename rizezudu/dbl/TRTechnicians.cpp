/*
 * Looks up a technician by code: FindRecord stores the code first, since the base search reaches
 * it only through the hooks below.
 */
#include "rizezudu/dbl/TRTechnicians.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace lendtables {

IMPLEMENT_DYNAMIC(TRTechnicians, TableReader)

TRTechnicians::TRTechnicians(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TTechnicians), document) {}

TableReader::FindResult TRTechnicians::FindRecord(const DataStr& technician) {
    m_Technician = technician;
    return TableReader::FindRecord();
}

TTechnicians* TRTechnicians::GetRecord() const {
    return RecordAs<TTechnicians>("TRTechnicians::GetRecord");
}

void TRTechnicians::OnDefineQuery() {
    TTechnicians* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Technician, "P1", "");
}

void TRTechnicians::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Technician);
}

// A blank code is reported as an empty query, so it can't match a row stored without a code.
bool TRTechnicians::IsEmptyQuery() {
    return m_Technician.IsEmpty();
}

}  // namespace lendtables
