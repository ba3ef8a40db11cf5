/*
 * Finds a customer or supplier by type and code, leaving the key and its part of the query to
 * CustSuppKeyQuery.
 */
#include "erp/core/TRCustSupp.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRCustSupp, TableReader)

TRCustSupp::TRCustSupp(CBaseDocument* document) : TableReader(RUNTIME_CLASS(TCustSupp), document) {}

TableReader::FindResult TRCustSupp::FindRecord(const DataEnum& custSuppType,
                                               const DataStr& custSupp) {
    // The key is set before the base's search, as OnPrepareQuery and IsEmptyQuery work on m_Query.
    m_Query.SetKey(custSuppType, custSupp);
    return TableReader::FindRecord();
}

TCustSupp* TRCustSupp::GetRecord() const {
    return RecordAs<TCustSupp>("TRCustSupp::GetRecord");
}

void TRCustSupp::OnDefineQuery() {
    TCustSupp* rec = GetRecord();
    // Define needs the record's own fields, so without a record nothing is defined.
    if (!rec) return;
    CustSuppKeyQuery::Define(*m_pTable, rec->CustSuppType, rec->CustSupp);
}

void TRCustSupp::OnPrepareQuery() {
    m_Query.Prepare(*m_pTable);
}

bool TRCustSupp::IsEmptyQuery() {
    return m_Query.IsEmpty();
}

}  // namespace erp
