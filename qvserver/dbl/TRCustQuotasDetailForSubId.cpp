/*
 * Finds a customer quotation line by two numeric keys. FindRecord stores the ids, then the base
 * search uses the filter from OnDefineQuery with the values that OnPrepareQuery puts in. The
 * parameter names P1 and P2 tie the two methods together, so a rename must be made in both.
 */
#include "qvserver/dbl/TRCustQuotasDetailForSubId.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(TRCustQuotasDetailForSubId, TableReader)

TRCustQuotasDetailForSubId::TRCustQuotasDetailForSubId(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(erp::TCustQuotasDetail), document) {}

TableReader::FindResult TRCustQuotasDetailForSubId::FindRecord(const DataLng& quotationId,
                                                               const DataLng& subId) {
    m_CustQuotaId = quotationId;
    m_SubId = subId;
    // The ids must be in the members by now, as IsEmptyQuery and OnPrepareQuery see nothing else.
    return TableReader::FindRecord();
}

erp::TCustQuotasDetail* TRCustQuotasDetailForSubId::GetRecord() const {
    return RecordAs<erp::TCustQuotasDetail>("TRCustQuotasDetailForSubId::GetRecord");
}

void TRCustQuotasDetailForSubId::OnDefineQuery() {
    erp::TCustQuotasDetail* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->CustQuotaId, "P1");
    m_pTable->AddFilterParam(rec->SubId, "P2");
}

void TRCustQuotasDetailForSubId::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_CustQuotaId);
    // Quotation 25 with sub-id 0 binds 25 and 0.
    m_pTable->SetParamValue("P2", m_SubId);
}

// Only the quotation is required; a sub-id of 0 is looked for like any other.
bool TRCustQuotasDetailForSubId::IsEmptyQuery() {
    return m_CustQuotaId.IsEmpty();
}

}  // namespace hubtables
