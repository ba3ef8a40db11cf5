/*
 * Looks up an intervention type by code: FindRecord keeps the code in the reader, and the base
 * search then takes it from there through the hooks below.
 */
#include "rizezudu/dbl/TRInterventions.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace lendtables {

IMPLEMENT_DYNAMIC(TRInterventions, TableReader)

TRInterventions::TRInterventions(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TInterventions), document) {}

TableReader::FindResult TRInterventions::FindRecord(const DataStr& intervention) {
    m_Intervention = intervention;
    return TableReader::FindRecord();
}

TInterventions* TRInterventions::GetRecord() const {
    return RecordAs<TInterventions>("TRInterventions::GetRecord");
}

void TRInterventions::OnDefineQuery() {
    TInterventions* rec = GetRecord();
    m_pTable->SelectAll();
    // The name P1 must match the one in OnPrepareQuery, which supplies the code for this filter.
    m_pTable->AddFilterParam(rec->Intervention, "P1", "");
}

void TRInterventions::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Intervention);
}

bool TRInterventions::IsEmptyQuery() {
    return m_Intervention.IsEmpty();
}

}  // namespace lendtables
