/*
 * Fetches a transport charges row by its Default_Id. The id passed to FindRecord is kept in a
 * member, from which OnPrepareQuery fills the filter P1 that OnDefineQuery declared.
 */
#include "qvserver/dbl/TUSpeseTrasporto.h"

#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(TUSpeseTrasporto, TableUpdater)

TUSpeseTrasporto::TUSpeseTrasporto(CBaseDocument* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TSpeseTrasporto), document, messages) {}

TableReader::FindResult TUSpeseTrasporto::FindRecord(const DataLng& id) {
    m_Default_Id = id;
    return TableUpdater::FindRecord(false);
}

TSpeseTrasporto* TUSpeseTrasporto::GetRecord() const {
    return RecordAs<TSpeseTrasporto>("TUSpeseTrasporto::GetRecord");
}

void TUSpeseTrasporto::OnDefineQuery() {
    TSpeseTrasporto* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Default_Id, "P1");
}

void TUSpeseTrasporto::OnPrepareQuery() {
    // The parameter name must match the one given to AddFilterParam.
    m_pTable->SetParamValue("P1", m_Default_Id);
}

}  // namespace hubtables
